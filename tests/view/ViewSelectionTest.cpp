// Presses in the drawing view: what each hits and selects (priorities, CTRL
// across kinds, tolerances by zoom), the bands for selection, zoom and the
// clipboard, the right button's popups and the double click.

#include "ViewFakes.h"

#include "view/HitGeometry.h"
#include "document/DocumentHints.h"

#include <gmock/gmock.h>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using platform::Rect;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class ViewSelectionTest : public DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        m_pipe = &AddLibrary(101, 1000, 100, -1, "Rohr");
        Show({1000, 800});
    }

    CTextObject& AddText(double x, double y)
    {
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_dX = x;
        doc.Texts().back()->m_dY = y;
        return *doc.Texts().back();
    }
    // A client point at drawing point (x, y), with no scrolling.
    Point At(double x, double y) const
    {
        return {static_cast<int32_t>(x * doc.m_dZoom), static_cast<int32_t>(y * doc.m_dZoom)};
    }

    ViewHintRecorder recorder{doc, view};
    CLibraryObject* m_pipe = nullptr;
};

// The priority: entry > text > object > info box, although objects are
// tested first; only texts, objects and info boxes arm a drag.
TEST_F(ViewSelectionTest, TheHitOfTheHighestRankIsSelected)
{
    CCadObject& pipe = Place(doc, *m_pipe, 100, 100);  // covers [100, 1100) x [100, 200)
    CTextObject& text = AddText(300, 150);
    CConnectionEntry& entry = AddEntry(700, 150);
    view.State().infoBoxes.Add(new CInfoBoxPosition({0, 300, 100, 400}, &pipe));

    view.OnLeftDown(At(302, 155), false, false);
    EXPECT_THAT(doc.SelectedTexts(), ElementsAre(&text));
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_THAT(drag.DragTexts, ElementsAre(&text));
    EXPECT_TRUE(drag.bDragPending);
    EXPECT_EQ(drag.ptDragAnchor, (Point{302, 155}));
    EXPECT_THAT(recorder.hints, ElementsAre("4 view", "1"));
    view.OnLeftUp(At(302, 155));

    log.clear();
    view.OnLeftDown(At(710, 140), false, false);
    EXPECT_THAT(doc.SelectedConnections(), ElementsAre(&entry));
    EXPECT_TRUE(doc.SelectedTexts().empty());
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_FALSE(drag.bDragPending) << "an entry is never dragged";
    EXPECT_EQ(std::count(log.begin(), log.end(), "start timer 100 250"), 0);
    view.OnLeftUp(At(710, 140));

    view.OnLeftDown(At(900, 150), false, false);
    EXPECT_THAT(doc.SelectedObjects(), ElementsAre(&pipe));
    EXPECT_THAT(drag.DragObjects, ElementsAre(&pipe));
    view.OnLeftUp(At(900, 150));

    // The info box only where nothing else is: its anchor is the pixel.
    view.OnLeftDown({50, 350}, false, false);
    EXPECT_TRUE(doc.SelectedObjects().empty());
    ASSERT_TRUE(drag.pDragInfoBox);
    EXPECT_EQ(drag.pDragInfoBox->m_pObject, &pipe);
    EXPECT_EQ(drag.ptDragAnchor, (Point{50, 350}));
    EXPECT_TRUE(drag.bDragPending);
    view.OnLeftUp({50, 350});

    // Empty space empties everything and still sends both hints.
    DrawingBuilder::Select(doc, text);
    recorder.hints.clear();
    view.OnLeftDown({5, 700}, false, false);
    EXPECT_TRUE(doc.SelectedTexts().empty());
    EXPECT_FALSE(drag.bDragPending);
    EXPECT_THAT(recorder.hints, ElementsAre("4 view", "1"));
}

