// The commands on the drawing as a whole: their enable rules, the object
// clipboard (copy, cut, paste), delete in and outside dimension mode with
// the edit cycle and undo, text size and text properties, zoom, modes and
// display switches.

#include "ViewFakes.h"

#include "view/DocumentCommands.h"
#include "document/DocumentHints.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using testing::ElementsAre;

namespace {

class DocumentCommandsTest : public ViewCommandsTest {
protected:
    // `count` joined pipes from (0, 0) on, derived, with one snapshot.
    void PlacePipes(int count)
    {
        // Pipes are placed 1000 apart, end on end. RebuildConnections derives their entries, and
        // PushUndoState takes the snapshot that undo returns to, so tests count snapshots from
        // there.
        for (int i = 0; i < count; ++i)
            Place(doc, *m_pipe, 1000.0 * i, 0);
        doc.RebuildConnections();
        doc.PushUndoState();
    }
    // Appends a text and returns a reference to the document's own last text.
    CTextObject& AddText(double height = 100)
    {
        DrawingBuilder::AppendText(doc);
        doc.Texts().back()->m_dHeight = height;
        return *doc.Texts().back();
    }
    CDimensionEntry& AddDimension()
    {
        DrawingBuilder::AppendDimension(doc, CDimensionEntry{0, 100, 1000, 100, 500, 300});
        return *doc.Dimensions().back();
    }
    // Indices refer to doc.Objects(); at() throws on an index past the end.
    void SelectObjects(std::initializer_list<std::size_t> indices)
    {
        for (const std::size_t i : indices)
            DrawingBuilder::Select(doc, *doc.Objects().at(i));
    }
    void SelectAllTexts()
    {
        for (const auto& text : doc.Texts())
            DrawingBuilder::Select(doc, *text);
    }
    // The pointer callback reads window.pointer at each call, so a test may move the pointer after
    // construction and before a paste.
    DocumentCommands commands{doc, view, host, [this] { return window.pointer; }};
};

TEST_F(DocumentCommandsTest, EnableRulesFollowTheSelectionAndTheDimensionMode)
{
    PlacePipes(3);
    AddText();
    AddText();
    CDimensionEntry& dimension = AddDimension();
    doc.RebuildConnections();

    struct Case {
        const char* what;
        int objects, texts, connections;
        bool dimensionMode, dimensionSelected, clipboard;
        bool copy, paste, remove, properties, textSize;
    };
    // Copy needs selected objects, and Paste only a filled clipboard. Outside dimension mode,
    // Delete needs objects or texts; in it, a selected dimension or a text, but not objects.
    // Properties needs exactly one object, text or connection, and Text Size exactly one text.
    const Case cases[] = {
        {"nothing", 0, 0, 0, false, false, false, false, false, false, false, false},
        {"one object", 1, 0, 0, false, false, false, true, false, true, true, false},
        {"three objects", 3, 0, 0, false, false, false, true, false, true, false, false},
        {"one text", 0, 1, 0, false, false, false, false, false, true, true, true},
        {"two texts", 0, 2, 0, false, false, false, false, false, true, false, false},
        {"one connection", 0, 0, 1, false, false, false, false, false, false, true, false},
        {"two connections", 0, 0, 2, false, false, false, false, false, false, false, false},
        {"objects, dimension mode", 2, 0, 0, true, false, false, true, false, false, false, false},
        {"dimension selected", 0, 0, 0, true, true, false, false, false, true, false, false},
        {"dimension selected, mode off", 0, 0, 0, false, true, false, false, false, false, false, false},
        {"text, dimension mode", 0, 1, 0, true, false, false, false, false, true, true, true},
        {"clipboard", 0, 0, 0, false, false, true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty selection, and the mode and the selected dimension are
        // set afresh too.
        doc.ClearSelection();
        for (int i = 0; i < c.objects; ++i)
            DrawingBuilder::Select(doc, *doc.Objects()[static_cast<std::size_t>(i)]);
        for (int i = 0; i < c.texts; ++i)
            DrawingBuilder::Select(doc, *doc.Texts()[static_cast<std::size_t>(i)]);
        for (int i = 0; i < c.connections; ++i)
            DrawingBuilder::Select(doc, *doc.Connections()[static_cast<std::size_t>(i)]);
        doc.m_bDimensionMode = c.dimensionMode;
        doc.SelectDimension(c.dimensionSelected ? &dimension : nullptr);
        // The clipboard is touched only when it differs from the case: copying object 0 fills it
        // and clearing empties it. Unselecting afterwards drops every selected object, which fits
        // the one case needing this, since that case selects none.
        if (c.clipboard != commands.CanPaste()) {
            SelectObjects({0});
            c.clipboard ? commands.OnEditCopy() : commands.ClearObjectClipboard();
            DrawingBuilder::UnselectObjects(doc);
        }

        EXPECT_EQ(commands.CanCopy(), c.copy);
        EXPECT_EQ(commands.CanPaste(), c.paste);
        EXPECT_EQ(commands.CanDelete(), c.remove);
        EXPECT_EQ(commands.CanObjectProperties(), c.properties);
        EXPECT_EQ(commands.CanChangeTextSize(), c.textSize);
    }
}

TEST_F(DocumentCommandsTest, CopyPutsDeepCopiesOfTheSelectedObjectsOnTheClipboard)
{
    PlacePipes(4);
    doc.Objects()[2]->m_strComment = "(2400 mm)";
    AddText();
    AddText();
    SelectObjects({0, 2, 3});
    SelectAllTexts();
    // Baseline: copying must add no snapshot.
    const std::size_t snapshots = Snapshots();

    commands.OnEditCopy();

    const auto& clipboard = commands.ObjectClipboard();
    ASSERT_EQ(clipboard.size(), 3u);
    // In drawing order, copies rather than the objects themselves.
    EXPECT_EQ(clipboard[0]->m_dX, 0);
    EXPECT_EQ(clipboard[1]->m_dX, 2000);
    EXPECT_EQ(clipboard[1]->m_strComment, "(2400 mm)");
    EXPECT_EQ(clipboard[2]->m_dX, 3000);
    for (const auto& copy : clipboard) {
        EXPECT_EQ(copy->m_pLibraryObject, m_pipe);
        // The copies share the library object but are never in the selection set.
        EXPECT_EQ(doc.SelectedObjects().count(copy.get()), 0u);
    }
    // The drawing is as it was.
    EXPECT_EQ(doc.Objects().size(), 4u);
    EXPECT_EQ(doc.Texts().size(), 2u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_TRUE(recorder.hints.empty());

    // The next Copy replaces them; the copies do not follow the originals.
    DrawingBuilder::UnselectObjects(doc);
    SelectObjects({1});
    // Moving the original before copying shows the copy takes its current value. Moving it back
    // afterwards leaves the copy at 7000.
    doc.Objects()[1]->m_dX = 7000;
    commands.OnEditCopy();
    ASSERT_EQ(commands.ObjectClipboard().size(), 1u);
    EXPECT_EQ(commands.ObjectClipboard()[0]->m_dX, 7000);
    doc.Objects()[1]->m_dX = 0;
    EXPECT_EQ(commands.ObjectClipboard()[0]->m_dX, 7000);
}

TEST_F(DocumentCommandsTest, CutCopiesTheObjectsAndDeletesThemWithTheTextsInOneUndoStep)
{
    PlacePipes(4);
    AddText();
    AddText();
    // A second snapshot, taken after the texts, so that undo restores them as well.
    doc.PushUndoState();
    SelectObjects({0, 1, 3});
    SelectAllTexts();
    const std::size_t snapshots = Snapshots();

    commands.OnEditCut();

    EXPECT_EQ(commands.ObjectClipboard().size(), 3u);
    ASSERT_EQ(doc.Objects().size(), 1u);
    EXPECT_TRUE(doc.Texts().empty());
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_TRUE(doc.SelectedTexts().empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // One edit cycle: a geometry hint, then a redraw.
    EXPECT_THAT(recorder.hints, ElementsAre(kHintGeometry, kHintRedraw));
    // The remaining pipe is derived alone: two open ends.
    EXPECT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 0, 0}}));

    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects().size(), 4u);
    EXPECT_EQ(doc.Texts().size(), 2u);
    // Four joined pipes give five entries: two open ends and three joints.
    EXPECT_EQ(doc.Connections().size(), 5u);
    doc.OnEditRedo();
    EXPECT_EQ(doc.Objects().size(), 1u);
    EXPECT_TRUE(doc.Texts().empty());
    // Undo and redo leave the clipboard alone.
    EXPECT_EQ(commands.ObjectClipboard().size(), 3u);

    // Cut without a selected object only empties the clipboard.
    recorder.hints.clear();
    // With no object selected, the clipboard is emptied rather than kept, and no hint or snapshot
    // follows.
    commands.OnEditCut();
    EXPECT_TRUE(commands.ObjectClipboard().empty());
    EXPECT_EQ(doc.Objects().size(), 1u);
    EXPECT_TRUE(recorder.hints.empty());
}

