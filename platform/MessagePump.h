#pragma once
// Keeping windows alive during long work on the one GUI thread.

// Runs the message loop until it has nothing left to do. Without a GUI (or
// before one installed its pump) it only yields the processor.
void PumpMessages();

namespace platform {

// The GUI installs its message pump here; PumpMessages calls it.
using MessagePumpFunction = void (*)();
void SetMessagePump(MessagePumpFunction pump);

} // namespace platform
