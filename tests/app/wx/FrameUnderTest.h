#pragma once
// The main window a test opens, reached the way the ribbon and the menus
// reach it: the question asked before a command is shown, and the command.
// Fixtures inherit it and set the frame.

#include "app/CMainFrame.h"

#include <wx/app.h>
#include <wx/event.h>

class FrameUnderTest {
protected:
    // What the ribbon and menus ask before they show a command.
    wxUpdateUIEvent UpdateOf(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        return event;
    }
    // A command as the ribbon sends it.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        m_frame->GetEventHandler()->ProcessEvent(event);
    }
    // Closes the frame, if open, without the save question and destroys it
    // (and its windows).
    void Close()
    {
        if (m_frame) {
            m_frame->CloseWithoutAsking();
            wxTheApp->ProcessIdle();
        }
        m_frame = nullptr;
    }

    CMainFrame* m_frame = nullptr;
};
