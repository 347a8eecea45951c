// The drop of a drag, without a view around it (so nothing re-origins the
// drawing and positions can be compared as they are): where a catalogue
// article lands, its length, comment, accessories and warning; moved and
// pasted objects, snapped as the ghost showed them; texts and info boxes;
// the dimension mode and the edit cycle of every drop; and what it selects
// for the properties dialog.

#include "ViewFakes.h"

#include "view/DragState.h"
#include "view/DragTracker.h"
#include "view/DropPlacement.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "support/ProgramOptions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ViewCoords kUnscrolled{1.0, 0, 0};

class DropPlacementTest : public DocumentTest, protected ViewSeams {
protected:
    void SetUp() override
    {
        doc.PushUndoState();  // the empty drawing, as New leaves it
        g_bOptionsLoaded = true;
        g_bAutoOpenProperties = false;
    }
    void TearDown() override
    {
        g_bOptionsLoaded = false;
        g_bAutoOpenProperties = false;
        DocumentTest::TearDown();
    }

    // Drops the drag at a client point (the drawing point at zoom 1).
    bool DropAt(Point client, const ViewCoords& coords = kUnscrolled)
    {
        drag.bDragActive = true;
        return DropPlacement(doc, host).Drop(drag, coords, client);
    }
    // The ghost the last mouse move would show at a client point.
    void MoveTo(Point client)
    {
        drag.bDragActive = true;
        drag_tracker::Move(drag, doc.Objects(), kUnscrolled, client, window);
    }
    CCadObject& Last() { return *doc.Objects().back(); }

    DragState drag;
};

std::pair<double, double> WorldOf(const CCadObject& object, std::size_t point)
{
    std::pair<double, double> at;
    object.GetLibraryObject()->m_ConnectionPoints.at(point).GetWorldPosition(at.first, at.second, object);
    return at;
}