TEST_F(DocumentCommandsTest, InDimensionModeCutAndDeleteRemoveOnlyTheSelectedDimension)
{
    PlacePipes(2);
    AddText();
    AddDimension();
    CDimensionEntry& selected = AddDimension();
    doc.PushUndoState();
    doc.m_bDimensionMode = true;
    SelectObjects({0, 1});
    SelectAllTexts();
    doc.SelectDimension(&selected);
    const std::size_t snapshots = Snapshots();

    // The selected objects are still copied, but only the dimension is removed.
    commands.OnEditCut();

    EXPECT_EQ(commands.ObjectClipboard().size(), 2u);
    ASSERT_EQ(doc.Dimensions().size(), 1u);
    // The dimension left is the unselected one.
    EXPECT_NE(doc.Dimensions()[0].get(), &selected);
    EXPECT_EQ(doc.SelectedDimension(), nullptr);
    // No edit cycle: objects, texts and selections stay.
    EXPECT_EQ(doc.Objects().size(), 2u);
    EXPECT_EQ(doc.Texts().size(), 1u);
    EXPECT_EQ(doc.SelectedObjects().size(), 2u);
    EXPECT_THAT(recorder.hints, ElementsAre(kHintRedraw));
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // A deleted dimension is a change of the file.
    EXPECT_TRUE(doc.IsModified());

    // With no dimension selected, Delete does nothing at all.
    recorder.hints.clear();
    commands.OnObjectDelete();
    EXPECT_EQ(doc.Dimensions().size(), 1u);
    EXPECT_EQ(Snapshots(), snapshots + 1);
    EXPECT_TRUE(recorder.hints.empty());

    // Undo brings the dimension back.
    doc.OnEditUndo();
    EXPECT_EQ(doc.Dimensions().size(), 2u);
}

