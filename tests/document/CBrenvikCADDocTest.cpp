// The drawing document's life cycle, edit cycle, undo stack, extents and
// fit to window.

#include "DocumentFixtures.h"

#include "platform/IUi.h"

using namespace document_fixtures;
using platform::Rect;
using platform::UiAnswer;

namespace {

// Each test builds its own CBrenvikCADDoc and places the one library pipe registered in SetUp, so
// every document starts from the same catalogue.
class CBrenvikCADDocTest : public DocumentTest {
protected:
    // A 1000 x 100 pipe with a point at each end on its lower edge: type 0
    // on the left, type 1 on the right, so pipes in a row connect.
    void SetUp() override
    {
        CLibraryObject& pipe = AddLibrary(101, 1000, 100, 10, "Rohr");
        AddBottomPoint(pipe, 0, 0);
        AddBottomPoint(pipe, 1, 1000);
        m_pipe = &pipe;
    }

    // Set in SetUp and not owned here; it is null until SetUp runs, so only test bodies and their
    // lambdas may use it.
    CLibraryObject* m_pipe = nullptr;
};

TEST_F(CBrenvikCADDocTest, ANewDocumentHasOneSnapshotAndAsksForTheProjectProperties)
{
    // The unnamed title comes from the language table, so the entry must be set before
    // OnNewDocument reads it.
    g_LanguageTable["LID_UNNAMED"] = "Unbenannt";
    CBrenvikCADDoc doc;
    FakeHost host;
    host.partsVisible = true;
    doc.SetHost(&host);
    // A freshly constructed document counts as loading; the first OnNewDocument ends that state,
    // as checked below.
    EXPECT_TRUE(doc.IsLoading());

    // At start the properties wait for the view's start-up timer.
    host.startPhase = true;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetTitle(), "Unbenannt");
    // The new document holds exactly one snapshot, at undo index 0, so neither undo nor redo is
    // possible: both need a neighbouring snapshot.
    EXPECT_EQ(doc.SnapshotCount(), 1u);
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    // The parts pane flag is taken from the host's partsVisible set above; the connections pane
    // starts hidden.
    EXPECT_TRUE(doc.m_bPartsPaneVisible);
    EXPECT_FALSE(doc.m_bConnectionsPaneVisible);
    EXPECT_FALSE(doc.IsLoading());
    EXPECT_EQ(host.propertiesCalls, 0);
    EXPECT_FALSE(doc.IsModified());

    // Later a new document opens them; OK takes the values, marks the
    // document modified (they are saved) and refreshes everything.
    host.startPhase = false;
    // The field order, as the checks below show, is author, date, description, project name, spare
    // text and medium.
    host.properties = ProjectProperties{"Meier", {OleDate::Valid, 45000.5}, "Zeile 1\r\nZeile 2", "Ringstr.", "x", 1};
    RecordingView view(doc);
    // A second OnNewDocument on the same document opens the dialog once and copies every returned
    // field into the document.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(host.propertiesCalls, 1);
    EXPECT_EQ(doc.m_strAuthor, "Meier");
    EXPECT_EQ(doc.m_Date, (OleDate{OleDate::Valid, 45000.5}));
    EXPECT_EQ(doc.m_strDescription, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(doc.m_strProjectName, "Ringstr.");
    EXPECT_EQ(doc.m_strSpare, "x");
    EXPECT_EQ(doc.m_nMedium, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.log, std::vector<std::string>{"0"});  // nothing to replace

    // Cancel changes nothing.
    host.properties.reset();
    // Cleared first, so any change made by the cancelled dialog would show in the flag.
    doc.SetModifiedFlag(false);
    doc.OnEditProperties();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_strAuthor, "Meier");
}

