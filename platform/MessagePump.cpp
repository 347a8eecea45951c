/*
 * Holds the GUI's pump in a file-level pointer, null until SetMessagePump; PumpMessages yields
 * before and after calling it.
 */
#include "MessagePump.h"

#include <thread>

namespace platform {
namespace {
MessagePumpFunction g_pump = nullptr;
}

void SetMessagePump(MessagePumpFunction pump) { g_pump = pump; }

} // namespace platform

void PumpMessages()
{
    std::this_thread::yield();
    if (platform::g_pump)
        platform::g_pump();
    std::this_thread::yield();
}
