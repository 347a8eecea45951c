// The dimension mode through the view's presses and moves: choosing and
// un-choosing two connection entries, the line's point on the grid of 50,
// creating the previewed dimension, and selecting a dimension by a click
// that creates nothing.

#include "ViewFakes.h"

#include "view/DimensionMode.h"

#include "platform/RecordingCanvas.h"

#include <gmock/gmock.h>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DimensionModeTest : public DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        Show({4000, 3000});
        first = &AddEntry(500, 500);
        second = &AddEntry(1500, 1000);
        third = &AddEntry(3000, 500);
        // Horizontal, at y 800, inside the span of the first two entries.
        DrawingBuilder::AppendDimension(doc, CDimensionEntry{600, 600, 1400, 600, 1000, 800});
        doc.m_bDimensionMode = true;
    }

    // A click at a drawing point (zoom 1, not scrolled).
    void Click(double x, double y)
    {
        recorder.hints.clear();
        view.OnLeftDown({static_cast<int32_t>(x), static_cast<int32_t>(y)}, false, false);
        view.OnLeftUp({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
    // The pointer moves there and the view paints (which sets the preview
    // flags).
    void MoveAndPaint(int32_t x, int32_t y)
    {
        view.OnMouseMove({x, y});
        platform::RecordingCanvas canvas;
        view.Paint(canvas);
    }

    ViewHintRecorder recorder{doc, view};
    DimensionState& state = view.State().dimension;
    CConnectionEntry* first = nullptr;
    CConnectionEntry* second = nullptr;
    CConnectionEntry* third = nullptr;
};

// Choosing an entry uses the click up (hint 1, no selection); clicking a
// chosen one un-chooses it.
TEST_F(DimensionModeTest, ClicksChooseAndUnchooseEntries)
{
    Click(505, 495);
    EXPECT_EQ(state.pDimensionFirst, first);
    EXPECT_THAT(recorder.hints, ElementsAre("1"));
    EXPECT_THAT(doc.SelectedConnections(), IsEmpty());
    Click(1500, 1000);
    EXPECT_EQ(state.pDimensionSecond, second);
    Click(500, 500);
    EXPECT_EQ(state.pDimensionFirst, nullptr);
    EXPECT_EQ(state.pDimensionSecond, second);
    Click(3000, 500);
    EXPECT_EQ(state.pDimensionFirst, third) << "the free place is taken";
    Click(1500, 1000);
    EXPECT_EQ(state.pDimensionSecond, nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DimensionModeTest, TheLinesPointSnapsToTheGridOfFifty)
{
    struct Case {
        Point p;
        Point grid;
    };
    state.pDimensionFirst = first;
    state.pDimensionSecond = second;
    for (const Case& c : {Case{{24, 25}, {0, 50}}, Case{{74, 75}, {50, 100}}, Case{{-37, -80}, {0, -50}}}) {
        SCOPED_TRACE(testing::PrintToString(c.p));
        EXPECT_TRUE(dimension_mode::Track(state, c.p));
        EXPECT_EQ(state.ptDimensionMouse, c.grid);
    }
    state.pDimensionSecond = nullptr;
    EXPECT_FALSE(dimension_mode::Track(state, {1000, 1000}));
    EXPECT_EQ(state.ptDimensionMouse, (Point{0, -50}));

    // Through the view, at zoom 0.5 and scrolled: the drawing point counts,
    // and the whole view repaints.
    state.pDimensionSecond = second;
    doc.m_dZoom = 0.5;
    view.OnScroll(ScrollAxis::Horizontal, ScrollAction::LineDown);
    const int32_t hsp = view.Scroll().Pos(ScrollAxis::Horizontal);
    log.clear();
    view.OnMouseMove({506 - hsp, 618});
    EXPECT_EQ(state.ptDimensionMouse, (Point{1000, 1250}));
    EXPECT_THAT(log, testing::Contains("invalidate"));
}

// With a preview showing, a click creates the dimension: selected, the
// document modified, one undo state, and no new derivation; the choices are
// cleared.
TEST_F(DimensionModeTest, AClickWithAPreviewCreatesTheDimension)
{
    Click(500, 500);
    Click(1500, 1000);
    MoveAndPaint(1013, 1237);
    ASSERT_TRUE(state.bDimensionHorizontal);
    Click(1200, 1300);
    ASSERT_EQ(doc.Dimensions().size(), 2u);
    const CDimensionEntry& made = *doc.Dimensions().back();
    EXPECT_EQ(made.m_dX1, 500);
    EXPECT_EQ(made.m_dY1, 500);
    EXPECT_EQ(made.m_dX2, 1500);
    EXPECT_EQ(made.m_dY2, 1000);
    EXPECT_EQ(made.m_dX3, 1000);
    EXPECT_EQ(made.m_dY3, 1250);
    EXPECT_EQ(doc.SelectedDimension(), &made);
    EXPECT_EQ(state.pDimensionFirst, nullptr);
    EXPECT_EQ(state.pDimensionSecond, nullptr);
    EXPECT_FALSE(state.bDimensionHorizontal);
    EXPECT_EQ(state.ptDimensionMouse, (Point{0, 0}));
    EXPECT_THAT(recorder.hints, ElementsAre("1"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.SnapshotCount(), 1u);
    EXPECT_EQ(doc.Connections()[0].get(), first) << "not derived again";
    EXPECT_THAT(doc.SelectedConnections(), IsEmpty());
}

// Inside the span of the chosen entries there is no preview: a click
// creates nothing, selects the dimension it hits and goes on as a plain
// press. A third entry clicked then is selected, not chosen.
TEST_F(DimensionModeTest, AClickWithoutAPreviewSelectsADimension)
{
    Click(500, 500);
    Click(1500, 1000);
    MoveAndPaint(1000, 800);
    ASSERT_FALSE(state.bDimensionHorizontal || state.bDimensionVertical);
    Click(1000, 805);
    EXPECT_EQ(doc.Dimensions().size(), 1u);
    EXPECT_EQ(doc.SelectedDimension(), doc.Dimensions()[0].get());
    EXPECT_THAT(recorder.hints, ElementsAre("1", "4 view", "1"));
    EXPECT_EQ(state.pDimensionFirst, first);

    Click(3000, 500);
    EXPECT_EQ(doc.SelectedDimension(), nullptr);
    EXPECT_THAT(doc.SelectedConnections(), ElementsAre(third));
    EXPECT_EQ(state.pDimensionSecond, second);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.SnapshotCount(), 0u);
}

// The preview flags are the last paint's: an entry un-chosen since then
// makes no dimension.
TEST_F(DimensionModeTest, AStalePreviewCreatesNothing)
{
    Click(500, 500);
    Click(1500, 1000);
    MoveAndPaint(1013, 1237);
    ASSERT_TRUE(state.bDimensionHorizontal);
    Click(500, 500);
    Click(1200, 1300);
    EXPECT_EQ(doc.Dimensions().size(), 1u);
    EXPECT_EQ(doc.SelectedDimension(), nullptr);
}

} // namespace