TEST_F(DocumentCommandsTest, DeleteWithNothingSelectedStillRunsTheEditCycle)
{
    PlacePipes(2);
    const std::size_t snapshots = Snapshots();

    // Even with an empty selection, Delete marks the file modified, takes a snapshot and sends
    // both hints.
    commands.OnObjectDelete();

    EXPECT_EQ(doc.Objects().size(), 2u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshots(), snapshots + 1);
    EXPECT_THAT(recorder.hints, ElementsAre(kHintGeometry, kHintRedraw));
}

// Deleting the second of four joined pipes renumbers the last two. The
// entries of the old numbers go before the derivation, so the accessory
// edited on the joint that vanished reaches no other connection.
TEST_F(DocumentCommandsTest, DeletingAConnectedMiddleObjectDerivesTheConnectionsAfresh)
{
    PlacePipes(4);
    // Four pipes give five entries, numbered by piece: an open start, three joints and an open
    // end.
    ASSERT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 2, 0}, {2, 1, 3, 0}, {3, 1, 4, 0}, {4, 1, 0, 0}}));
    AddAccessory(doc.Connections()[2]->m_Accessories, 999, false); // on the joint 2 -> 3, which goes
    AddAccessory(doc.Connections()[0]->m_Accessories, 555, false); // on the open end of piece 1, which stays
    doc.PushUndoState();
    // Selecting entry 2 checks that the selection of a vanished joint does not survive the new
    // derivation.
    DrawingBuilder::Select(doc, *doc.Connections()[2]);
    SelectObjects({1});

    commands.OnObjectDelete();

    ASSERT_EQ(doc.Objects().size(), 3u);
    // The pieces at x 0 and 2000 no longer touch, so piece 1 gets two open ends while pieces 2 and
    // 3 keep their joint.
    EXPECT_EQ(doc.Objects()[1]->m_dX - doc.Objects()[0]->m_dX, 2000);
    EXPECT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 3, 0}, {3, 1, 0, 0}}));
    for (const auto& entry : doc.Connections())
        EXPECT_THAT(ArticleIds(entry->m_Accessories), testing::Not(testing::Contains(999)));
    // The accessory on the surviving open end stays with entry 0.
    EXPECT_EQ(ArticleIds(doc.Connections()[0]->m_Accessories), std::vector<int32_t>{555});
    EXPECT_TRUE(doc.SelectedConnections().empty());

    // Undo gives the four pipes with the edited joint back; redo deletes again.
    doc.OnEditUndo();
    ASSERT_EQ(doc.Connections().size(), 5u);
    EXPECT_EQ(ArticleIds(doc.Connections()[2]->m_Accessories), std::vector<int32_t>{999});
    doc.OnEditRedo();
    EXPECT_EQ(doc.Objects().size(), 3u);
    EXPECT_EQ(SidesOf(doc)[3], (Sides{2, 1, 3, 0}));
}

