/*
 * Shows the picture in a crop control built on the dialog's placeholder. On OK it copies the area
 * that control reports to the clipboard and closes; without the control, the area given at
 * construction is used.
 */
#include "dialogs/CDlgRectToClipboard.h"

#include "dialogs/CBitmapCropCtrl.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "support/wx/ccTranslate.h"

CDlgRectToClipboard::CDlgRectToClipboard(wxWindow* parent, const wxBitmap& picture, const platform::Rect& area)
    : m_picture(picture), m_area(area)
{
    LoadDialogResource(this, parent, IDD_RECT_TO_CLIPBOARD);
    ccTranslateDialog(this);
    // When the placeholder cannot be used, the control is deleted and the pointer cleared, so Area
    // falls back to m_area.
    m_crop = new CBitmapCropCtrl(picture, area);
    if (!m_crop->CreateFromPlaceholder(this)) {
        delete m_crop;
        m_crop = nullptr;
    }
    Bind(wxEVT_BUTTON, &CDlgRectToClipboard::OnOK, this, wxID_OK);
}

platform::Rect CDlgRectToClipboard::Area() const { return m_crop ? m_crop->Crop() : m_area; }

void CDlgRectToClipboard::OnOK(wxCommandEvent&)
{
    // A clipboard that cannot be opened keeps what it held; no message.
    CBitmapCropCtrl::CopyToClipboard(m_picture, Area());
    EndModal(wxID_OK);
}
