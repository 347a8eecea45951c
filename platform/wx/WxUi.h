#pragma once
// The IUi of the running program: wx message boxes over the top window.

#include "platform/IUi.h"

namespace platform {

class WxUi final : public IUi {
public:
    UiAnswer MessageBox(const std::string& text, UiButtons buttons, UiIcon icon) override;
};

// Installs the wx event loop as the program's message pump (see PumpMessages).
void InstallWxMessagePump();

} // namespace platform
