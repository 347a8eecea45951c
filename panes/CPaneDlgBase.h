#pragma once
// A pane dialog: a panel loaded from a panel resource that fills its pane
// and keeps its registered controls in place when the pane is resized, each
// moving and growing by fixed shares of the size change (PaneAnchor).
//
// The template's size is no minimum: a pane may be dragged smaller, and its
// controls then move and shrink by the same rules.

#include "support/PaneAnchor.h"

#include <vector>
#include <wx/panel.h>

class CPaneDlgBase : public wxPanel {
public:
    // `resource`: the name of the panel resource (its template number).
    explicit CPaneDlgBase(wxString resource) : m_resource(std::move(resource)) {}

    // Loads the panel resource into this object as the child of `pane`,
    // takes its client size as the reference of every later layout, runs
    // OnInitDialog once and from then on fills the pane. False (and nothing
    // shown) when the resource is missing.
    bool Create(wxWindow* pane);

    // Registers control `id` with its current rectangle; the shares are per
    // cent of the size change. An id that names no control is kept and
    // skipped.
    void AddAnchor(int id, double moveX, double moveY, double sizeX, double sizeY);

protected:
    // Creates what the resource does not hold and registers the anchors.
    virtual void OnInitDialog() {}

private:
    struct Anchor {
        wxWindow* window;  // null when the id named no control
        PaneAnchor anchor;
    };

    void OnSize(wxSizeEvent& event);

    const wxString m_resource;
    std::vector<Anchor> m_anchors;
    wxSize m_initialClient;
};
