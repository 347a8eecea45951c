// The commands on the selected items: the rotations with their angle
// folding and one undo state per item, the selection rules, mirroring, the
// info-box switch with its three check states, the new text's place and
// wording, the article's pictures and the drawing to the clipboard.

#include "ViewFakes.h"
#include "TempFolder.h"

#include "view/ObjectCommands.h"
#include "document/DocumentHints.h"
#include "platform/DataFolders.h"
#include "support/ccLanguage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

using namespace document_fixtures;
using namespace view_fakes;
using testing::ElementsAre;
using Check = ObjectCommands::InfoBoxCheck;

namespace {

// Adds helpers that build pipes and texts and pick an exact selection. The ObjectCommands under
// test works on the fixture's document, view and host, and the tests read their snapshots, hints
// and log.
class ObjectCommandsTest : public ViewCommandsTest {
protected:
    void TearDown() override
    {
        // Tests put entries into the shared language table, so it is emptied before the base
        // fixture tears down, and the next test starts without them.
        g_LanguageTable.clear();
        ViewCommandsTest::TearDown();
    }

    // `count` separate pipes, angle 0, with one snapshot and no hints yet.
    void PlacePipes(int count)
    {
        for (int i = 0; i < count; ++i)
            Place(doc, *m_pipe, 3000.0 * i, 0);
        // Connections are rebuilt before the first snapshot, so the baseline that undo returns to
        // already holds them. Clearing the modified flag lets the tests see whether a command sets
        // it.
        doc.RebuildConnections();
        doc.PushUndoState();
        doc.SetModifiedFlag(false);
    }
    CTextObject& AddText(double angle = 0)
    {
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_dAngle = angle;
        return *doc.Texts().back();
    }
    void Select(int objects, int texts)
    {
        // Both selections are cleared first, so exactly the first `objects` objects and the first
        // `texts` texts end up selected. at() throws if a count exceeds what the document holds.
        DrawingBuilder::UnselectObjects(doc);
        DrawingBuilder::UnselectTexts(doc);
        for (int i = 0; i < objects; ++i)
            DrawingBuilder::Select(doc, *doc.Objects().at(static_cast<std::size_t>(i)));
        for (int i = 0; i < texts; ++i)
            DrawingBuilder::Select(doc, *doc.Texts().at(static_cast<std::size_t>(i)));
    }
    ObjectCommands commands{doc, view, host};
};

TEST_F(ObjectCommandsTest, TurnsFoldTheAngleIntoZeroTo360WithEveryItemItsOwnUndoStep)
{
    PlacePipes(1);
    struct Case {
        const char* what;
        double start;
        void (ObjectCommands::*command)();
        std::optional<double> dialogStep;  // for the rotate dialog
        double expected;
    };
    // 350 + 90 = 440 folds to 80, and 0 - 90 = -90 folds to 270. 270 + 90 gives 360, which is kept
    // rather than turned to 0. 0 - 1000 folds to 80 after adding 3 x 360. An empty dialog answer
    // cancels the turn, but a step of 0 does not.
    const Case cases[] = {
        {"350 right", 350, &ObjectCommands::OnObjectRotateRight, {}, 80},
        {"0 left", 0, &ObjectCommands::OnObjectRotateLeft, {}, 270},
        {"270 right stays 360", 270, &ObjectCommands::OnObjectRotateRight, {}, 360},
        {"free 1000 left from 0", 0, &ObjectCommands::OnObjectRotate, -1000.0, 80},
        {"free 1e20", 0, &ObjectCommands::OnObjectRotate, 1e20, std::fmod(1e20, 360.0)},
        {"free angle no number", 45, &ObjectCommands::OnObjectRotate, 0.0, 45},
        {"dialog cancelled", 45, &ObjectCommands::OnObjectRotate, std::nullopt, 45},
    };
    CCadObject& object = *doc.Objects()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case runs once on an object and once on a text, so both kinds must fold their
        // angles the same way.
        for (const bool asText : {false, true}) {
            DrawingBuilder::RemoveTexts(doc);
            double& angle = asText ? AddText().m_dAngle : object.m_dAngle;
            angle = c.start;
            Select(asText ? 0 : 1, asText ? 1 : 0);
            host.rotationAnswer = c.dialogStep;
            doc.SetModifiedFlag(false);
            const std::size_t before = Snapshots();
            (commands.*c.command)();
            EXPECT_DOUBLE_EQ(angle, c.expected);
            // Only the free rotation whose dialog gives no answer counts as cancelled.
            const bool cancelled = c.command == &ObjectCommands::OnObjectRotate && !c.dialogStep;
            // A step of 0 is still a change: modified and one snapshot.
            EXPECT_EQ(doc.IsModified(), !cancelled);
            EXPECT_EQ(Snapshots(), before + (cancelled ? 0 : 1));
        }
    }
}