// DeleteContents empties the object, text, graphic and selection lists and the undo stack, and it
// restores the defaults checked below: medium 2, orientation 1, zoom 0.3 and numbers shown.
TEST_F(CBrenvikCADDocTest, DeleteContentsResetsTheDrawingButKeepsPageWidthCentreAndFlags)
{
    CBrenvikCADDoc doc;
    Place(doc, *m_pipe, 0, 0);
    DrawingBuilder::AppendText(doc);
    DrawingBuilder::AppendGraphicItem(doc, std::make_unique<CGfxTextObject>());
    DrawingBuilder::Select(doc, *doc.Objects()[0]);
    doc.m_strAuthor = "Meier";
    doc.m_Date = {OleDate::Valid, 1};
    doc.m_nMedium = 3;
    doc.m_nDrawingOrientation = 0;
    doc.m_dZoom = 2;
    doc.m_bShowNumbers = false;
    doc.m_bDimensionMode = true;
    doc.m_nPrintTenderTexts = 1;
    doc.m_nTenderTextOrientation = 1;
    doc.m_DrawingArea = {1, 2, 3, 4};
    doc.m_nPageWidth = 2100;
    doc.SetCenterPoint({5, 6});
    doc.m_bDoNotAskToSave = true;
    // Loading is switched off first, so the last check shows that the reset does not switch it
    // back on.
    DrawingBuilder::SetLoading(doc, false);
    // This adds a snapshot, so the emptied stack is visible afterwards as count 0 and index -1,
    // not the 1 and 0 of a new document.
    doc.PushUndoState();

    doc.DeleteContents();
    EXPECT_TRUE(doc.Objects().empty());
    EXPECT_TRUE(doc.Texts().empty());
    EXPECT_TRUE(doc.GfxObjects().empty());
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_EQ(doc.SnapshotCount(), 0u);
    EXPECT_EQ(doc.UndoIndex(), -1);
    EXPECT_EQ(doc.m_strAuthor, "");
    EXPECT_EQ(doc.m_Date.m_nStatus, OleDate::Null);
    EXPECT_EQ(doc.m_nMedium, 2);
    EXPECT_EQ(doc.m_nDrawingOrientation, 1);
    EXPECT_EQ(doc.m_dZoom, 0.3);
    EXPECT_TRUE(doc.m_bShowNumbers);
    EXPECT_FALSE(doc.m_bDimensionMode);
    EXPECT_EQ(doc.m_nPrintTenderTexts, 0);
    EXPECT_EQ(doc.m_nTenderTextOrientation, 0);
    EXPECT_EQ(doc.m_DrawingArea, Rect{});
    EXPECT_EQ(doc.m_nPageWidth, 2100);
    EXPECT_EQ(doc.CenterPoint(), (platform::Point{5, 6}));
    EXPECT_TRUE(doc.m_bDoNotAskToSave);
    EXPECT_FALSE(doc.IsLoading());
}

