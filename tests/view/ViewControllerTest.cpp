// The drawing view's rules: what each document hint does (panes, re-origin,
// scroll sizes and positions, centring, repaint), the start-up and
// drag-delay timers, the cursor, the edit popup and how the view lets go of
// items the document replaces.

#include "ViewFakes.h"

#include "document/DocumentHints.h"

#include "platform/RecordingCanvas.h"
#include "support/CINIFileEx.h"
#include "support/ProgramOptions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using platform::UiAnswer;
using testing::ElementsAre;

namespace {

constexpr ScrollAxis H = ScrollAxis::Horizontal;
constexpr ScrollAxis V = ScrollAxis::Vertical;

bool Logged(const Log& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

class ViewControllerTest : public DocumentTest, protected ViewUnderTest {
protected:
    // At the zoom a new document has.
    void SetUp() override
    {
        m_pipe = &AddJoiningPipe();
        view.SetClientSize({400, 300});
        log.clear();
    }

    // A drawing whose content starts at (100, 40): a pipe there (its info
    // box off, which would count too), a text, a dimension, derived
    // connection entries and a graphic item.
    void FillFromHundredForty()
    {
        Place(doc, *m_pipe, 100, 40).m_bShowInfoBox = 0;
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_dX = 600;
        doc.Texts().back()->m_dY = 300;
        DrawingBuilder::AppendDimension(doc, CDimensionEntry{100, 140, 1100, 140, 600, 400});
        doc.RebuildConnections();
        DrawingBuilder::AppendGraphicItem(doc, std::make_unique<CGfxTextObject>());
    }

    CLibraryObject* m_pipe = nullptr;
};

// After a geometry change the content starts at (2500, 2500) with a margin
// of 2500 around it, and the scroll positions move by the same pixels, so
// the picture stays where it was.
TEST_F(ViewControllerTest, HintThreeMovesTheContentToTheMarginAndScrollsAlong)
{
    for (const double zoom : {0.3, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        doc.DeleteContents();
        FillFromHundredForty();
        doc.m_dZoom = zoom;
        view.OnScroll(H, ScrollAction::Top);
        view.OnScroll(V, ScrollAction::Top);
        log.clear();
        const CConnectionEntry& entry = *doc.Connections().front();
        const double entryX = entry.m_dX, entryY = entry.m_dY;
        platform::RecordingCanvas before;
        view.Paint(before);

        view.OnUpdate(nullptr, kHintGeometry);

        EXPECT_DOUBLE_EQ(doc.Objects()[0]->m_dX, 2500);
        EXPECT_DOUBLE_EQ(doc.Objects()[0]->m_dY, 2500);
        EXPECT_DOUBLE_EQ(doc.Texts()[0]->m_dX, 3000);
        EXPECT_DOUBLE_EQ(doc.Texts()[0]->m_dY, 2760);
        const CDimensionEntry& dimension = *doc.Dimensions()[0];
        EXPECT_EQ((std::vector<double>{dimension.m_dX1, dimension.m_dY1, dimension.m_dX2, dimension.m_dY2,
                                       dimension.m_dX3, dimension.m_dY3}),
                  (std::vector<double>{2500, 2600, 3500, 2600, 3000, 2860}));
        // Derived again after the hint, not moved by it.
        EXPECT_EQ(entry.m_dX, entryX);
        EXPECT_EQ(entry.m_dY, entryY);
        const auto& item = static_cast<const CGfxTextObject&>(*doc.GfxObjects()[0]);
        EXPECT_EQ(item.m_dX, 0);

        // Content 2500..3500 x 2500..2861 (the dimension line at 2860) with
        // the margin: 6000 x 5361.
        EXPECT_EQ(view.Scroll().Total(H), static_cast<int32_t>(6000 * zoom));
        EXPECT_EQ(view.Scroll().Total(V), static_cast<int32_t>(5361 * zoom));
        EXPECT_EQ(view.Scroll().Pos(H), static_cast<int32_t>(2400 * zoom));
        EXPECT_EQ(view.Scroll().Pos(V), static_cast<int32_t>(2460 * zoom));
        EXPECT_THAT(log, ElementsAre("parts pane 3", "connections pane 3", "scroll bars", "invalidate"));

        // After the derivation that follows the hint, the picture is the
        // one before.
        doc.RebuildConnections();
        platform::RecordingCanvas after;
        view.Paint(after);
        using Op = platform::RecordingCanvas::Op;
        const auto lines = [](const platform::RecordingCanvas& canvas) {
            std::vector<std::vector<Point>> result;
            for (const auto& record : canvas.Records())
                if (record.op == Op::Line || record.op == Op::Polyline)
                    result.push_back(record.points);
            return result;
        };
        EXPECT_FALSE(lines(before).empty());
        EXPECT_EQ(lines(after), lines(before));
    }
}

TEST_F(ViewControllerTest, AnEmptyDrawingScrollsOverItsMargin)
{
    doc.m_dZoom = 1.0;
    view.SetClientSize({4000, 4800});
    view.OnUpdate(nullptr, kHintEverything);
    EXPECT_EQ(view.Scroll().Total(H), 5000);
    EXPECT_EQ(view.Scroll().Total(V), 5000);
    // Moved by 2500 pixels, clamped to the range.
    EXPECT_EQ(view.Scroll().Pos(H), 1000);
    EXPECT_EQ(view.Scroll().Pos(V), 200);
}

// A paint keeps the drawing point in the middle of the window as the
// document's centre point, wherever the scroll bars stand.
TEST_F(ViewControllerTest, APaintKeepsTheDrawingPointInTheMiddleAsTheCentre)
{
    FillFromHundredForty();
    doc.m_dZoom = 1.0;
    view.OnUpdate(nullptr, kHintGeometry);
    platform::RecordingCanvas canvas;
    for (const Point scroll : {Point{0, 0}, Point{700, 450}}) {
        view.OnScroll(H, ScrollAction::ThumbTrack, scroll.x);
        view.OnScroll(V, ScrollAction::ThumbTrack, scroll.y);
        ASSERT_EQ(view.Scroll().Pos(H), scroll.x);
        ASSERT_EQ(view.Scroll().Pos(V), scroll.y);
        view.Paint(canvas);
        EXPECT_EQ(doc.CenterPoint(), (Point{scroll.x + 200, scroll.y + 150}));
    }
}

// Hint 2 centres on the document's centre point without re-origin and
// without the panes.
TEST_F(ViewControllerTest, HintTwoCentresOnTheDocumentsCentrePoint)
{
    FillFromHundredForty();
    doc.m_dZoom = 1.0;
    doc.SetCenterPoint({3000, 2600});
    view.OnUpdate(nullptr, kHintZoom);
    EXPECT_DOUBLE_EQ(doc.Objects()[0]->m_dX, 100);
    EXPECT_EQ(view.Scroll().Total(H), 6000);
    EXPECT_EQ(view.Scroll().Pos(H), 2800);
    EXPECT_EQ(view.Scroll().Pos(V), 2450);
    EXPECT_THAT(log, ElementsAre("scroll bars", "invalidate"));

    // A window wider than the zoomed drawing stays at 0.
    doc.m_dZoom = 0.05;
    view.SetClientSize({800, 600});
    view.OnUpdate(nullptr, kHintZoom);
    EXPECT_EQ(view.Scroll().Pos(H), 0);
    EXPECT_EQ(view.Scroll().Pos(V), 0);
}

TEST_F(ViewControllerTest, EachHintDoesItsShareAndNoMore)
{
    struct Case {
        int32_t hint;
        bool panes;
        bool reOrigin;
        bool repaint;
        bool catalogue = false;  // the medium may have changed
    };
    const Case cases[] = {
        {kHintEverything, true, true, true, true}, {kHintRedraw, true, false, true}, {kHintZoom, false, false, true},
        {kHintGeometry, true, true, true},         {kHintSelection, true, false, true}, {7, false, false, false},
        {-1, false, false, false},
    };
    RecordingView other(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        doc.DeleteContents();
        FillFromHundredForty();
        log.clear();
        host.paneSenders.clear();
        view.OnUpdate(&other, c.hint);
        const std::string hint = std::to_string(c.hint);
        const auto parts = std::find(log.begin(), log.end(), "parts pane " + hint);
        const auto connections = std::find(log.begin(), log.end(), "connections pane " + hint);
        EXPECT_EQ(parts != log.end(), c.panes);
        EXPECT_EQ(connections != log.end(), c.panes);
        EXPECT_EQ(Logged(log, "shapes pane " + hint), c.catalogue);
        if (c.panes) {
            EXPECT_LT(parts, connections) << "parts first";
            EXPECT_EQ(host.paneSenders, std::vector<const platform::DocumentListener*>(c.catalogue ? 3 : 2, &other));
        }
        EXPECT_EQ(doc.Objects()[0]->m_dX != 100, c.reOrigin);
        EXPECT_EQ(Logged(log, "invalidate"), c.repaint);
    }
}

TEST_F(ViewControllerTest, ZoomWindowModeShowsTheCross)
{
    doc.m_bZoomWindowMode = true;
    view.OnUpdate(nullptr, kHintRedraw);
    EXPECT_TRUE(Logged(log, "cursor cross"));
    doc.m_bZoomWindowMode = false;
    log.clear();
    view.OnMouseMove({5, 5});
    EXPECT_THAT(log, ElementsAre("cursor normal"));
}

TEST_F(ViewControllerTest, TheInitialUpdateStartsTheStartupTimerOnlyWhileTheSplashShows)
{
    host.splashVisible = true;
    view.OnInitialUpdate();
    EXPECT_THAT(log, ElementsAre("shapes pane 0", "parts pane 0", "connections pane 0", "scroll bars", "invalidate",
                                 "start timer 9999 1000", "update check", "caption bar"));
    host.splashVisible = false;
    log.clear();
    view.OnInitialUpdate();
    EXPECT_FALSE(Logged(log, "start timer 9999 1000"));
    EXPECT_TRUE(Logged(log, "update check"));
}

// The usage question is asked until it is answered; the answer is only
// stored. The project properties open in every case, and the start-up ends.
TEST_F(ViewControllerTest, TheStartupTimerAsksForUsageOnceAndOpensTheProjectProperties)
{
    struct Case {
        const char* stored;  // nullptr: no value
        std::optional<UiAnswer> answer;
        int32_t expected;
    };
    const Case cases[] = {
        {nullptr, UiAnswer::Yes, 1}, {"9", UiAnswer::No, 0}, {nullptr, UiAnswer::Cancel, 9},
        {"9", UiAnswer::Cancel, 9},  {"0", std::nullopt, 0}, {"1", std::nullopt, 1},
    };
    g_LanguageTable["LID_TXT_SEND_USAGE"] = "Nutzungsdaten senden?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        std::remove(GetUserIniPath().c_str());
        if (c.stored) {
            CINIFileEx ini;
            ini.SetFileName(GetUserIniPath());
            ini.WriteString("Configuration", "SendUsage", c.stored);
        }
        testing_support::ScriptedUi answers;
        if (c.answer)
            answers.QueueAnswer(*c.answer);
        const int propertiesBefore = docHost.propertiesCalls;
        host.splashVisible = true;
        view.OnInitialUpdate();
        log.clear();

        view.OnTimer(kStartupTimer);

        EXPECT_THAT(log, ElementsAre("stop timer 9999", "hide splash", "start phase over"));
        ASSERT_EQ(answers.Messages().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(answers.Messages()[0].text, "Nutzungsdaten senden?");
            EXPECT_EQ(answers.Messages()[0].buttons, platform::UiButtons::YesNoCancel);
            EXPECT_EQ(answers.Messages()[0].icon, platform::UiIcon::Question);
        }
        CINIFileEx ini;
        ini.SetFileName(GetUserIniPath());
        EXPECT_EQ(ini.GetInt("Configuration", "SendUsage", 9), c.expected);
        EXPECT_EQ(docHost.propertiesCalls, propertiesBefore + 1);

        // It runs once.
        log.clear();
        view.OnTimer(kStartupTimer);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(docHost.propertiesCalls, propertiesBefore + 1);
    }
}

TEST_F(ViewControllerTest, TheDragDelayTimerTurnsThePendingPressIntoADrag)
{
    view.State().drag.bDragPending = true;
    view.OnTimer(kDragDelayTimer);
    EXPECT_FALSE(view.State().drag.bDragPending);
    EXPECT_TRUE(view.State().drag.bDragActive);
    EXPECT_THAT(log, ElementsAre("stop timer 100"));
    // Other timers are not the view's.
    log.clear();
    view.OnTimer(kStartupTimer);
    view.OnTimer(42);
    EXPECT_TRUE(log.empty());
}

TEST_F(ViewControllerTest, ScrollingRepaintsOnlyWhenThePositionMoves)
{
    doc.m_dZoom = 1.0;
    view.OnUpdate(nullptr, kHintZoom); // 5000 x 5000
    view.OnScroll(H, ScrollAction::Top);
    log.clear();
    view.OnScroll(H, ScrollAction::LineDown);
    EXPECT_EQ(view.Scroll().Pos(H), 50);
    EXPECT_THAT(log, ElementsAre("scroll bars", "invalidate"));
    log.clear();
    view.OnScroll(H, ScrollAction::Top);
    view.OnScroll(H, ScrollAction::LineUp);
    view.OnMouseWheel(0, 120);
    EXPECT_THAT(log, ElementsAre("scroll bars", "invalidate"));
    view.OnMouseWheel(-120, 120);
    EXPECT_EQ(view.Scroll().Pos(V), 150);
    EXPECT_EQ(view.Coords().vsp, 150);
}

TEST_F(ViewControllerTest, TheRightButtonsReleaseShowsTheEditPopup)
{
    view.OnContextMenu({120, 45});
    EXPECT_THAT(log, ElementsAre("popup 119/0 at 120,45"));
}

// Before the document replaces its items the view ends the drag, forgets
// the dimension mode's choices and the info boxes; a derivation only
// invalidates the chosen connection entries.
TEST_F(ViewControllerTest, ReplacedItemsEndTheDragAndTheDimensionChoices)
{
    FillFromHundredForty();
    doc.Objects()[0]->m_bShowInfoBox = 1;
    ViewState& state = view.State();
    platform::RecordingCanvas canvas;
    view.Paint(canvas);
    ASSERT_EQ(state.infoBoxes.GetSize(), 1);
    const auto choose = [&] {
        state.dimension.pDimensionFirst = doc.Connections()[0].get();
        state.dimension.pDimensionSecond = doc.Connections()[1].get();
        doc.SelectDimension(doc.Dimensions()[0].get());
    };
    choose();
    doc.RebuildConnections();
    EXPECT_EQ(state.dimension.pDimensionFirst, nullptr);
    EXPECT_EQ(state.dimension.pDimensionSecond, nullptr);
    EXPECT_EQ(doc.SelectedDimension(), doc.Dimensions()[0].get());

    choose();
    state.drag.bDragPending = true;
    state.drag.bDragGhostDrawn = true;
    state.drag.DragObjects.push_back(doc.Objects()[0].get());
    log.clear();
    doc.DeleteContents();
    EXPECT_FALSE(state.drag.bDragPending);
    EXPECT_FALSE(state.drag.bDragGhostDrawn);
    EXPECT_TRUE(state.drag.DragObjects.empty());
    EXPECT_EQ(state.dimension.pDimensionFirst, nullptr);
    EXPECT_EQ(doc.SelectedDimension(), nullptr);
    EXPECT_EQ(state.infoBoxes.GetSize(), 0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "stop timer 100");
    EXPECT_EQ(log[1], "invalidate") << "the ghost's place is repainted";
}

} // namespace