TEST_F(ObjectCommandsTest, RotationNeedsExactlyOneObjectOrOneTextAndThenTurnsTheWholeSelection)
{
    PlacePipes(3);
    AddText(10);
    AddText(20);
    AddText(30);
    struct Case {
        int objects, texts;
        bool enabled;
    };
    // Rotation is enabled when the selection holds exactly one object or exactly one text: one
    // object with two texts qualifies, but two of each does not. Once enabled, every selected item
    // turns and adds its own snapshot, so {1, 2} adds three.
    const Case cases[] = {{0, 0, false}, {2, 0, false}, {0, 2, false}, {2, 2, false},
                          {1, 0, true},  {0, 1, true},  {1, 2, true},  {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.objects << " objects, " << c.texts << " texts");
        Select(c.objects, c.texts);
        EXPECT_EQ(commands.CanRotate(), c.enabled);
        const std::size_t before = Snapshots();
        const double angleBefore = doc.Objects()[0]->m_dAngle;
        commands.OnObjectRotateRight();
        const std::size_t turned = c.enabled ? static_cast<std::size_t>(c.objects + c.texts) : 0;
        EXPECT_EQ(Snapshots(), before + turned);
        if (c.objects > 0) {
            EXPECT_EQ(doc.Objects()[0]->m_dAngle, c.enabled ? angleBefore + 90 : angleBefore);
        }
    }
}

TEST_F(ObjectCommandsTest, OneObjectAndTwoTextsTurnOneUndoStepEach)
{
    PlacePipes(1);
    AddText(0);
    AddText(100);
    Select(1, 2);
    recorder.hints.clear();
    commands.OnObjectRotateLeft();
    EXPECT_EQ(doc.Objects()[0]->m_dAngle, 270);
    EXPECT_EQ(doc.Texts()[0]->m_dAngle, 270);
    // The second text goes from 100 to 10 while the first goes from 0 to 270: each item turns from
    // its own angle.
    EXPECT_EQ(doc.Texts()[1]->m_dAngle, 10);
    EXPECT_THAT(recorder.hints, ElementsAre(kHintGeometry, kHintRedraw, kHintGeometry, kHintRedraw, kHintGeometry,
                                            kHintRedraw));
    // Undo takes the items back one at a time: the texts first, the object last.
    doc.OnEditUndo();
    EXPECT_EQ(doc.Texts()[1]->m_dAngle, 100);
    EXPECT_EQ(doc.Texts()[0]->m_dAngle, 270);
    doc.OnEditUndo();
    EXPECT_EQ(doc.Texts()[0]->m_dAngle, 0);
    EXPECT_EQ(doc.Objects()[0]->m_dAngle, 270);
    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects()[0]->m_dAngle, 0);
}

