/*
 * Holds the installed UI in a file-level pointer and falls back to a silent instance that answers
 * each button set without showing the text.
 */
#include "IUi.h"

namespace platform {
namespace {

// Answers without showing anything: never confirms a destructive question.
class SilentUi final : public IUi {
public:
    UiAnswer MessageBox(const std::string&, UiButtons buttons, UiIcon) override
    {
        switch (buttons) {
        case UiButtons::Ok: return UiAnswer::Ok;
        case UiButtons::YesNo: return UiAnswer::No;
        case UiButtons::OkCancel:
        case UiButtons::YesNoCancel:
        case UiButtons::RetryCancel: return UiAnswer::Cancel;
        }
        // Reached only by a value outside the enum, which is also answered Cancel.
        return UiAnswer::Cancel;
    }
};

SilentUi g_silentUi;
IUi* g_ui = nullptr;

} // namespace

IUi& Ui() { return g_ui ? *g_ui : g_silentUi; }

IUi* SetUi(IUi* ui)
{
    // Returning the previous UI lets the caller put it back later.
    IUi* previous = g_ui;
    g_ui = ui;
    return previous;
}

} // namespace platform
