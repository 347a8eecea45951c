#include "CPaneDlgBase.h"

#include "dialogs/DialogResource.h"

#include <algorithm>

bool CPaneDlgBase::Create(wxWindow* pane)
{
    if (!LoadPanelResource(this, pane, m_resource))
        return false;
    m_initialClient = GetClientSize();
    OnInitDialog();
    Bind(wxEVT_SIZE, &CPaneDlgBase::OnSize, this);
    pane->Bind(wxEVT_SIZE, [this, pane](wxSizeEvent& event) {
        SetSize(wxRect(wxPoint(0, 0), pane->GetClientSize()));
        event.Skip();
    });
    SetSize(wxRect(wxPoint(0, 0), pane->GetClientSize()));
    Show();
    return true;
}

void CPaneDlgBase::AddAnchor(int id, double moveX, double moveY, double sizeX, double sizeY)
{
    wxWindow* window = FindWindow(id);
    platform::Rect rect;
    if (window) {
        const wxRect r = window->GetRect();  // already in this panel's client coordinates
        rect = {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
    }
    m_anchors.push_back({window, PaneAnchor::FromPercent(moveX, moveY, sizeX, sizeY, rect)});
}

void CPaneDlgBase::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const wxSize client = GetClientSize();
    const int dx = client.x - m_initialClient.x;
    const int dy = client.y - m_initialClient.y;
    // One repaint for all moves, as a batch of window positions would give.
    bool frozen = false;
    for (const Anchor& anchor : m_anchors) {
        if (!anchor.window)
            continue;
        if (!frozen) {
            Freeze();
            frozen = true;
        }
        const PanePlacement placed = PlaceAnchor(anchor.anchor, dx, dy);
        // A pane far below the template's size would give negative sizes,
        // which GTK rejects; the control then just vanishes.
        anchor.window->SetSize(placed.rect.left, placed.rect.top, std::max(0, placed.rect.Width()),
                               std::max(0, placed.rect.Height()));
        if (placed.stretched)
            anchor.window->Refresh();
    }
    if (frozen)
        Thaw();
}
