// Drags with the real pointer under the test display: an article dragged
// from a stand-in for the catalogue list (it starts the drag as the list
// will) snaps onto a free point of the drawing near it and is placed there
// joined to it, does not snap farther away, and is cancelled over the list;
// a press held on a selected object drags it, a quick click does not.

#include "../ViewFakes.h"

#include "ArticleSource.h"
#include "DemoDrawing.h"
#include "ScriptedUi.h"
#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include "document/DocumentHints.h"
#include "view/wx/CBrenvikCADView.h"

#include "catalog/CCadObjectConnectionPoint.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

using namespace view_fakes;

namespace {

constexpr int32_t kPipe = 101;
constexpr int32_t kCoupling = 404;

void Settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

class PointerDragTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
        m_frame = new wxFrame(nullptr, wxID_ANY, "Drag", wxPoint(0, 0), wxSize(900, 600));
        m_view = new CBrenvikCADView(m_frame, doc, host);
        m_view->SetSize(150, 0, 750, 600);
        m_source = new testing_support::ArticleSource(m_frame, *m_view, FindLibraryObject(kCoupling));
        m_frame->SetClientSize(900, 600);
        m_frame->Show();
        Settle();
        doc.SetHost(&docHost);
        DrawingBuilder::SetLoading(doc, false);

        m_pipe = &demo_drawing::PlaceArticle(doc, kPipe, 0, nullptr, 0, 2500, 2500);
        doc.m_dZoom = 1.0;
        m_pipe->GetLibraryObject()->m_ConnectionPoints[0].GetWorldPosition(m_free.first, m_free.second, *m_pipe);
        doc.SetCenterPoint({static_cast<int32_t>(m_free.first), static_cast<int32_t>(m_free.second)});
        doc.UpdateAllViews(nullptr, kHintZoom);
        Settle();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        Settle(2);
        FreeLibraryDatabase();
    }

    DragState& Drag() { return m_view->Controller().State().drag; }

    // Presses on the source and moves in steps to `target` (screen).
    void DragFromSourceTo(wxPoint target)
    {
        const wxPoint tile = m_source->ClientToScreen(wxPoint(75, 300));
        m_mouse.MouseMove(tile);
        Settle(2);
        m_mouse.MouseDown();
        Settle(2);
        for (int step = 1; step <= 8; ++step) {
            m_mouse.MouseMove(tile + (target - tile) * step / 8);
            Settle(2);
        }
        Settle();
    }

    // The pointer where the coupling's point 1 lies `pixels` left of the
    // pipe's free point 0.
    wxPoint TargetAway(int pixels)
    {
        const CLibraryObject& coupling = *FindLibraryObject(kCoupling);
        const CCadObjectConnectionPoint& point = coupling.m_ConnectionPoints[1];
        const double mouseX = m_free.first - pixels - point.m_dX + coupling.m_dWidth / 2;
        const double mouseY = m_free.second - point.m_dY + coupling.m_dHeight / 2;
        return testing_support::ScreenOf(*m_view, mouseX, mouseY);
    }

    testing_support::TemporaryHome home;
    testing_support::ScriptedUi ui;
    document_fixtures::FakeHost docHost;
    CBrenvikCADDoc doc;
    Log log;
    RecordingViewHost host{log};
    wxUIActionSimulator m_mouse;
    wxFrame* m_frame = nullptr;
    CBrenvikCADView* m_view = nullptr;
    testing_support::ArticleSource* m_source = nullptr;
    CCadObject* m_pipe = nullptr;
    std::pair<double, double> m_free;  // the pipe's free point 0
};