// CTRL adds within a kind and drops the other kinds.
TEST_F(ViewSelectionTest, CtrlAddsWithinOneKind)
{
    CCadObject& first = Place(doc, *m_pipe, 100, 100);
    CCadObject& second = Place(doc, *m_pipe, 100, 300);
    CTextObject& oldText = AddText(2000, 2000);
    CTextObject& text = AddText(1500, 150);
    view.OnLeftDown(At(200, 150), false, false);
    view.OnLeftUp(At(200, 150));
    view.OnLeftDown(At(200, 350), false, true);
    view.OnLeftUp(At(200, 350));
    EXPECT_THAT(doc.SelectedObjects(), UnorderedElementsAre(&first, &second));
    // A CTRL press on a selected object keeps it selected.
    view.OnLeftDown(At(200, 350), false, true);
    EXPECT_THAT(drag.DragObjects, UnorderedElementsAre(&first, &second));
    view.OnLeftUp(At(200, 350));
    EXPECT_THAT(doc.SelectedObjects(), UnorderedElementsAre(&first, &second));

    DrawingBuilder::Select(doc, oldText);
    view.OnLeftDown(At(1500, 150), false, true);
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_THAT(doc.SelectedTexts(), UnorderedElementsAre(&oldText, &text));
}

// Tolerances are drawing units: a text is hit within 10 units (or 4
// pixels, where those are more), an entry within 11, right and bottom edges
// excluded; the object test uses the turned box.
TEST_F(ViewSelectionTest, HitTolerancesAreDrawingUnits)
{
    CTextObject& text = AddText(1000, 1000);
    CConnectionEntry& entry = AddEntry(2000.7, 2000);
    struct Case {
        Point p;
        bool textHit;
        bool entryHit;
    };
    for (const Case& c : {Case{{990, 990}, true, false}, Case{{1009, 1009}, true, false},
                          Case{{1010, 1000}, false, false}, Case{{989, 1000}, false, false},
                          Case{{1989, 1989}, false, true}, Case{{2010, 2010}, false, true},
                          Case{{2011, 2000}, false, false}, Case{{1988, 2000}, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(hit::HitText(text, c.p, hit::TextTolerance(1.0)), c.textHit);
        EXPECT_EQ(hit::HitConnection(entry, c.p), c.entryHit);
    }
    // On the screen: 20 pixels at zoom 2; at far zooms, where 10 units are
    // fewer than 4 pixels, 4 pixels on either side.
    for (const auto& [zoom, pixels, hits] :
         {std::tuple{0.3, 4, true}, std::tuple{0.3, -4, true}, std::tuple{0.3, 5, false},
          std::tuple{0.05, 4, true}, std::tuple{0.05, -4, true}, std::tuple{0.05, 5, false},
          std::tuple{0.05, -5, false}, std::tuple{2.0, 19, true}, std::tuple{2.0, 21, false}}) {
        SCOPED_TRACE(testing::Message() << zoom << " " << pixels);
        doc.m_dZoom = zoom;
        DrawingBuilder::UnselectTexts(doc);
        const Point anchor = At(1000, 1000);
        view.OnLeftDown({anchor.x + pixels, anchor.y}, false, false);
        view.OnLeftUp({anchor.x + pixels, anchor.y});
        EXPECT_EQ(doc.SelectedTexts().count(&text) == 1, hits);
        // The right button hits the same way.
        DrawingBuilder::UnselectTexts(doc);
        view.OnRightDown({anchor.x + pixels, anchor.y}, false);
        EXPECT_EQ(doc.SelectedTexts().count(&text) == 1, hits);
    }

    CCadObject& turned = Place(doc, *m_pipe, 3000, 3000, 45);
    doc.m_dZoom = 1.0;
    // Inside the unturned box but outside the turned one.
    view.OnLeftDown({3900, 3050}, false, false);
    view.OnLeftUp({3900, 3050});
    EXPECT_TRUE(doc.SelectedObjects().empty());
    view.OnLeftDown({3389, 3418}, false, false);
    view.OnLeftUp({3389, 3418});
    EXPECT_THAT(doc.SelectedObjects(), ElementsAre(&turned));
}

TEST_F(ViewSelectionTest, TheDimensionRectangleFollowsItsOrientation)
{
    struct Case {
        CDimensionEntry dimension;
        Rect rect;
    };
    for (const Case& c : {Case{{100, 100, 900, 140, 500, 400}, {89, 389, 911, 411}},
                          Case{{100, 100, 140, 900, 600, 500}, {589, 89, 611, 911}},
                          Case{{100, 100, 900, 900, 500, 500}, {-11, -11, 11, 11}},
                          Case{{100, 100, 900, 900, 2000, 2000}, {-11, -11, 11, 11}}}) {
        EXPECT_EQ(hit::DimensionRect(c.dimension), c.rect);
    }
    const CDimensionEntry horizontal{100, 100, 900, 140, 500, 400};
    EXPECT_TRUE(hit::HitDimension(horizontal, {89, 389}));
    EXPECT_FALSE(hit::HitDimension(horizontal, {911, 400}));
}

// A SHIFT band selects the objects it meets, whichever way it is drawn.
TEST_F(ViewSelectionTest, TheSelectionBandWorksBothWays)
{
    doc.m_dZoom = 0.5;
    CCadObject& a = Place(doc, *m_pipe, 1000, 1000);  // [500, 1000) x [500, 550) on the screen
    Place(doc, *m_pipe, 1000, 2000);
    CCadObject& turned = Place(doc, *m_pipe, 3000, 1000, 90);
    AddText(1200, 1040);
    for (const auto& [from, to] : {std::pair{Point{990, 540}, Point{1600, 560}},
                                   std::pair{Point{1600, 560}, Point{990, 540}}}) {
        DrawingBuilder::UnselectObjects(doc);
        recorder.hints.clear();
        view.OnLeftDown(from, true, false);
        view.OnMouseMove(to);
        ASSERT_TRUE(drag.rubberBand);
        view.OnLeftUp(to);
        EXPECT_FALSE(drag.rubberBand);
        EXPECT_THAT(doc.SelectedObjects(), UnorderedElementsAre(&a, &turned));
        EXPECT_TRUE(doc.SelectedTexts().empty());
        EXPECT_THAT(recorder.hints, ElementsAre("4 view", "1"));
        EXPECT_FALSE(drag.bDragPending);
    }
    // Just short of the first pipe's right edge: the region holds x < 1000.
    DrawingBuilder::UnselectObjects(doc);
    view.OnLeftDown({1000, 500}, true, false);
    view.OnLeftUp({1100, 520});
    EXPECT_TRUE(doc.SelectedObjects().empty());
}

// A SHIFT click without a band is a plain click whose release has come:
// the object is selected and nothing stays armed.
TEST_F(ViewSelectionTest, AShiftClickLeavesNothingArmed)
{
    CCadObject& pipe = Place(doc, *m_pipe, 100, 100);
    view.OnLeftDown({200, 150}, true, false);
    view.OnLeftUp({200, 150});
    EXPECT_THAT(doc.SelectedObjects(), ElementsAre(&pipe));
    EXPECT_FALSE(drag.bDragPending);
    EXPECT_TRUE(drag.DragObjects.empty());
    EXPECT_EQ(log.back(), "stop timer 100");
}

// Zoom window: the band's centre becomes the centre and the zoom grows by
// the band's share of the client area; both directions alike.
TEST_F(ViewSelectionTest, TheZoomBandZoomsOnItsCentre)
{
    const auto unzoomed = [&] {
        doc.m_dZoom = 1.0;
        doc.SetCenterPoint({500, 400});
        doc.UpdateAllViews(nullptr, kHintZoom);
        ASSERT_EQ(view.Coords().hsp, 0);
    };
    for (const auto& [from, to] :
         {std::pair{Point{100, 200}, Point{300, 300}}, std::pair{Point{300, 300}, Point{100, 200}}}) {
        unzoomed();
        doc.m_bZoomWindowMode = true;
        view.OnLeftDown(from, false, false);
        view.OnMouseMove(to);
        view.OnLeftUp(to);
        EXPECT_DOUBLE_EQ(doc.m_dZoom, 5.0);
        EXPECT_FALSE(doc.m_bZoomWindowMode);
        EXPECT_EQ(doc.CenterPoint(), (Point{200, 250}));
    }
    // A click without a band ends both modes and opens no dialog.
    doc.m_bZoomWindowMode = true;
    doc.m_bRectToClipboardMode = true;
    log.clear();
    view.OnLeftDown({100, 100}, false, false);
    view.OnLeftUp({100, 100});
    EXPECT_FALSE(doc.m_bZoomWindowMode);
    EXPECT_FALSE(doc.m_bRectToClipboardMode);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.find("clipboard") != std::string::npos; }), 0);

    // With a band, the crop dialog gets it normalised.
    unzoomed();
    doc.m_bZoomWindowMode = true;
    doc.m_bRectToClipboardMode = true;
    view.OnLeftDown({300, 300}, false, false);
    view.OnLeftUp({100, 200});
    EXPECT_THAT(log, testing::Contains("rect to clipboard 100,200,300,300"));
    EXPECT_FALSE(doc.m_bRectToClipboardMode);
    EXPECT_FALSE(doc.m_bZoomWindowMode);
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 1.0);

    // Esc ends a band without a rectangle.
    doc.m_bZoomWindowMode = true;
    view.OnLeftDown({300, 300}, false, false);
    view.OnMouseMove({100, 100});
    view.OnEscape();
    EXPECT_FALSE(drag.rubberBand);
    EXPECT_FALSE(doc.m_bZoomWindowMode);
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 1.0);
}

