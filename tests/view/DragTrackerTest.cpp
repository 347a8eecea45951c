// The moves of a drag through the view: when a pending press becomes a drag,
// where the ghost goes and what it snaps to, which parts of the window are
// repainted, and that nothing in the document changes before the release.

#include "ViewFakes.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;

namespace {

class DragTrackerTest : public DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        m_pipe = &AddLibrary(101, 1000, 100, -1, "Rohr");
        symbol_fixtures::AddPoint(*m_pipe, 0, 1000, 50, 0);
        m_bend = &AddLibrary(102, 500, 100, -1, "Bogen");
        symbol_fixtures::AddPoint(*m_bend, 1, 0, 50, 180);
        Show({800, 600});
    }

    std::size_t Count(const std::string& prefix) const
    {
        return static_cast<std::size_t>(std::count_if(
            log.begin(), log.end(), [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }));
    }

    CLibraryObject* m_pipe = nullptr;
    CLibraryObject* m_bend = nullptr;
};

// A catalogue article whose point comes within 20 px of a free point is
// drawn snapped onto it; 25 px away it follows the pointer unsnapped.
TEST_F(DragTrackerTest, ACatalogueArticleSnapsWithinReach)
{
    Place(doc, *m_pipe, 0, 0);  // free end at (1000, 50)
    drag.bDragActive = true;
    drag.pDragLibraryObject = m_bend;
    // The pointer is the article's middle: its point lies 250 left of it.
    struct Case {
        int32_t away;
        bool snaps;
    };
    for (const Case& c : {Case{9, true}, Case{-19, true}, Case{25, false}}) {
        SCOPED_TRACE(c.away);
        log.clear();
        view.OnMouseMove({1000 + 250 + c.away, 50 + 3});
        EXPECT_EQ(drag.bSnapped, c.snaps);
        ASSERT_EQ(drag.ghost.symbols.size(), 1u);
        const GhostSymbol& ghost = drag.ghost.symbols[0];
        EXPECT_EQ(drag.ptLastGhost, (Point{1000 + c.away, 3}));
        if (c.snaps) {
            EXPECT_EQ(drag.ptSnapDrop, (Point{1000, 0}));
            EXPECT_DOUBLE_EQ(ghost.x, 1000);
            EXPECT_DOUBLE_EQ(ghost.y, 0);
        } else {
            EXPECT_EQ(drag.ptSnapDrop, (Point{1000 + c.away, 3}));
            EXPECT_DOUBLE_EQ(ghost.x, 1000 + c.away);
        }
        EXPECT_TRUE(drag.ghost.snapped == c.snaps);
        EXPECT_EQ(drag.SnapDragged.object, nullptr) << "the article existed for the move only";
    }
    // Each move repaints the old ghost's area and the new one's.
    EXPECT_EQ(log, (Log{"cursor normal", "invalidate 977,-23,1523,123", "invalidate 1002,-20,1548,126"}));
    EXPECT_EQ(doc.Objects().size(), 1u);
}

// The reach is on the screen: at zoom 0.5 a point 39 units away snaps, at
// zoom 2 one 11 units away does not.
TEST_F(DragTrackerTest, TheReachFollowsTheZoom)
{
    Place(doc, *m_pipe, 0, 0);
    drag.bDragActive = true;
    drag.pDragLibraryObject = m_bend;
    doc.m_dZoom = 0.5;
    view.OnMouseMove({(1000 + 250 + 39) / 2, 25});
    EXPECT_TRUE(drag.bSnapped);
    doc.m_dZoom = 2.0;
    view.OnMouseMove({(1000 + 250 + 11) * 2, 100});
    EXPECT_FALSE(drag.bSnapped);
}

// Moved objects never snap to themselves or each other; a paste snaps to
// every placed object, the pasted ones included.
TEST_F(DragTrackerTest, MovedObjectsDoNotSnapToThemselves)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    CCadObject& bend = Place(doc, *m_bend, 2000, 0);
    symbol_fixtures::AddPoint(*m_bend, 0, 500, 50, 0);
    drag.bDragActive = true;
    drag.ptDragAnchor = {2100, 50};
    drag.DragObjects = {&bend, &pipe};
    // The bend's left end 5 units right of the pipe's own end.
    view.OnMouseMove({1105, 50});
    EXPECT_FALSE(drag.bSnapped);
    ASSERT_EQ(drag.ghost.symbols.size(), 2u);
    EXPECT_DOUBLE_EQ(drag.ghost.symbols[0].x, 1005);
    EXPECT_DOUBLE_EQ(drag.ghost.symbols[1].x, -995);

    drag.bPasteActive = true;
    view.OnMouseMove({1105, 50});
    ASSERT_TRUE(drag.bSnapped);
    EXPECT_EQ(drag.SnapPartner.object, &pipe);
    EXPECT_EQ(drag.SnapDragged.object, &bend);
    EXPECT_DOUBLE_EQ(drag.ghost.symbols[0].x, 1000);
    EXPECT_EQ(pipe.m_dX, 0) << "the document changes only at the release";
    EXPECT_EQ(bend.m_dX, 2000);
}