TEST_F(DocumentCommandsTest, PasteStartsADragOfTheClipboardsObjectsUnderThePointer)
{
    PlacePipes(2);
    // A pipe left of and above the origin: the anchor's sums are negative.
    Place(doc, *m_pipe, -3001, -231);
    SelectObjects({0, 1, 2});
    commands.OnEditCopy();
    window.pointer = {350, 250};

    // A second paste while the first is still running must end in the same state.
    for (int paste = 0; paste < 2; ++paste) {
        SCOPED_TRACE(paste);
        commands.OnEditPaste();

        const DragState& drag = view.State().drag;
        EXPECT_TRUE(drag.bDragActive);
        EXPECT_TRUE(drag.bPasteActive);
        EXPECT_FALSE(drag.bDragPending);
        // The union is (-3001, -231) - (2000, 100): the middle, truncated
        // toward zero, is (-500, -65).
        EXPECT_EQ(drag.ptDragAnchor, (Point{-500, -65}));
        const auto& clipboard = commands.ObjectClipboard();
        ASSERT_EQ(drag.DragObjects.size(), clipboard.size());
        for (std::size_t i = 0; i < clipboard.size(); ++i)
            EXPECT_EQ(drag.DragObjects[i], clipboard[i].get());
        // The ghost is shown at once, the last move one pixel left of the
        // pointer: zoom 1 and no scrolling, so the anchor lies on (349, 250).
        EXPECT_TRUE(drag.bDragGhostDrawn);
        ASSERT_EQ(drag.ghost.symbols.size(), clipboard.size());
        for (std::size_t i = 0; i < clipboard.size(); ++i) {
            // The anchor moves from (-500, -65) to (349, 250), so every copy is shifted by (849,
            // 315).
            EXPECT_EQ(drag.ghost.symbols[i].x, clipboard[i]->m_dX + 349 + 500);
            EXPECT_EQ(drag.ghost.symbols[i].y, clipboard[i]->m_dY + 250 + 65);
        }
        // Pasting changes nothing in the drawing; the clipboard keeps its own.
        EXPECT_EQ(doc.Objects().size(), 3u);
        EXPECT_EQ(clipboard.size(), 3u);
    }
}

TEST_F(DocumentCommandsTest, OneCopyPastesTwiceAsTwoSetsOfNewObjects)
{
    PlacePipes(2);
    SelectObjects({0, 1});
    commands.OnEditCopy();
    const std::size_t snapshots = Snapshots();

    for (const Point at : {Point{100, 500}, Point{500, 500}}) {
        window.pointer = at;
        commands.OnEditPaste();
        // Releasing the button drops the pasted objects: each drop adds two new objects and one
        // snapshot.
        view.OnLeftUp(at);
        EXPECT_FALSE(view.State().drag.bDragActive);
    }

    ASSERT_EQ(doc.Objects().size(), 6u);
    EXPECT_EQ(Snapshots(), snapshots + 2);
    const auto& clipboard = commands.ObjectClipboard();
    ASSERT_EQ(clipboard.size(), 2u);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(doc.Objects()[i]->m_pLibraryObject, m_pipe);
        // Objects i and i + 1 came from clipboard entries 0 and 1. The drawing gets fresh objects,
        // never the clipboard's own.
        EXPECT_NE(doc.Objects()[i].get(), clipboard[i % 2].get());
    }
    // Each set keeps the copied pipes' placement: joined end to end.
    EXPECT_EQ(doc.Objects()[3]->m_dX - doc.Objects()[2]->m_dX, 1000);
    EXPECT_EQ(doc.Objects()[5]->m_dX - doc.Objects()[4]->m_dX, 1000);
    // The two sets differ because the pointer moved 400 between the pastes.
    EXPECT_NE(doc.Objects()[4]->m_dX, doc.Objects()[2]->m_dX);

    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects().size(), 4u);
}