// The right press selects like a click (no info box, no drag) and picks the
// popup by what is selected.
TEST_F(ViewSelectionTest, TheRightPressPicksThePopupBySelection)
{
    CCadObject& first = Place(doc, *m_pipe, 100, 100);
    CCadObject& second = Place(doc, *m_pipe, 100, 300);
    CTextObject& text = AddText(1500, 150);
    CConnectionEntry& entry = AddEntry(1500, 500);
    struct Case {
        Point at;
        bool ctrl;
        const char* popup;
    };
    DrawingBuilder::UnselectObjects(doc);
    DrawingBuilder::Select(doc, first);
    DrawingBuilder::Select(doc, second);
    view.OnRightDown({200, 150}, false);
    EXPECT_THAT(doc.SelectedObjects(), ElementsAre(&first));
    EXPECT_EQ(log.back(), "popup 323/0 at 200,150");
    EXPECT_EQ(view.State().ptLastRightClick, (Point{200, 150}));
    EXPECT_FALSE(drag.bDragPending);

    view.OnRightDown({1505, 155}, false);
    EXPECT_EQ(log.back(), "popup 323/2 at 1505,155");
    view.OnRightDown({1505, 505}, false);
    EXPECT_EQ(log.back(), "popup 323/1 at 1505,505");
    view.OnRightDown({5, 5}, false);
    EXPECT_EQ(log.back(), "popup 323/0 at 5,5");

    // CTRL on empty space keeps a text and a connection chosen in the pane:
    // connections win.
    DrawingBuilder::UnselectTexts(doc);
    DrawingBuilder::Select(doc, text);
    DrawingBuilder::UnselectConnections(doc);
    DrawingBuilder::Select(doc, entry);
    recorder.hints.clear();
    view.OnRightDown({5, 5}, true);
    EXPECT_EQ(log.back(), "popup 323/1 at 5,5");
    EXPECT_THAT(doc.SelectedTexts(), ElementsAre(&text));
    EXPECT_THAT(recorder.hints, ElementsAre("1"));
}