// The magnet's points are found once per drag, and again after a change of
// the drawing's geometry: the edit moves the pipe and re-origins the
// drawing, and the article still snaps to the pipe's end where it is now.
TEST_F(DragTrackerTest, TheMagnetFollowsAnEditDuringTheDrag)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    drag.bDragActive = true;
    drag.pDragLibraryObject = m_bend;
    const auto nearPipeEnd = [&] {
        double x = 0, y = 0;
        pipe.GetLibraryObject()->m_ConnectionPoints[0].GetWorldPosition(x, y, pipe);
        const ViewCoords coords = view.Coords();
        // The pointer is the article's middle, 250 right of its point.
        return Point{static_cast<int32_t>(coords.ClientX(x + 250 + 9)), static_cast<int32_t>(coords.ClientY(y + 3))};
    };
    view.OnMouseMove(nearPipeEnd());
    ASSERT_TRUE(drag.bSnapped);
    doc.MoveObjects({{&pipe, 700, 900, 0}});
    view.OnMouseMove(nearPipeEnd());
    EXPECT_TRUE(drag.bSnapped);
    EXPECT_EQ(drag.SnapPartner.object, &pipe);
}

// A held press becomes a drag at the timer; a move beyond 10 units (drawing
// units for objects, pixels for an info box) starts it at once and leaves
// pending for the timer.
TEST_F(DragTrackerTest, PendingBecomesADragBeyondTenUnits)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    struct Case {
        double zoom;
        Point to;
        bool drags;
    };
    for (const Case& c : {Case{1.0, {110, 40}, false}, Case{1.0, {111, 40}, true}, Case{0.5, {55, 25}, false},
                          Case{0.5, {56, 20}, true}, Case{2.0, {200, 59}, false}, Case{2.0, {200, 102}, true}}) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.to.x << "," << c.to.y);
        ResetDragState(drag);
        doc.m_dZoom = c.zoom;
        drag.bDragPending = true;
        drag.ptDragAnchor = {100, 40};
        drag.DragObjects = {&pipe};
        view.OnMouseMove(c.to);
        EXPECT_EQ(drag.bDragActive, c.drags);
        EXPECT_TRUE(drag.bDragPending);
        EXPECT_EQ(drag.bDragGhostDrawn, c.drags);
    }
    ResetDragState(drag);
    drag.bDragPending = true;
    drag.ptDragAnchor = {100, 40};
    drag.DragObjects = {&pipe};
    view.OnTimer(kDragDelayTimer);
    EXPECT_TRUE(drag.bDragActive);
    EXPECT_FALSE(drag.bDragPending);

    // An info box counts in pixels whatever the zoom.
    ResetDragState(drag);
    doc.m_dZoom = 0.1;
    drag.bDragPending = true;
    drag.ptDragAnchor = {100, 40};
    drag.pDragInfoBox = CInfoBoxPosition({90, 30, 150, 60}, &pipe);
    view.OnMouseMove({110, 50});
    EXPECT_FALSE(drag.bDragActive);
    view.OnMouseMove({111, 50});
    EXPECT_TRUE(drag.bDragActive);
    ASSERT_TRUE(drag.ghost.infoBox);
    EXPECT_EQ(*drag.ghost.infoBox, (platform::Rect{101, 40, 161, 70}));
}

// Texts never snap: each shows a disc at its moved anchor.
TEST_F(DragTrackerTest, TextsShowADiscAtTheirMovedAnchor)
{
    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_dX = 300;
    doc.Texts().back()->m_dY = 200;
    doc.m_dZoom = 2.0;
    drag.bDragActive = true;
    drag.ptDragAnchor = {300, 200};
    drag.DragTexts = {doc.Texts().back().get()};
    view.OnMouseMove({700, 500});
    ASSERT_EQ(drag.ghost.textMarks.size(), 1u);
    EXPECT_EQ(drag.ghost.textMarks[0], (platform::Rect{680, 480, 720, 520}));
    EXPECT_FALSE(drag.ghost.snapped);
    EXPECT_EQ(doc.Texts().back()->m_dX, 300);
}

// The ghost is painted last, black when snapped.
TEST_F(DragTrackerTest, ThePaintDrawsTheGhost)
{
    Place(doc, *m_pipe, 0, 0);
    drag.bDragActive = true;
    drag.pDragLibraryObject = m_bend;
    view.OnMouseMove({1259, 53});
    platform::RecordingCanvas canvas;
    view.Paint(canvas);
    ASSERT_FALSE(canvas.Records().empty());
    const auto& last = canvas.Records().back();
    EXPECT_EQ(last.op, platform::RecordingCanvas::Op::Line);
    EXPECT_EQ(last.state.pen.color, platform::Rgb(0, 0, 0));
    EXPECT_GE(last.points[0].x, 1000 - 3) << "the scroll position is taken off once";
}

} // namespace

namespace {

// Deleting the dragged objects ends the drag: the next move reads nothing
// that is gone (run under ASan to see it).
TEST_F(DragTrackerTest, DeletingTheDraggedObjectsEndsTheDrag)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    drag.bDragActive = true;
    drag.ptDragAnchor = {100, 50};
    drag.DragObjects = {&pipe};
    view.OnMouseMove({300, 60});
    ASSERT_TRUE(drag.bDragGhostDrawn);
    doc.DeleteContents();
    EXPECT_FALSE(drag.bDragActive);
    EXPECT_TRUE(drag.DragObjects.empty());
    view.OnMouseMove({320, 60});
    EXPECT_FALSE(drag.bDragGhostDrawn);
}

} // namespace