TEST_F(DocumentCommandsTest, TheClipboardOutlivesNewAndOpen)
{
    PlacePipes(2);
    SelectObjects({1});
    commands.OnEditCopy();
    // The clipboard belongs to the commands, not the document, so a new document leaves it filled.
    // The x of 1000 is pipe 1's.
    doc.OnNewDocument();
    EXPECT_TRUE(doc.Objects().empty());
    ASSERT_EQ(commands.ObjectClipboard().size(), 1u);
    EXPECT_EQ(commands.ObjectClipboard()[0]->m_dX, 1000);
    EXPECT_TRUE(commands.CanPaste());
}

// Every operation that deletes what a drag holds ends the drag first, so no
// pointer in the drag state outlives its object.
TEST_F(DocumentCommandsTest, CopyCutAndDeleteEndARunningPaste)
{
    PlacePipes(2);
    // Leaves a paste running whose drag holds a copy of object 0.
    const auto paste = [this] {
        DrawingBuilder::UnselectObjects(doc);
        SelectObjects({0});
        commands.OnEditCopy();
        commands.OnEditPaste();
        ASSERT_TRUE(view.State().drag.bPasteActive);
    };
    const auto idle = [this] {
        const DragState& drag = view.State().drag;
        // Idle means no drag, no paste, no held objects and no ghost on screen.
        return !drag.bDragActive && !drag.bPasteActive && drag.DragObjects.empty() && !drag.bDragGhostDrawn;
    };

    paste();
    // Copy during the paste ends it and copies the still-selected object 0.
    commands.OnEditCopy();
    EXPECT_TRUE(idle());
    EXPECT_EQ(commands.ObjectClipboard().size(), 1u);

    paste();
    // Cut removes object 0, which leaves one pipe.
    commands.OnEditCut();
    EXPECT_TRUE(idle());
    EXPECT_EQ(doc.Objects().size(), 1u);

    paste();
    commands.OnObjectDelete();
    EXPECT_TRUE(idle());
}