TEST_F(ViewSelectionTest, ADoubleClickOpensTheProperties)
{
    view.OnLeftDblClk();
    EXPECT_THAT(log, ElementsAre("command 32795"));
}

// A press on a selected object held 250 ms then moved drags it; a quick
// click moves nothing and arms nothing for later (the drop re-origins the
// drawing, so the place after the drop is the reference).
TEST_F(ViewSelectionTest, AHeldPressDragsAQuickClickDoesNot)
{
    CCadObject& pipe = Place(doc, *m_pipe, 100, 100);
    view.OnLeftDown({200, 150}, false, false);
    EXPECT_THAT(log, testing::Contains("start timer 100 250"));
    view.OnTimer(kDragDelayTimer);
    view.OnMouseMove({203, 151});
    EXPECT_TRUE(drag.bDragActive);
    ASSERT_EQ(drag.ghost.symbols.size(), 1u);
    EXPECT_DOUBLE_EQ(drag.ghost.symbols[0].x, 103);
    view.OnLeftUp({203, 151});
    EXPECT_FALSE(drag.bDragActive);
    const double dropped = pipe.m_dX;

    log.clear();
    view.OnLeftDown({200, 150}, false, false);
    view.OnLeftUp({200, 150});
    EXPECT_THAT(log, testing::Contains("stop timer 100"));
    EXPECT_FALSE(drag.bDragPending);
    view.OnMouseMove({400, 150});
    EXPECT_FALSE(drag.bDragActive);
    EXPECT_EQ(pipe.m_dX, dropped);
}

} // namespace