TEST_F(ObjectCommandsTest, MirrorTogglesOneFlagOfTheOneSelectedObject)
{
    PlacePipes(2);
    AddText();
    CCadObject& object = *doc.Objects()[0];
    object.m_bMirrorVertical = 5;  // any value but 0 counts as set
    Select(1, 0);
    ASSERT_TRUE(commands.CanMirror());

    // Horizontal goes from 0 to 1 and vertical from 5 to 0: a set flag becomes 0, an unset one
    // becomes 1, and the other flag is left as it was.
    commands.OnObjectMirrorHorz();
    EXPECT_EQ(object.m_bMirrorHorizontal, 1);
    EXPECT_EQ(object.m_bMirrorVertical, 5);
    commands.OnObjectMirrorVert();
    EXPECT_EQ(object.m_bMirrorVertical, 0);
    commands.OnObjectMirrorHorz();
    EXPECT_EQ(object.m_bMirrorHorizontal, 0);
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();  // replaces the objects with copies
    // The flag is read through the document, because undo has replaced the object that `object`
    // refers to. The step undone was the second horizontal toggle, so the flag is back at 1.
    EXPECT_EQ(doc.Objects()[0]->m_bMirrorHorizontal, 1);

    struct Case {
        int objects, texts;
    };
    // A text alone, two objects or nothing disables mirroring, and then neither command takes a
    // snapshot.
    for (const Case c : {Case{0, 1}, Case{2, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.objects << " objects, " << c.texts << " texts");
        Select(c.objects, c.texts);
        EXPECT_FALSE(commands.CanMirror());
        const std::size_t before = Snapshots();
        commands.OnObjectMirrorHorz();
        commands.OnObjectMirrorVert();
        EXPECT_EQ(Snapshots(), before);
    }
}

TEST_F(ObjectCommandsTest, InfoBoxesShowAllWhenAnyIsHiddenElseHideAll)
{
    PlacePipes(3);
    Select(0, 0);
    EXPECT_FALSE(commands.CanSwitchInfoBoxes());
    // Hiding one of three makes the selection mixed. The switch then shows all, and a second
    // press, with none hidden, hides all.
    doc.Objects()[1]->m_bShowInfoBox = 0;
    Select(3, 0);
    EXPECT_TRUE(commands.CanSwitchInfoBoxes());
    EXPECT_EQ(commands.InfoBoxState(), Check::Mixed);
    const std::size_t before = Snapshots();
    recorder.hints.clear();

    commands.OnObjectInfobox();
    EXPECT_EQ(commands.InfoBoxState(), Check::Shown);
    for (const auto& object : doc.Objects())
        EXPECT_EQ(object->m_bShowInfoBox, 1);
    commands.OnObjectInfobox();
    EXPECT_EQ(commands.InfoBoxState(), Check::Hidden);
    for (const auto& object : doc.Objects())
        EXPECT_EQ(object->m_bShowInfoBox, 0);
    // Each press sends one redraw, and the switch neither marks the document modified nor takes a
    // snapshot, so it is not an undo step.
    EXPECT_THAT(recorder.hints, ElementsAre(kHintRedraw, kHintRedraw));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Snapshots(), before);
}

TEST_F(ObjectCommandsTest, NewTextGoesToTheLastRightClickInDrawingUnitsWithAnEightBitName)
{
    PlacePipes(1);
    struct Case {
        const char* what;
        platform::Point click;
        int32_t scrollX;
        double zoom;
        double x, y;
    };
    // The text lands at (click + scroll) / zoom: (50 + 100) / 0.5 = 300 and 40 / 0.5 = 80. With no
    // click yet, at zoom 0.3 the place comes out at (333, 333).
    const Case cases[] = {
        {"no right click yet", {0, 0}, 0, 0.3, 333, 333},
        {"click, scrolled, zoomed", {50, 40}, 100, 0.5, 300, 80},
        // Only the point (0, 0) means no click yet; a click on an edge counts.
        {"click on the left edge", {0, 40}, 0, 0.5, 0, 80},
        {"click on the top edge", {40, 0}, 0, 0.5, 80, 0},
    };
    // From a UTF-16 language file: "UTF8_" and UTF-8 bytes.
    g_LanguageTable["LID_UNNAMED"] = "UTF8_unbenannt \xC3\xBC";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.SetZoom(c.zoom);
        view.State().ptLastRightClick = c.click;
        // A thumb-track scroll sets the horizontal position directly. The asserts check that it
        // took and that the vertical position stays 0, so the expected points hold.
        view.OnScroll(ScrollAxis::Horizontal, ScrollAction::ThumbTrack, c.scrollX);
        ASSERT_EQ(view.Scroll().Pos(ScrollAxis::Horizontal), c.scrollX);
        ASSERT_EQ(view.Scroll().Pos(ScrollAxis::Vertical), 0);
        const std::size_t snapshots = Snapshots();
        recorder.hints.clear();

        commands.OnTextNew();
        const CTextObject& text = *doc.Texts().back();
        EXPECT_EQ(text.m_dX, c.x);
        EXPECT_EQ(text.m_dY, c.y);
        EXPECT_EQ(text.m_dHeight, 100);
        EXPECT_EQ(text.m_dAngle, 0);
        // The name is the language text without its "UTF8_" mark, converted from UTF-8 to 8-bit
        // bytes and put in square brackets.
        EXPECT_EQ(text.m_strText, "[unbenannt \xFC]");
        EXPECT_THAT(recorder.hints, ElementsAre(kHintRedraw));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(Snapshots(), snapshots);
        EXPECT_TRUE(doc.SelectedTexts().empty());
    }
}

} // namespace