TEST_F(DocumentCommandsTest, ZoomInAndOutAreInverse)
{
    doc.m_dZoom = 0.3;
    for (int i = 0; i < 3; ++i)
        commands.OnZoomIn();
    // Each step multiplies or divides by 1.5; the tolerance absorbs floating-point error.
    EXPECT_NEAR(doc.m_dZoom, 0.3 * 1.5 * 1.5 * 1.5, 1e-12);
    for (int i = 0; i < 3; ++i)
        commands.OnZoomOut();
    EXPECT_NEAR(doc.m_dZoom, 0.3, 1e-12);
    // Six zoom hints, one per step; zooming is not a change of the file.
    EXPECT_EQ(recorder.hints, std::vector<int32_t>(6, kHintZoom));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentCommandsTest, TextSizeStepsByTenAndStopsAtTen)
{
    struct Case {
        double height;
        bool bigger;
        double expected;
    };
    // Bigger adds 10. Smaller subtracts 10 and raises anything below 10 to 10: 25 gives 15, while
    // 15 and 4 give 10. Bigger does not clamp, so -30 gives -20.
    for (const Case c : {Case{15, false, 10}, Case{10, false, 10}, Case{25, false, 15}, Case{4, false, 10},
                         Case{10, true, 20}, Case{0, true, 10}, Case{-30, true, -20}}) {
        SCOPED_TRACE(c.height);
        doc.DeleteContents();
        doc.SetModifiedFlag(false);
        CTextObject& text = AddText(c.height);
        SelectAllTexts();
        const std::size_t snapshots = Snapshots();
        c.bigger ? commands.OnTextBigger() : commands.OnTextSmaller();
        EXPECT_EQ(text.m_dHeight, c.expected);
        // Even an unchanged height, such as 10 made smaller, counts as an edit with a snapshot.
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(Snapshots(), snapshots + 1);
    }

    // Two selected texts: nothing changes.
    doc.DeleteContents();
    doc.SetModifiedFlag(false);
    AddText(50);
    AddText(50);
    SelectAllTexts();
    commands.OnTextBigger();
    commands.OnTextSmaller();
    EXPECT_EQ(doc.Texts()[0]->m_dHeight, 50);
    EXPECT_EQ(doc.Texts()[1]->m_dHeight, 50);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentCommandsTest, TextPropertiesTakeTheDialogsTextAndHeight)
{
    struct Case {
        std::optional<std::pair<std::string, std::string>> answer; // none: Cancel
        std::string text;
        double height;
    };
    // The height field takes a comma decimal, so "12,5" is 12.5, and " 80mm" reads as 80. Input
    // that is no number, or that overflows, gives 0. Cancel keeps both text and height and marks
    // nothing.
    const Case cases[] = {
        {std::pair<std::string, std::string>{"Schieber DN 100", "12,5"}, "Schieber DN 100", 12.5},
        {std::pair<std::string, std::string>{"Hydrant", " 80mm"}, "Hydrant", 80},
        {std::pair<std::string, std::string>{"H", "abc"}, "H", 0},
        {std::pair<std::string, std::string>{"H", "1e999"}, "H", 0},
        {std::nullopt, "Alt", 37.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        doc.DeleteContents();
        doc.SetModifiedFlag(false);
        CTextObject& text = AddText(37.25);
        text.m_strText = "Alt";
        SelectAllTexts();
        host.textAnswer = c.answer;
        log.clear();
        const std::size_t snapshots = Snapshots();

        commands.OnObjectProperties();

        // The dialog opens with the current text and height.
        EXPECT_THAT(log, testing::Contains("text dialog Alt 37.25"));
        EXPECT_EQ(text.m_strText, c.text);
        EXPECT_EQ(text.m_dHeight, c.height);
        EXPECT_EQ(doc.IsModified(), c.answer.has_value());
        EXPECT_EQ(Snapshots(), snapshots + (c.answer ? 1 : 0));
    }

    // Without exactly one text selected no dialog opens.
    doc.DeleteContents();
    PlacePipes(1);
    SelectObjects({0});
    log.clear();
    commands.OnObjectProperties();
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("text dialog"))));
}

