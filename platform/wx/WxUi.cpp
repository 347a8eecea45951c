/*
 * Shows wx message dialogs for the program's IUi and lets PumpMessages run wx events. MessageBox
 * maps the button and icon choices to wx style flags, shows a modal dialog over the top window and
 * maps the returned id back to a UiAnswer; InstallWxMessagePump registers YieldToWx as the pump.
 */
#include "WxUi.h"

#include "platform/MessagePump.h"
#include "platform/wx/WxText.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>

namespace platform {
namespace {

long StyleOf(UiButtons buttons, UiIcon icon)
{
    long style = 0;
    switch (buttons) {
    case UiButtons::Ok: style = wxOK; break;
    case UiButtons::OkCancel: style = wxOK | wxCANCEL; break;
    case UiButtons::YesNo: style = wxYES_NO; break;
    case UiButtons::YesNoCancel: style = wxYES_NO | wxCANCEL; break;
    // wx has no Retry button, so RetryCancel takes OK and Cancel, and MessageBox relabels OK as
    // Retry and reads wxID_OK as Retry.
    case UiButtons::RetryCancel: style = wxOK | wxCANCEL; break;
    }
    switch (icon) {
    case UiIcon::None: style |= wxICON_NONE; break;
    case UiIcon::Information: style |= wxICON_INFORMATION; break;
    case UiIcon::Warning: style |= wxICON_WARNING; break;
    case UiIcon::Error: style |= wxICON_ERROR; break;
    case UiIcon::Question: style |= wxICON_QUESTION; break;
    }
    return style;
}

void YieldToWx()
{
    // YieldFor handles the pending events of every category and then returns; it does not run the
    // loop until it exits.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_ALL);
        return;
    }
    // While the program starts no loop runs yet; the start picture must be
    // painted all the same.
    wxGUIEventLoop loop;
    loop.YieldFor(wxEVT_CATEGORY_ALL);
}

} // namespace

UiAnswer WxUi::MessageBox(const std::string& text, UiButtons buttons, UiIcon icon)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxMessageDialog dialog(parent, ToWx(text), wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                           StyleOf(buttons, icon));
    if (buttons == UiButtons::RetryCancel)
        dialog.SetOKCancelLabels(_("&Retry"), wxID_CANCEL);
    switch (dialog.ShowModal()) {
    case wxID_OK: return buttons == UiButtons::RetryCancel ? UiAnswer::Retry : UiAnswer::Ok;
    case wxID_YES: return UiAnswer::Yes;
    case wxID_NO: return UiAnswer::No;
    // wxID_CANCEL and any other id end as Cancel.
    default: return UiAnswer::Cancel;
    }
}

void InstallWxMessagePump() { SetMessagePump(&YieldToWx); }

} // namespace platform
