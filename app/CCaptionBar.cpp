/*
 * A pale yellow bar shows an information picture, an update button and the new-version message in
 * one row, where the message takes the spare width. Pressing the button sends a menu command with
 * the button's id to the top-level window, so it is handled like a menu item.
 */
#include "CCaptionBar.h"

#include "app/CommandIds.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CCaptionBar::CCaptionBar(wxWindow* parent) : wxPanel(parent, ID_VIEW_CAPTION_BAR)
{
    SetBackgroundColour(wxColour(255, 255, 225));
    auto* picture = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MENU));
    // The picture's tool tip and description.
    picture->SetToolTip(ToWx("Wichtig") + "\n" + ToWx("Dies ist eine Informationsmeldung f\xFCr den Benutzer."));
    m_button = new wxButton(this, ID_CAPTION_BAR_BUTTON, ToWx(ccGetLngText("LID_TXT_UPDATE_EXT")));
    m_message = new wxStaticText(this, wxID_ANY, ToWx(ccGetLngText("LID_TXT_NEW_VERSION")));

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    sizer->Add(m_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    sizer->Add(m_message, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    SetSizer(sizer);

    // The button's command goes to the window that answers commands.
    m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        wxCommandEvent command(wxEVT_MENU, ID_CAPTION_BAR_BUTTON);
        command.SetEventObject(this);
        // Without a top-level parent the command is dropped.
        if (wxWindow* top = wxGetTopLevelParent(this))
            top->GetEventHandler()->ProcessEvent(command);
    });
}