TEST_F(ObjectCommandsTest, PicturesOpenOnlyForOneObjectWhoseFileExistsInItsOwnFolder)
{
    // A throwaway program folder holds a 2D picture in a subfolder of Images2D, a 3D file in
    // Images3D, and a file beside them that no article name may reach.
    testing_support::TempFolder program;
    std::filesystem::create_directories(program / "Images2D/valves");
    std::filesystem::create_directories(program / "Images3D");
    std::ofstream(program / "Images2D/valves/gate.png") << "png";
    std::ofstream(program / "Images3D/gate.pdf") << "pdf";
    std::ofstream(program / "outside.pdf") << "pdf";
    platform::SetProgramFolderForTesting(program.Path() + "/");
    PlacePipes(2);

    struct Case {
        const char* what;
        int selected;
        const char* image2D;
        const char* image3D;
        bool detach;  // the object has no catalogue record
        bool can2D, can3D;
    };
    // Names are written with backslashes and looked up under the matching Images folder. Letter
    // case is ignored, a folder or a missing file does not count, and a name that leads out with
    // .. is refused. Both commands also need exactly one selected object that has a catalogue
    // record.
    const Case cases[] = {
        {"both files", 1, "valves\\gate.png", "gate.pdf", false, true, true},
        {"letter case as on Windows", 1, "VALVES\\Gate.PNG", "GATE.pdf", false, true, true},
        {"no names", 1, "", "", false, false, false},
        {"names without files", 1, "valves\\ball.png", "ball.pdf", false, false, false},
        {"a folder is no file", 1, "valves", "", false, false, false},
        {"outside the folder", 1, "..\\outside.pdf", "..\\outside.pdf", false, false, false},
        {"two objects", 2, "valves\\gate.png", "gate.pdf", false, false, false},
        {"nothing selected", 0, "valves\\gate.png", "gate.pdf", false, false, false},
        {"no catalogue record", 1, "valves\\gate.png", "gate.pdf", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_pipe->m_strImage2D = c.image2D;
        m_pipe->m_strImage3D = c.image3D;
        Select(c.selected, 0);
        doc.Objects()[0]->m_pLibraryObject = c.detach ? nullptr : m_pipe;
        EXPECT_EQ(commands.CanViewPicture(false), c.can2D);
        EXPECT_EQ(commands.CanViewPicture(true), c.can3D);
        log.clear();
        commands.OnViewpic2d();
        commands.OnViewpic3d();
        Log expected;
        // The 2D picture opens in the host's picture dialog and the 3D file through the host's
        // open call. A disabled command logs nothing.
        if (c.can2D)
            expected.push_back("picture dialog " + m_pipe->GetImagePath(false, true));
        if (c.can3D)
            expected.push_back("open " + program / "Images3D/gate.pdf");
        EXPECT_EQ(log, expected);
    }
    EXPECT_FALSE(doc.IsModified());
    doc.Objects()[0]->m_pLibraryObject = m_pipe;
    // The program folder is reset so that later tests do not resolve pictures under this test's
    // folder.
    platform::SetProgramFolderForTesting("");
}

TEST_F(ObjectCommandsTest, TheDrawingGoesToTheClipboardWithoutChangingTheDocument)
{
    PlacePipes(2);
    Select(1, 0);
    const std::size_t snapshots = Snapshots();
    recorder.hints.clear();
    // Copying renders the drawing as SVG for the host's clipboard. It sends no hint, takes no
    // snapshot and leaves the modified flag clear.
    commands.OnBlueprintCopy();
    EXPECT_THAT(log, ElementsAre("copy picture"));
    EXPECT_NE(host.copiedSvg.find("<svg"), std::string::npos);
    EXPECT_TRUE(recorder.hints.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Snapshots(), snapshots);
}