TEST_F(CBrenvikCADDocTest, UndoStackCutsTheRedoTailAndSnapshotsAreDeepCopies)
{
    CBrenvikCADDoc doc;
    // OnNewDocument leaves snapshot 0, the empty drawing; each cycle below appends one more.
    ASSERT_TRUE(doc.OnNewDocument());
    RecordingView view(doc);

    CCadObject& first = Place(doc, *m_pipe, 0, 0);
    first.m_strComment = "erstes";
    first.m_Accessories.emplace_back();
    // The full edit cycle stores snapshot 1 and marks the document modified.
    doc.RunEditCycle();
    EXPECT_EQ(view.log, (std::vector<std::string>{"3", "connections", "1"}));
    EXPECT_TRUE(doc.IsModified());
    Place(doc, *m_pipe, 1000, 0);
    doc.RunEditCycle();
    DrawingBuilder::AppendText(doc);
    // The short cycle also stores a snapshot: four in all, indexes 0 to 3, and the last holds two
    // pipes and a text.
    doc.RunShortEditCycle();
    EXPECT_EQ(doc.SnapshotCount(), 4u);

    // The snapshot is not the object: changes after it are undone.
    CCadObject& changed = *doc.Objects()[0];
    changed.m_dAngle = 90;
    changed.m_strComment = "geändert";
    changed.m_Accessories.clear();
    changed.m_dInfoBoxOffsetX = 55;  // moved box: saved in the file
    // Snapshot 4 holds the turned, recommented pipe without accessories. Nothing done after it
    // (the graphic item, the selections, the author, the zoom) is in any snapshot.
    doc.RunShortEditCycle();
    DrawingBuilder::AppendGraphicItem(doc, std::make_unique<CGfxTextObject>());
    DrawingBuilder::Select(doc, changed);
    DrawingBuilder::Select(doc, *doc.Connections()[0]);
    doc.SetModifiedFlag(false);
    doc.m_strAuthor = "Meier";
    doc.m_dZoom = 1.5;

    view.log.clear();
    // Undo goes back to snapshot 3, a deep copy that still has angle 0, comment "erstes" and one
    // accessory; both selection lists end empty.
    doc.OnEditUndo();
    EXPECT_EQ(view.log, (std::vector<std::string>{"replacing", "connections", "1"}));
    ASSERT_EQ(doc.Objects().size(), 2u);
    EXPECT_EQ(doc.Objects()[0]->m_dAngle, 0);
    EXPECT_EQ(doc.Objects()[0]->m_strComment, "erstes");
    EXPECT_EQ(doc.Objects()[0]->m_Accessories.size(), 1u);
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_TRUE(doc.SelectedConnections().empty());
    // Undo marks the drawing modified (it differs from the file), and
    // touches neither the project data, the zoom nor the graphic items
    // (which only a file brings).
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_strAuthor, "Meier");
    EXPECT_EQ(doc.m_dZoom, 1.5);
    EXPECT_EQ(doc.GfxObjects().size(), 1u);

    // Redo brings the moved info box back with the rest.
    doc.SetModifiedFlag(false);
    // Redo returns to snapshot 4, the last one, so no further redo is possible.
    doc.OnEditRedo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Objects()[0]->m_dAngle, 90);
    EXPECT_EQ(doc.Objects()[0]->m_dInfoBoxOffsetX, 55);
    EXPECT_FALSE(doc.CanRedo());

    // Four edits, two undos, one new edit: the tail is really gone.
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_TRUE(doc.CanRedo());
    EXPECT_EQ(doc.Objects().size(), 2u);
    EXPECT_TRUE(doc.Texts().empty());
    // Dropping the last pipe and running a full cycle discards snapshots 3 and 4 and stores the
    // new state as snapshot 3, so the count is 4 again.
    DrawingBuilder::KeepObjects(doc, doc.Objects().size() - 1);
    doc.RunEditCycle();
    EXPECT_EQ(doc.SnapshotCount(), 4u);
    EXPECT_EQ(doc.UndoIndex(), 3);
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_TRUE(doc.CanUndo());

    // Undo to the start restores the empty drawing; a further undo does
    // nothing.
    doc.OnEditUndo();
    // Three undos from index 3 reach index 0, the new document's empty drawing.
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_TRUE(doc.Objects().empty());
    EXPECT_FALSE(doc.CanUndo());
    // At index 0, undo leaves the index where it is.
    doc.OnEditUndo();
    EXPECT_EQ(doc.UndoIndex(), 0);
}

