/*
 * Saves the dialog's client size in SetDialog and each control's rectangle in AddControl, so
 * SetDialog must come first. Each Reposition recomputes every control from these saved values with
 * ccAnchoredRect, so repeated resizes do not add up errors.
 */
#include "support/wx/ccDlgLayout.h"

#include "support/ccDlgAnchors.h"

#include <wx/window.h>

void ccDlgLayout::SetDialog(wxWindow* dialog)
{
    m_dialog = dialog;
    if (!dialog)
        return;
    m_initialClient = dialog->GetClientSize();
    dialog->SetMinClientSize(m_initialClient);
}

void ccDlgLayout::AddControl(unsigned id, const char* anchors)
{
    wxWindow* control = m_dialog ? m_dialog->FindWindow(static_cast<int>(id)) : nullptr;
    if (!control)
        return;
    m_items.push_back({id, control->GetRect(), ccCompleteAnchors(anchors ? anchors : "")});
}

void ccDlgLayout::Reposition()
{
    if (!m_dialog)
        return;
    const wxSize now = m_dialog->GetClientSize();
    for (const Item& item : m_items) {
        wxWindow* control = m_dialog->FindWindow(static_cast<int>(item.id));
        if (!control)
            continue;
        // GetRight and GetBottom are the last pixel inside, so +1 gives x+width and y+height as
        // the far edges.
        const platform::Rect r = ccAnchoredRect({item.rect.x, item.rect.y, item.rect.GetRight() + 1, item.rect.GetBottom() + 1},
                                                {m_initialClient.x, m_initialClient.y}, {now.x, now.y}, item.anchors);
        control->SetSize(r.left, r.top, r.Width(), r.Height());
    }
    m_dialog->Refresh();
}
