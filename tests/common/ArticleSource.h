#pragma once
// A stand-in for the catalogue list in GUI tests: a press on it starts the
// drag of its article in the drawing view, the pointer is handed to the
// router while the drag lasts, and a release over it cancels the drag — what
// the catalogue list does. Also where on the screen a drawing point of the
// view lies, to move the real pointer there, and where to drop an article
// so that it snaps onto a placed one.

#include "view/wx/CBrenvikCADView.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CCadObject.h"
#include "platform/wx/PointerRouter.h"

#include <wx/window.h>

#include <cmath>

namespace testing_support {

class ArticleSource final : public wxWindow {
public:
    ArticleSource(wxWindow* parent, CBrenvikCADView& view, CLibraryObject* article, wxPoint position = wxPoint(0, 0),
                  wxSize size = wxSize(150, 600))
        : wxWindow(parent, wxID_ANY, position, size), m_view(view), m_article(article)
    {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { m_view.Controller().BeginArticleDrag(m_article); });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
            if (Dragging())
                platform::PointerRouter::RouteMove(ClientToScreen(event.GetPosition()));
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            if (Dragging())
                platform::PointerRouter::RouteRelease(ClientToScreen(event.GetPosition()));
        });
        platform::PointerRouter::Register(this, {nullptr, [this](wxPoint) { m_view.Controller().EndDrag(); }});
    }
    ~ArticleSource() override { platform::PointerRouter::Unregister(this); }

    // The article the next press drags.
    void SetArticle(CLibraryObject* article) { m_article = article; }

private:
    bool Dragging() { return m_view.Controller().IsDragActive(); }

    CBrenvikCADView& m_view;
    CLibraryObject* m_article;
};

// The screen point of drawing point (x, y) in the view, rounded to the
// nearest pixel.
inline wxPoint ScreenOf(CBrenvikCADView& view, double x, double y)
{
    const ViewCoords coords = view.Controller().Coords();
    return view.ClientToScreen(
        wxPoint(static_cast<int>(std::lround(coords.ClientX(x))), static_cast<int>(std::lround(coords.ClientY(y)))));
}

// The screen point where the middle of article `article` goes so that its
// point `point` lies `dx` pixels left of point `targetPoint` of placed
// object `target`: released there, the magnet joins the two points.
inline wxPoint ScreenNextTo(CBrenvikCADView& view, const CCadObject& target, size_t targetPoint,
                            const CLibraryObject& article, size_t point, int dx)
{
    double x = 0, y = 0;
    target.GetLibraryObject()->m_ConnectionPoints.at(targetPoint).GetWorldPosition(x, y, target);
    const CCadObjectConnectionPoint& dragged = article.m_ConnectionPoints.at(point);
    return ScreenOf(view, x - dragged.m_dX + article.m_dWidth / 2, y - dragged.m_dY + article.m_dHeight / 2) -
           wxPoint(dx, 0);
}

} // namespace testing_support