// Every case fills a fresh document. The result unites the items' rectangles, skips empty
// rectangles and starts from the first rectangle found, so the origin is never pulled in unless an
// item covers it.
TEST_F(CBrenvikCADDocTest, DrawingExtentsUseWindowsUnionRules)
{
    struct Case {
        const char* name;
        std::function<void(CBrenvikCADDoc&)> fill;
        Rect expected;
    };
    const Case cases[] = {
        {"empty", [](CBrenvikCADDoc&) {}, {0, 0, 0, 0}},
        {"one text, origin not included",
         [](CBrenvikCADDoc& doc) {
             DrawingBuilder::AppendText(doc);
             // X 3000.7 is truncated to 3000, and the text adds 10 on each side: 2990, 2990 to
             // 3010, 3010.
             doc.Texts()[0]->m_dX = 3000.7;
             doc.Texts()[0]->m_dY = 3000;
         },
         {2990, 2990, 3010, 3010}},
        {"horizontal dimension: its measured span is empty",
         [](CBrenvikCADDoc& doc) {
             // Its span, 100 to 900 at y 500, has no height and drops out; only the box of 1
             // around 500, 400 is left.
             DrawingBuilder::AppendDimension(doc, CDimensionEntry{100, 500, 900, 500, 500, 400});
         },
         {499, 399, 501, 401}},
        {"dimension spanning a box",
         [](CBrenvikCADDoc& doc) {
             // Here the span covers 100 to 900 by 500 to 600 once its corners are ordered, and the
             // box of 1 around 500, 400 adds its top edge at 399.
             DrawingBuilder::AppendDimension(doc, CDimensionEntry{900, 600, 100, 500, 500, 400});
         },
         {100, 399, 900, 600}},
        {"object with its own info box, document switch off",
         [this](CBrenvikCADDoc& doc) {
             // Switching the document's boxes off does not hide the object's own box. Its offset
             // of -200.9 truncates to -200, and the box reaches y 400 beside the 1000 x 100 pipe.
             doc.m_bShowInfoBoxes = false;
             CCadObject& object = Place(doc, *m_pipe, 0, 0);
             object.m_dInfoBoxOffsetX = -200.9;
             object.m_dInfoBoxOffsetY = 300;
         },
         {-200, 0, 1000, 400}},
        {"object with the info box hidden",
         [this](CBrenvikCADDoc& doc) { Place(doc, *m_pipe, 0, 0).m_bShowInfoBox = 0; },
         {0, 0, 1000, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBrenvikCADDoc doc;
        c.fill(doc);
        EXPECT_EQ(doc.GetDrawingExtents(false), c.expected);
        Rect withMargin = c.expected;
        // The margin version grows each case by 2500 on every side, so even the empty drawing
        // gives -2500, -2500 to 2500, 2500.
        withMargin.Inflate(2500, 2500);
        EXPECT_EQ(doc.GetDrawingExtents(true), withMargin);
    }
}

TEST_F(CBrenvikCADDocTest, ReOriginPutsTheContentAt2500AndStaysThere)
{
    CBrenvikCADDoc doc;
    DrawingBuilder::AppendText(doc);
    doc.Texts()[0]->m_dX = 3000;
    doc.Texts()[0]->m_dY = 3000;
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{3000, 3000, 3000, 3000, 3000, 3000});
    DrawingBuilder::AppendGraphicItem(doc, std::make_unique<CGfxTextObject>());

    // The extents start at 2990, 2990 (the text's box), so the shift is 2500 - 2990 = -490 on both
    // axes, applied to the text and the dimension.
    const CBrenvikCADDoc::Shift shift = doc.ReOrigin();
    EXPECT_EQ(shift.dx, -490);
    EXPECT_EQ(shift.dy, -490);
    EXPECT_EQ(doc.Texts()[0]->m_dX, 2510);
    EXPECT_EQ(doc.Dimensions()[0]->m_dY3, 2510);
    // The graphic item's X stays 0, because ReOrigin does not move it.
    EXPECT_EQ(static_cast<CGfxTextObject&>(*doc.GfxObjects()[0]).m_dX, 0);
    // Once the content starts at 2500, the shift is zero, so repeated calls change nothing.
    doc.ReOrigin();
    doc.ReOrigin();
    EXPECT_EQ(doc.Texts()[0]->m_dX, 2510);
    EXPECT_EQ(doc.GetDrawingExtents(false), (Rect{2500, 2500, 2520, 2520}));
}

TEST_F(CBrenvikCADDocTest, FitToWindow)
{
    CBrenvikCADDoc doc;
    FakeHost host;
    doc.SetHost(&host);
    RecordingView view(doc);

    // Without a view only the zoom hint goes out.
    doc.OnZoomFit();
    EXPECT_EQ(doc.m_dZoom, 0.3);
    EXPECT_EQ(view.log, std::vector<std::string>{"2"});

    // The usable area is the client size less 50 in each direction: 950 x 750 here.
    host.clientSize = platform::Size{1000, 800};
    doc.OnZoomFit();
    EXPECT_EQ(doc.m_dZoom, 1.0);  // empty drawing
    EXPECT_EQ(doc.CenterPoint(), (platform::Point{2500, 2500}));

    // 2000 x 1000 of content in 950 x 750 pixels.
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{0, 0, 2000, 1000, 1000, 500});
    // The zoom is the smaller ratio: 950 / 2000 = 0.475 against 750 / 1000 = 0.75. The centre
    // 3500, 3000 is 2500 plus half the content in each direction.
    doc.OnZoomFit();
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 0.475);
    EXPECT_EQ(doc.CenterPoint(), (platform::Point{3500, 3000}));

    // A flat drawing (height 2) still gets a finite zoom.
    *doc.Dimensions()[0] = CDimensionEntry{100, 500, 900, 500, 500, 400};
    // The dimension's extents are 2 x 2, so the zoom is min(950 / 2, 750 / 2) = 375.
    doc.OnZoomFit();
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 375);

    // A view too small to show anything keeps the zoom.
    for (const platform::Size tiny : {platform::Size{50, 800}, platform::Size{1000, 40}, platform::Size{0, 0}}) {
        host.clientSize = tiny;
        doc.m_dZoom = 0.8;
        doc.OnZoomFit();
        EXPECT_EQ(doc.m_dZoom, 0.8);
    }
}

