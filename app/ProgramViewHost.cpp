#include "ProgramViewHost.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/LanguageText.h"

#include <wx/menu.h>

ProgramViewHost::ProgramViewHost(CMainFrame& frame, std::function<void()> endStartPhase)
    : m_frame(frame), m_endStartPhase(std::move(endStartPhase))
{
}

bool ProgramViewHost::IsSplashVisible() const { return m_frame.IsSplashVisible(); }

void ProgramViewHost::HideSplash() { m_frame.HideSplash(); }

void ProgramViewHost::UpdateCaptionBar() { m_frame.UpdateCaptionBar(); }

void ProgramViewHost::ShowPopupMenu(int32_t menu, int32_t, platform::Point client)
{
    if (!m_view || menu != kEditPopupMenu)
        return;
    wxMenu edit;
    edit.Append(ID_EDIT_CUT, LanguageText("MENU_EDIT_CUT"));
    edit.Append(ID_EDIT_COPY, LanguageText("MENU_EDIT_COPY"));
    edit.Append(ID_EDIT_PASTE, LanguageText("MENU_EDIT_PASTE"));
    m_view->PopupMenu(&edit, wxPoint(client.x, client.y));
}