// Centred under the pointer with the half sizes truncated toward zero.
TEST_F(DropPlacementTest, AnUnsnappedArticleIsCentredUnderThePointer)
{
    struct Case {
        double width, height;
        Point topLeft;
    };
    for (const Case& c : {Case{400, 200, {2800, 2900}}, Case{401, 201, {2800, 2900}}, Case{1, 3, {3000, 2999}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        drag.pDragLibraryObject = &AddLibrary(7, c.width, c.height);
        EXPECT_FALSE(DropAt({3000, 3000}));
        EXPECT_EQ(Last().m_pLibraryObject, drag.pDragLibraryObject);
        EXPECT_EQ(Last().m_dX, c.topLeft.x);
        EXPECT_EQ(Last().m_dY, c.topLeft.y);
        EXPECT_EQ(Last().m_dAngle, 0);
        EXPECT_EQ(Last().m_dWidth, c.width);
        EXPECT_EQ(Last().m_strComment, "");
    }
    EXPECT_THAT(log, IsEmpty()) << "no dialog for a fixed-length article without a warning";

    // The release point is a drawing point: zoom and scrolling count.
    drag.pDragLibraryObject = &AddLibrary(8, 400, 200);
    DropAt({1450, 880}, {0.5, 100, 20});
    EXPECT_EQ(Last().m_dX, 2900);
    EXPECT_EQ(Last().m_dY, 1700);
}

// A snapped article takes the snap's angle and drop point; the derivation
// then joins it to its partner.
TEST_F(DropPlacementTest, ASnappedArticleJoinsItsPartner)
{
    const auto [pipe, stub] = AddPipeAndStub();
    Place(doc, pipe, 0, 0);
    drag.pDragLibraryObject = &stub;
    // The stub's point 3 and 2 units off the pipe's free end.
    MoveTo({1000 + 100 + 3, 50 + 2});
    ASSERT_TRUE(drag.bSnapped);
    ASSERT_EQ(drag.dSnapAngle, 270);

    DropAt({1000 + 100 + 3, 50 + 2});
    ASSERT_EQ(doc.Objects().size(), 2u);
    EXPECT_EQ(Last().m_dAngle, 270);
    EXPECT_EQ(Last().m_dX, drag.ptSnapDrop.x);
    EXPECT_EQ(Last().m_dY, drag.ptSnapDrop.y);
    const auto [x, y] = WorldOf(Last(), 0);
    EXPECT_NEAR(x, 1000, 1.0);
    EXPECT_NEAR(y, 50, 1.0);
    EXPECT_THAT(SidesOf(doc), ElementsAre(Sides{1, 0, 2, 0}));
}

// The dialog offers the lengths without the fixed part; the comment records
// the length placed, also when the dialog is cancelled.
TEST_F(DropPlacementTest, AVariableLengthArticleAsksForItsLength)
{
    CLibraryObject& pipe = AddLibrary(307, 1000, 220);
    pipe.m_bVariableLength = 1;
    pipe.m_dFixedPart = 100;
    pipe.m_dMinWidth = 300;
    pipe.m_dMaxWidth = 5100;
    struct Case {
        std::optional<std::string> answer;
        double width;
        const char* comment;
    };
    const Case cases[] = {
        {"1500", 1600, "(1500 mm)"},
        {std::nullopt, 1000, "(900 mm)"},
        {"abc", 100, "(0 mm)"},
        {"1234.7", 1334.7, "(1235 mm)"},
        {"1e999", 100, "(0 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("Cancel"));
        log.clear();
        host.lengthAnswer = c.answer;
        drag.pDragLibraryObject = &pipe;
        DropAt({3000, 3000});
        EXPECT_THAT(log, ElementsAre("length dialog 900 200 5000"));
        EXPECT_DOUBLE_EQ(Last().m_dWidth, c.width);
        EXPECT_EQ(Last().m_strComment, c.comment);
    }
}

// Only the lines marked to be added automatically are copied, with every
// field, as the object's own.
TEST_F(DropPlacementTest, AutomaticAccessoriesAreCopied)
{
    CLibraryObject& valve = AddLibrary(301, 190, 220);
    AddAccessory(valve.m_Accessories, 1011, false);
    CAdditionalObject& bolts = AddAccessory(valve.m_Accessories, 1012, true, 8);
    bolts.m_nExtra = {1, 2, 3};
    bolts.m_nQuantities[4] = 16;
    bolts.m_strRemoveCategories = "20;21";
    drag.pDragLibraryObject = &valve;
    DropAt({3000, 3000});
    ASSERT_EQ(Last().m_Accessories.size(), 1u);
    const CAdditionalObject& copy = Last().m_Accessories[0];
    EXPECT_NE(&copy, &bolts);
    EXPECT_EQ(copy.m_nArticleId, 1012);
    EXPECT_EQ(copy.m_nCount, 8);
    EXPECT_EQ(copy.m_bAddAutomatically, 1);
    EXPECT_EQ(copy.m_nExtra, bolts.m_nExtra);
    EXPECT_EQ(copy.m_nQuantities, bolts.m_nQuantities);
    EXPECT_EQ(copy.m_strRemoveCategories, "20;21");
}

// The warning comes after the length and before the edit cycle; switched
// off, it stays away; a failing dialog does not stop the placing.
TEST_F(DropPlacementTest, TheArticlesWarningIsShownUnlessSwitchedOff)
{
    g_LanguageTable["DLG_MSG_GASVALVE"] = "Nur Fachfirmen.";
    CLibraryObject& valve = AddLibrary(303, 500, 160);
    valve.m_strWarning = "[gasvalve]";
    valve.m_strOrderNumber = "648 303 0063";
    valve.m_bVariableLength = 1;
    valve.m_dWidth = valve.m_dMaxWidth = 500;
    drag.pDragLibraryObject = &valve;
    host.warningAnswer = 1;
    DropAt({3000, 3000});
    EXPECT_THAT(log, ElementsAre("length dialog 500 0 500", "warning Nur Fachfirmen."));
    EXPECT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(doc.SnapshotCount(), 2u);

    log.clear();
    DropAt({3000, 3000});
    EXPECT_THAT(log, ElementsAre("length dialog 500 0 500")) << "switched off by the first answer";

    CLibraryObject& hydrant = AddLibrary(304, 400, 400);
    hydrant.m_strWarning = "Frostfrei einbauen.";
    hydrant.m_strOrderNumber = "648 304 0100";
    drag.pDragLibraryObject = &hydrant;
    host.warningThrows = true;
    log.clear();
    DropAt({3000, 3000});
    EXPECT_THAT(log, ElementsAre("warning Frostfrei einbauen."));
    EXPECT_EQ(doc.Objects().size(), 3u);
    EXPECT_EQ(doc.SnapshotCount(), 4u);
}

// Every kind of drop switches the dimension mode off and runs the whole
// edit cycle once; one undo takes it back. A drag of no kind does nothing.
TEST_F(DropPlacementTest, EveryDropEndsTheDimensionModeWithOneEditCycle)
{
    CLibraryObject& pipe = AddLibrary(101, 1000, 100);
    CCadObject& placed = Place(doc, pipe, 0, 0);
    DrawingBuilder::AppendText(doc);
    doc.RunEditCycle();
    const std::size_t objects = doc.Objects().size();

    enum Kind { Article, Objects, Texts, InfoBox, None };
    for (const Kind kind : {Article, Objects, Texts, InfoBox, None}) {
        SCOPED_TRACE(kind);
        ResetDragState(drag);
        if (kind == Article)
            drag.pDragLibraryObject = &pipe;
        else if (kind == Objects)
            drag.DragObjects = {&placed};
        else if (kind == Texts)
            drag.DragTexts = {doc.Texts()[0].get()};
        else if (kind == InfoBox)
            drag.pDragInfoBox = CInfoBoxPosition({0, 0, 10, 10}, &placed);
        doc.m_bDimensionMode = true;
        doc.SetModifiedFlag(false);
        const std::size_t states = doc.SnapshotCount();
        DropAt({50, 50});
        EXPECT_EQ(doc.m_bDimensionMode, kind == None);
        EXPECT_EQ(doc.IsModified(), kind != None);
        EXPECT_EQ(doc.SnapshotCount(), states + (kind == None ? 0u : 1u));
    }
    doc.OnEditUndo();
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects().size(), objects + 1) << "the article stays";
    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects().size(), objects);
}

// Unsnapped, objects move by whole drawing units; a paste appends copies
// and leaves the clipboard as it was, so it can be pasted again. The copies
// get the default info box.
TEST_F(DropPlacementTest, UnsnappedObjectsMoveAndPastesAppendCopies)
{
    CLibraryObject& pipe = AddLibrary(101, 1000, 100);
    CCadObject& moved = Place(doc, pipe, 100, 200, 30);
    drag.DragObjects = {&moved};
    drag.ptDragAnchor = {150, 250};
    DropAt({403, 187}, {0.3, 30, 0});  // drawing point (1443, 623)
    EXPECT_EQ(moved.m_dX, 100 + 1443 - 150);
    EXPECT_EQ(moved.m_dY, 200 + 623 - 250);
    EXPECT_EQ(moved.m_dAngle, 30);

    std::vector<std::unique_ptr<CCadObject>> clipboard;
    for (const double x : {0.0, 1500.0}) {
        clipboard.push_back(std::make_unique<CCadObject>());
        symbol_fixtures::Place(*clipboard.back(), &pipe, x, 500);
        clipboard.back()->m_strComment = "(1000 mm)";
        clipboard.back()->m_bShowInfoBox = 0;
        clipboard.back()->m_dInfoBoxOffsetX = 50;
    }
    for (const Point at : {Point{1250, 550}, Point{3250, 1550}}) {
        ResetDragState(drag);
        drag.bPasteActive = true;
        drag.DragObjects = {clipboard[0].get(), clipboard[1].get()};
        drag.ptDragAnchor = {1250, 550};
        DropAt(at);
    }
    ASSERT_EQ(doc.Objects().size(), 5u);
    const double expected[][2] = {{0, 500}, {1500, 500}, {2000, 1500}, {3500, 1500}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CCadObject& copy = *doc.Objects()[i + 1];
        EXPECT_EQ(copy.m_dX, expected[i][0]);
        EXPECT_EQ(copy.m_dY, expected[i][1]);
        EXPECT_EQ(copy.m_strComment, "(1000 mm)");
        EXPECT_EQ(copy.m_bShowInfoBox, 1);
        EXPECT_EQ(copy.m_dInfoBoxOffsetX, -200);
    }
    EXPECT_EQ(clipboard[0]->m_dX, 0) << "the clipboard keeps its own";
    EXPECT_EQ(clipboard[1]->m_dX, 1500);
}

// Two objects moved (or pasted) together snap with a turn of 270 degrees:
// each lands where its ghost was, the snapped point exactly on its partner,
// and the pair keeps its shape. A partner off the whole units shows a
// translation cut or rounded to them.
TEST_F(DropPlacementTest, ASnappedGroupLandsWhereItsGhostWas)
{
    const auto [pipe, stub] = AddPipeAndStub();
    Place(doc, pipe, 0, 0);

    struct Case {
        bool paste;
        double partnerOffset;
    };
    for (const Case c : {Case{false, 0.0}, Case{true, 0.0}, Case{false, 0.375}, Case{true, -0.625}}) {
        const bool paste = c.paste;
        SCOPED_TRACE(testing::Message() << (paste ? "paste" : "move") << " partner offset " << c.partnerOffset);
        doc.Objects()[0]->m_dX = c.partnerOffset;
        doc.Objects()[0]->m_dY = c.partnerOffset;
        std::vector<std::unique_ptr<CCadObject>> clipboard;
        std::vector<CCadObject*> group;
        for (const double x : {2000.0, 2400.0}) {
            auto object = std::make_unique<CCadObject>();
            symbol_fixtures::Place(*object, &stub, x, 1000 + x / 10);
            group.push_back(object.get());
            if (paste)
                clipboard.push_back(std::move(object));
            else
                DrawingBuilder::AppendObject(doc, std::move(object));
        }
        const std::size_t before = doc.Objects().size();
        const double apart = std::hypot(WorldOf(*group[1], 0).first - WorldOf(*group[0], 0).first,
                                        WorldOf(*group[1], 0).second - WorldOf(*group[0], 0).second);
        ResetDragState(drag);
        drag.bPasteActive = paste;
        drag.DragObjects = group;
        drag.ptDragAnchor = {2000, 1250};  // the first stub's point
        MoveTo({1003, 52});
        ASSERT_TRUE(drag.bSnapped);
        ASSERT_EQ(drag.SnapDragged.object, group[0]);
        ASSERT_EQ(drag.dSnapAngle, 270);
        const std::vector<GhostSymbol> ghost = drag.ghost.symbols;

        DropAt({1003, 52});
        std::vector<const CCadObject*> dropped;
        for (std::size_t i = paste ? before : before - 2; i < before + (paste ? 2 : 0); ++i)
            dropped.push_back(doc.Objects()[i].get());
        ASSERT_EQ(dropped.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(dropped[i]->m_dX, ghost[i].x, 1.0);
            EXPECT_NEAR(dropped[i]->m_dY, ghost[i].y, 1.0);
            EXPECT_EQ(dropped[i]->m_dAngle, ghost[i].angle);
        }
        const auto [x0, y0] = WorldOf(*dropped[0], 0);
        const auto [x1, y1] = WorldOf(*dropped[1], 0);
        EXPECT_NEAR(x0, 1000 + c.partnerOffset, 1e-9);
        EXPECT_NEAR(y0, 50 + c.partnerOffset, 1e-9);
        EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), apart, 1e-9);
        EXPECT_THAT(SidesOf(doc), testing::Contains(Sides{1, 0, 2, 0})) << "joined to the pipe";
        // Back to the pipe alone for the next round.
        DrawingBuilder::KeepObjects(doc, 1);
        doc.RunEditCycle();
    }
}

// Texts move by whole units; an info box by the pixels moved over the zoom,
// truncated toward zero, and its object stays.
TEST_F(DropPlacementTest, TextsAndInfoBoxesMove)
{
    DrawingBuilder::AppendText(doc);
    CTextObject& text = *doc.Texts().back();
    text.m_dX = 300.5;
    text.m_dY = 200;
    drag.DragTexts = {&text};
    drag.ptDragAnchor = {300, 200};
    DropAt({700, 150});
    EXPECT_EQ(text.m_dX, 700.5);
    EXPECT_EQ(text.m_dY, 150);

    CCadObject& pipe = Place(doc, AddLibrary(101, 1000, 100), 10, 20);
    ResetDragState(drag);
    drag.pDragInfoBox = CInfoBoxPosition({80, 80, 120, 120}, &pipe);
    drag.ptDragAnchor = {100, 100};
    DropAt({145, 62}, {0.3, 500, 500});
    EXPECT_EQ(pipe.m_dInfoBoxOffsetX, -200 + 150);
    EXPECT_EQ(pipe.m_dInfoBoxOffsetY, -200 - 126);
    EXPECT_EQ(pipe.m_dX, 10);
    EXPECT_EQ(pipe.m_dY, 20);
}

} // namespace