TEST_F(CBrenvikCADDocTest, SaveModifiedAsksOnlyWhenItMatters)
{
    // In the question, {0} is replaced by the document title.
    g_LanguageTable["LID_MSG_SAVE_CHANGES"] = "Sollen die \xC4nderungen an {0} gespeichert werden?";
    struct Case {
        const char* name;
        bool modified;
        bool doNotAsk;
        std::optional<UiAnswer> answer;
        bool saveSucceeds;
        bool expected;
        std::size_t questions;
    };
    // Only a modified document without the do-not-ask flag asks. Yes saves through the host, and
    // the result is false on Cancel or on a save that fails.
    const Case cases[] = {
        {"unmodified", false, false, std::nullopt, false, true, 0},
        {"updater started: no question, no save", true, true, std::nullopt, false, true, 0},
        {"No", true, false, UiAnswer::No, false, true, 1},
        {"Cancel", true, false, UiAnswer::Cancel, false, false, 1},
        {"Yes and saved", true, false, UiAnswer::Yes, true, true, 1},
        {"Yes, save cancelled or failed", true, false, UiAnswer::Yes, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedUi script;
        CBrenvikCADDoc doc;
        FakeHost host;
        doc.SetHost(&host);
        doc.SetTitle("Plan \xFC.bv2");
        doc.SetModifiedFlag(c.modified);
        doc.m_bDoNotAskToSave = c.doNotAsk;
        // The host saves successfully only when it points at this document; null gives the failing
        // save of the last case.
        host.saves = c.saveSucceeds ? &doc : nullptr;
        if (c.answer)
            script.QueueAnswer(*c.answer);
        EXPECT_EQ(doc.SaveModified(), c.expected);
        ASSERT_EQ(script.Messages().size(), c.questions);
        // The host's save is called exactly once when the answer is Yes and never otherwise.
        EXPECT_EQ(host.saveCalls, c.answer == UiAnswer::Yes ? 1 : 0);
        if (c.questions) {
            EXPECT_EQ(script.Messages()[0].text, "Sollen die \xC4nderungen an Plan \xFC.bv2 gespeichert werden?");
            EXPECT_EQ(script.Messages()[0].buttons, platform::UiButtons::YesNoCancel);
            EXPECT_EQ(script.Messages()[0].icon, platform::UiIcon::Question);
        }
    }
}

// The program runs on after the updater starts: what is changed after that
// is asked about again.
TEST_F(CBrenvikCADDocTest, AChangeAfterTheUpdaterStartedBringsTheSaveQuestionBack)
{
    g_LanguageTable["LID_MSG_SAVE_CHANGES"] = "Speichern?";
    CBrenvikCADDoc doc;
    // The flag suppresses the question while the document is unmodified. The change made by
    // DeleteSelection below, on an empty drawing, makes SaveModified ask again.
    doc.SetDoNotAskToSave();
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(doc.SaveModified());
    doc.DeleteSelection();
    // Cancel makes SaveModified return false, which shows the question came back.
    ui.QueueAnswer(UiAnswer::Cancel);
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(CBrenvikCADDocTest, TheSaveQuestionMixesAUtf8TextWithAWindowsTitle)
{
    // The UTF8_ prefix stays in the message, and the single-byte title is converted, so its one
    // non-ASCII byte becomes two bytes in the result.
    g_LanguageTable["LID_MSG_SAVE_CHANGES"] = "UTF8_\xC3\x84nderungen an {0}?";
    CBrenvikCADDoc doc;
    doc.SetTitle("Pl\xE4n");
    doc.SetModifiedFlag(true);
    ui.QueueAnswer(UiAnswer::No);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ui.Messages().at(0).text, "UTF8_\xC3\x84nderungen an Pl\xC3\xA4n?");
}

// An OK that changes nothing leaves the flag, so an untouched drawing never
// asks to be saved; any changed value marks the drawing modified.
TEST_F(CBrenvikCADDocTest, PropertiesMarkModifiedOnlyWhenAValueChanged)
{
    const ProjectProperties kept{"Meier", {OleDate::Valid, 45000.5}, "Zeile", "Ringstr.", "x", 1};
    struct Case {
        const char* name;
        void (*change)(ProjectProperties&);
        bool modified;
    };
    // Each case changes one field of the kept values before OnEditProperties; only the unchanged
    // case leaves the document unmodified.
    const Case cases[] = {
        {"nothing", [](ProjectProperties&) {}, false},
        {"author", [](ProjectProperties& p) { p.author += "r"; }, true},
        {"date", [](ProjectProperties& p) { p.date.m_dDate += 1; }, true},
        {"description", [](ProjectProperties& p) { p.description.clear(); }, true},
        {"project name", [](ProjectProperties& p) { p.projectName = "Ringstr. 2"; }, true},
        {"medium", [](ProjectProperties& p) { p.medium = 3; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBrenvikCADDoc doc;
        FakeHost host;
        doc.SetHost(&host);
        doc.m_strAuthor = kept.author;
        doc.m_Date = kept.date;
        doc.m_strDescription = kept.description;
        doc.m_strProjectName = kept.projectName;
        doc.m_strSpare = kept.spareText;
        doc.m_nMedium = kept.medium;
        // The host answers OK with these values, which equal the document's values until the case
        // changes one.
        host.properties = kept;
        c.change(*host.properties);
        RecordingView view(doc);
        doc.OnEditProperties();
        EXPECT_EQ(doc.IsModified(), c.modified);
        // The refresh hint 0 goes out whether or not a value changed.
        EXPECT_EQ(view.log, std::vector<std::string>{"0"});
        // host is declared after doc in the loop body, so it is destroyed first; the document's
        // pointer to it is cleared before that.
        doc.SetHost(nullptr);
    }
}

// The dialog at start shows a new drawing's own date: OK leaves it as new.
TEST_F(CBrenvikCADDocTest, ANewDrawingConfirmedUnchangedIsNotModified)
{
    CBrenvikCADDoc doc;
    FakeHost host;
    doc.SetHost(&host);
    host.startPhase = true;
    ASSERT_TRUE(doc.OnNewDocument());
    // In the start phase, a new drawing's date is today's date.
    EXPECT_EQ(doc.m_Date, OleDateToday());
    // Empty texts, today's date and medium 2 equal a new drawing's values, so this OK changes
    // nothing.
    host.properties = ProjectProperties{"", OleDateToday(), "", "", "", 2};
    doc.OnEditProperties();
    EXPECT_FALSE(doc.IsModified());
    doc.SetHost(nullptr);
}

} // namespace