// One object's dialog and then one connection's: each OK is one edit with
// one snapshot; Cancel of the object's dialog ends the command.
TEST_F(DocumentCommandsTest, PropertiesOfTheObjectThenOfTheConnection)
{
    PlacePipes(2);
    doc.Objects()[0]->m_strComment = "alt";
    CConnectionEntry& connection = *doc.Connections().at(1);
    const std::string connectionDialog = "connection dialog " + std::to_string(connection.m_nNumber);
    struct Case {
        const char* what;
        bool object, connection, answer;
        std::vector<std::string> dialogs;
        std::size_t snapshots;
    };
    // With both selected, the object's dialog comes first. Cancelling it opens no connection
    // dialog and takes no snapshot.
    const Case cases[] = {
        {"object", true, false, true, {"object dialog alt"}, 1},
        {"connection", false, true, true, {connectionDialog}, 1},
        {"both", true, true, true, {"object dialog alt", connectionDialog}, 2},
        {"both, cancelled", true, true, false, {"object dialog alt"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.Objects()[0]->m_strComment = "alt";
        doc.Objects()[0]->m_Accessories.clear();
        connection.m_Accessories.clear();
        DrawingBuilder::UnselectObjects(doc);
        DrawingBuilder::UnselectConnections(doc);
        if (c.object)
            SelectObjects({0});
        if (c.connection)
            DrawingBuilder::Select(doc, connection);
        host.propertiesAnswer.reset();
        // OK sets the comment to "neu" and adds one accessory; Cancel leaves both unchanged.
        if (c.answer)
            host.propertiesAnswer = {"neu", {{501, 2}}};
        log.clear();
        const std::size_t snapshots = Snapshots();

        commands.OnObjectProperties();

        std::vector<std::string> dialogs;
        // Only log lines naming a dialog are compared, in the order they were logged.
        for (const std::string& line : log)
            if (line.find("dialog") != std::string::npos)
                dialogs.push_back(line);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(Snapshots(), snapshots + c.snapshots);
        EXPECT_EQ(doc.Objects()[0]->m_strComment, c.object && c.answer ? "neu" : "alt");
        EXPECT_EQ(ArticleIds(doc.Objects()[0]->m_Accessories).size(), c.object && c.answer ? 1u : 0u);
        EXPECT_EQ(ArticleIds(connection.m_Accessories).size(), c.connection && c.answer ? 1u : 0u);
    }
}

TEST_F(DocumentCommandsTest, NumbersAndDescriptionsExcludeEachOther)
{
    struct Step {
        // A pointer to a member function, so each step names the toggle it calls.
        void (CBrenvikCADDoc::*command)();
        bool numbers, descriptions;
    };
    doc.m_bShowNumbers = true;
    doc.m_bShowDescriptions = false;
    // Turning descriptions on turns numbers off, and the reverse. Turning either one off leaves
    // the other off.
    const Step steps[] = {
        {&CBrenvikCADDoc::ToggleShowDescriptions, false, true},
        {&CBrenvikCADDoc::ToggleShowNumbers, true, false},
        {&CBrenvikCADDoc::ToggleShowNumbers, false, false},
        {&CBrenvikCADDoc::ToggleShowDescriptions, false, true},
        {&CBrenvikCADDoc::ToggleShowDescriptions, false, false},
    };
    for (const Step& step : steps) {
        (doc.*step.command)();
        EXPECT_EQ(doc.m_bShowNumbers, step.numbers);
        EXPECT_EQ(doc.m_bShowDescriptions, step.descriptions);
    }
    const bool infoBoxes = doc.m_bShowInfoBoxes, points = doc.m_bShowConnectionPoints;
    doc.ToggleShowInfoBoxes();
    doc.ToggleShowConnectionPoints();
    EXPECT_EQ(doc.m_bShowInfoBoxes, !infoBoxes);
    EXPECT_EQ(doc.m_bShowConnectionPoints, !points);
    // Seven redraw hints: five from toggling numbers or descriptions and two from the other
    // switches. None of them marks the file modified.
    EXPECT_EQ(recorder.hints, std::vector<int32_t>(7, kHintRedraw));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentCommandsTest, RectToClipboardTakesTheZoomWindowModeAlong)
{
    commands.OnZoomWindow();
    EXPECT_TRUE(doc.m_bZoomWindowMode);
    EXPECT_FALSE(doc.m_bRectToClipboardMode);
    commands.OnZoomWindow();
    EXPECT_FALSE(doc.m_bZoomWindowMode);

    // Rect to clipboard switches zoom window mode on and off along with itself.
    commands.OnViewRectToClipboard();
    EXPECT_TRUE(doc.m_bRectToClipboardMode);
    EXPECT_TRUE(doc.m_bZoomWindowMode);
    commands.OnViewRectToClipboard();
    EXPECT_FALSE(doc.m_bRectToClipboardMode);
    EXPECT_FALSE(doc.m_bZoomWindowMode);
}

TEST_F(DocumentCommandsTest, DimensionModeStartsAndEndsWithNothingChosen)
{
    PlacePipes(2);
    CDimensionEntry& dimension = AddDimension();
    // The first press turns the mode on and the second turns it off. Both clear the chosen
    // entries, the selected dimension, the mouse point and the preview flags, and send one redraw
    // hint.
    for (const bool on : {true, false}) {
        DimensionState& state = view.State().dimension;
        state.pDimensionFirst = doc.Connections()[0].get();
        state.pDimensionSecond = doc.Connections()[1].get();
        doc.SelectDimension(&dimension);
        state.ptDimensionMouse = {50, 100};
        state.bDimensionHorizontal = state.bDimensionVertical = true;
        recorder.hints.clear();

        commands.OnModeBemassung();

        EXPECT_EQ(doc.m_bDimensionMode, on);
        EXPECT_EQ(state.pDimensionFirst, nullptr);
        EXPECT_EQ(state.pDimensionSecond, nullptr);
        EXPECT_EQ(doc.SelectedDimension(), nullptr);
        EXPECT_EQ(state.ptDimensionMouse, (Point{0, 0}));
        EXPECT_FALSE(state.bDimensionHorizontal || state.bDimensionVertical);
        EXPECT_THAT(recorder.hints, ElementsAre(kHintRedraw));
    }
}

} // namespace