TEST_F(PointerDragTest, AnArticleReleasedNinePixelsAwaySnaps)
{
    DragFromSourceTo(TargetAway(9));
    DragState& drag = Drag();
    ASSERT_TRUE(drag.bDragActive) << "the view got the drag through the pointer grab";
    ASSERT_TRUE(drag.bDragGhostDrawn);
    ASSERT_TRUE(drag.bSnapped);
    EXPECT_EQ(drag.SnapPartner.object, m_pipe);
    EXPECT_EQ(drag.SnapDragged.point, &FindLibraryObject(kCoupling)->m_ConnectionPoints[1]);
    // The article placed at the drop spot, turned by the snap, has its
    // point on the partner (the spot is truncated to whole units).
    CCadObject placed;
    placed.m_pLibraryObject = FindLibraryObject(kCoupling);
    placed.m_dX = drag.ptSnapDrop.x;
    placed.m_dY = drag.ptSnapDrop.y;
    placed.m_dAngle = drag.dSnapAngle;
    double x = 0, y = 0;
    drag.SnapDragged.point->GetWorldPosition(x, y, placed);
    EXPECT_NEAR(x, m_free.first, 2.0);
    EXPECT_NEAR(y, m_free.second, 2.0);

    const platform::Point dropAt = drag.ptSnapDrop;
    const double angle = drag.dSnapAngle;
    m_mouse.MouseUp();
    Settle();
    EXPECT_FALSE(Drag().bDragActive);
    EXPECT_FALSE(Drag().bDragGhostDrawn);
    ASSERT_EQ(doc.Objects().size(), 2u) << "the coupling is placed";
    const CCadObject& coupling = *doc.Objects()[1];
    EXPECT_EQ(coupling.m_pLibraryObject, FindLibraryObject(kCoupling));
    EXPECT_EQ(coupling.m_dAngle, angle);
    // The drop re-origins the drawing: the coupling keeps its place beside
    // the pipe.
    EXPECT_EQ(coupling.m_dX - m_pipe->m_dX, dropAt.x - 2500);
    EXPECT_EQ(coupling.m_dY - m_pipe->m_dY, dropAt.y - 2500);
    EXPECT_THAT(document_fixtures::SidesOf(doc), testing::Contains(document_fixtures::Sides{1, 0, 2, 1}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PointerDragTest, AnArticleTwentyFivePixelsAwayDoesNotSnap)
{
    DragFromSourceTo(TargetAway(25));
    DragState& drag = Drag();
    ASSERT_TRUE(drag.bDragActive);
    EXPECT_FALSE(drag.bSnapped);
    const CLibraryObject& coupling = *FindLibraryObject(kCoupling);
    const wxPoint client = m_view->ScreenToClient(wxGetMousePosition());
    const platform::Point m = m_view->Controller().Coords().ClientToDrawing({client.x, client.y});
    EXPECT_EQ(drag.ptSnapDrop, (platform::Point{m.x + static_cast<int32_t>(coupling.m_dWidth * -0.5),
                                                 m.y + static_cast<int32_t>(coupling.m_dHeight * -0.5)}));
    m_mouse.MouseUp();
    Settle();
}

TEST_F(PointerDragTest, ReleasedOverTheListTheDragEnds)
{
    DragFromSourceTo(TargetAway(9));
    ASSERT_TRUE(Drag().bDragGhostDrawn);
    m_mouse.MouseMove(m_source->ClientToScreen(wxPoint(75, 100)));
    Settle(2);
    m_mouse.MouseUp();
    Settle();
    EXPECT_FALSE(Drag().bDragActive);
    EXPECT_FALSE(Drag().bDragGhostDrawn);
    EXPECT_EQ(doc.Objects().size(), 1u);
}

TEST_F(PointerDragTest, AHeldPressDragsAQuickClickDoesNot)
{
    DrawingBuilder::Select(doc, *m_pipe);
    const wxPoint onPipe = testing_support::ScreenOf(*m_view, m_free.first + 300, m_free.second);
    m_mouse.MouseMove(onPipe);
    Settle(2);
    m_mouse.MouseDown();
    Settle(2);
    wxMilliSleep(300);
    Settle();
    EXPECT_TRUE(Drag().bDragActive) << "the timer made the press a drag";
    m_mouse.MouseMove(onPipe + wxPoint(4, 3));
    Settle();
    ASSERT_EQ(Drag().ghost.symbols.size(), 1u);
    const ViewCoords coords = m_view->Controller().Coords();
    EXPECT_NEAR(Drag().ghost.symbols[0].x, 2500 + 4 / coords.zoom - coords.ScrollInDrawing().x, 1.0);
    m_mouse.MouseUp();
    Settle();
    EXPECT_FALSE(Drag().bDragActive);
    const double dropped = m_pipe->m_dX;

    // Past the double-click time, so the next press is a press.
    wxMilliSleep(800);
    m_mouse.MouseMove(onPipe);
    Settle(2);
    m_mouse.MouseClick();
    Settle();
    EXPECT_TRUE(doc.SelectedObjects().count(m_pipe));
    m_mouse.MouseMove(onPipe + wxPoint(4, 4));
    wxMilliSleep(300);
    Settle();
    EXPECT_FALSE(Drag().bDragActive);
    EXPECT_FALSE(Drag().bDragPending);
    EXPECT_TRUE(Drag().ghost.symbols.empty());
    EXPECT_EQ(m_pipe->m_dX, dropped);
}

} // namespace
