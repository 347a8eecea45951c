#pragma once
// The seam between the program's rules and the user's screen.
//
// Code below the GUI never opens a window itself: it asks the installed IUi
// to show a message or put a question. The program installs a wx
// implementation at start-up (platform/wx/WxUi.h); tests install a scripted
// one (tests/common/ScriptedUi.h) that records what was shown and gives the
// answers the test prepared.

#include <string>

namespace platform {

enum class UiButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class UiIcon { None, Information, Warning, Error, Question };
enum class UiAnswer { Ok, Cancel, Yes, No, Retry };

class IUi {
public:
    virtual ~IUi() = default;
    // Shows `text` (a program text: Windows-1252, or "UTF8_" + UTF-8) and
    // waits for the user's answer. The caption is the program's name.
    virtual UiAnswer MessageBox(const std::string& text, UiButtons buttons, UiIcon icon) = 0;
};

// The installed UI, or a silent one that gives the cautious answer (Ok, No,
// Cancel) when nothing is installed. Never null.
IUi& Ui();
// Installs `ui` (not owned; null uninstalls) and returns the previous one.
IUi* SetUi(IUi* ui);

} // namespace platform
