// The release in the drawing view: a quick click changes nothing, a drag is
// dropped and ended, pastes repeat from one clipboard, and the user's
// AutoOpenProperties option opens the properties of what was placed once
// the drag is over.

#include "ViewFakes.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "platform/NumberFormat.h"
#include "support/ProgramOptions.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace document_fixtures;
using namespace view_fakes;
using platform::Point;
using platform::SaturatingToInt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ViewDropTest : public DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        const PipeAndStub articles = AddPipeAndStub();
        m_pipe = &articles.pipe;
        m_stub = &articles.stub;
        Show({2000, 1500});
        g_bOptionsLoaded = false;
    }
    void TearDown() override
    {
        g_bOptionsLoaded = false;
        g_bAutoOpenProperties = false;
        DocumentTest::TearDown();
    }

    void SetAutoOpen(const char* value)
    {
        std::ofstream(GetUserIniPath(), std::ios::binary) << "[Options]\nAutoOpenProperties=" << value << "\n";
    }
    // A drag of the kind the caller set up, moved to a point and released.
    void DragTo(Point client)
    {
        drag.bDragActive = true;
        view.OnMouseMove(client);
        view.OnLeftUp(client);
    }
    bool PropertiesOpened() const
    {
        return std::count(log.begin(), log.end(), "command 32795") == 1 && log.back() == "command 32795";
    }

    CLibraryObject* m_pipe = nullptr;
    CLibraryObject* m_stub = nullptr;
};

// A press on a selected object released before the delay: the timer is
// stopped and the drawing is as it was, with no undo state.
TEST_F(ViewDropTest, AQuickPressAndReleaseChangesNothing)
{
    CCadObject& pipe = Place(doc, *m_pipe, 100, 100);
    view.OnLeftDown({200, 150}, false, false);
    ASSERT_TRUE(drag.bDragPending);
    log.clear();
    view.OnLeftUp({200, 150});
    EXPECT_THAT(log, ElementsAre("stop timer 100"));
    EXPECT_FALSE(drag.bDragPending);
    EXPECT_TRUE(drag.DragObjects.empty());
    EXPECT_EQ(pipe.m_dX, 100);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.SnapshotCount(), 0u);
}

// A press in the catalogue list hands the view an article to drag: what the
// view was about ends (a pending press stops its timer and drags nothing),
// and the release places the article.
TEST_F(ViewDropTest, AnArticleDragFromTheCatalogueEndsAPendingPressAndDrops)
{
    Place(doc, *m_pipe, 100, 100);
    view.OnLeftDown({200, 150}, false, false);
    ASSERT_TRUE(drag.bDragPending);
    log.clear();
    view.BeginArticleDrag(m_stub);
    EXPECT_THAT(log, ElementsAre("stop timer 100"));
    EXPECT_TRUE(view.IsDragActive());
    EXPECT_FALSE(drag.bDragPending);
    EXPECT_TRUE(drag.DragObjects.empty());
    EXPECT_EQ(drag.pDragLibraryObject, m_stub);

    view.OnMouseMove({900, 700});
    view.OnLeftUp({900, 700});
    ASSERT_EQ(doc.Objects().size(), 2u);
    EXPECT_EQ(doc.Objects().back()->m_pLibraryObject, m_stub);
    EXPECT_FALSE(view.IsDragActive());
}

// Where a dragged article lands is decided at the release: a last move
// elsewhere (or none, when the window system merged it away) neither
// carries its snap into the drop nor keeps the release's snap from it.
TEST_F(ViewDropTest, TheReleasePointDecidesTheSnap)
{
    Place(doc, *m_pipe, 0, 0);
    const CCadObjectConnectionPoint& stubPoint = m_stub->m_ConnectionPoints[0];
    // Pixels from the pointer that puts the stub's point on the pipe's.
    struct Case {
        Point moved;
        Point released;
        bool snapped;
    };
    for (const Case& c : {Case{{400, 300}, {4, 0}, true}, Case{{4, 0}, {400, 300}, false}}) {
        SCOPED_TRACE(c.snapped);
        // Each drop moves the drawing to its margin: the pointer is found again.
        const ViewCoords coords = view.Coords();
        const double pipeX = doc.Objects()[0]->m_dX;
        const double pipeY = doc.Objects()[0]->m_dY;
        double px = 0, py = 0;
        m_pipe->m_ConnectionPoints[0].GetWorldPosition(px, py, *doc.Objects()[0]);
        const Point atPoint{SaturatingToInt(coords.ClientX(px - stubPoint.m_dX + m_stub->m_dWidth / 2)),
                            SaturatingToInt(coords.ClientY(py - stubPoint.m_dY + m_stub->m_dHeight / 2))};
        const Point released{atPoint.x + c.released.x, atPoint.y + c.released.y};
        ResetDragState(drag);
        drag.pDragLibraryObject = m_stub;
        drag.bDragActive = true;
        view.OnMouseMove({atPoint.x + c.moved.x, atPoint.y + c.moved.y});
        view.OnLeftUp(released);

        ASSERT_EQ(doc.Objects().size(), 2u);
        // The drop moved the drawing to its margin again: positions relative to the pipe.
        const CCadObject& pipe = *doc.Objects()[0];
        const CCadObject& stub = *doc.Objects()[1];
        if (c.snapped) {
            double sx = 0, sy = 0, joinedX = 0, joinedY = 0;
            stubPoint.GetWorldPosition(sx, sy, stub);
            m_pipe->m_ConnectionPoints[0].GetWorldPosition(joinedX, joinedY, pipe);
            EXPECT_EQ(stub.m_dAngle, 270.0);
            EXPECT_NEAR(sx, joinedX, 1e-6);
            EXPECT_NEAR(sy, joinedY, 1e-6);
        } else {
            const Point m = coords.ClientToDrawing(released);
            EXPECT_EQ(stub.m_dAngle, 0.0);
            EXPECT_EQ(stub.m_dX - pipe.m_dX, m.x - m_stub->m_dWidth / 2 - pipeX);
            EXPECT_EQ(stub.m_dY - pipe.m_dY, m.y - m_stub->m_dHeight / 2 - pipeY);
        }
        doc.ClearSelection();
        doc.SelectObject(*doc.Objects()[1]);
        doc.DeleteSelection();
    }
}

// The paste command fills the drag state with the clipboard's objects and
// moves the ghost; each release appends copies, and the clipboard can be
// pasted again.
TEST_F(ViewDropTest, OneClipboardPastesTwice)
{
    std::vector<std::unique_ptr<CCadObject>> clipboard;
    for (const double x : {0.0, 1500.0}) {
        clipboard.push_back(std::make_unique<CCadObject>());
        symbol_fixtures::Place(*clipboard.back(), m_pipe, x, 500);
    }
    for (int paste = 1; paste <= 2; ++paste) {
        SCOPED_TRACE(paste);
        ResetDragState(drag);
        drag.bPasteActive = true;
        drag.DragObjects = {clipboard[0].get(), clipboard[1].get()};
        drag.ptDragAnchor = {1250, 550};
        DragTo({300 * paste, 900});
        EXPECT_FALSE(drag.bDragActive);
        EXPECT_FALSE(drag.bPasteActive);
        ASSERT_EQ(doc.Objects().size(), 2u * paste);
        EXPECT_EQ(doc.SnapshotCount(), static_cast<std::size_t>(paste));
    }
    for (const auto& object : doc.Objects()) {
        EXPECT_NE(object.get(), clipboard[0].get());
        EXPECT_NE(object.get(), clipboard[1].get());
    }
    EXPECT_EQ(doc.Objects()[1]->m_dX - doc.Objects()[0]->m_dX, 1500) << "a pasted group keeps its shape";
    EXPECT_EQ(clipboard[0]->m_dX, 0);
    EXPECT_EQ(clipboard[1]->m_dY, 500);
}

// With the option set (to 1 exactly), the new article is selected alone
// and its properties open after the drag has ended; the option is read
// once per run.
TEST_F(ViewDropTest, AutoOpenPropertiesSelectsTheNewObject)
{
    struct Case {
        const char* value;
        bool opens;
    };
    for (const Case& c : {Case{"1", true}, Case{"2", false}, Case{"", false}}) {
        SCOPED_TRACE(c.value);
        g_bOptionsLoaded = false;
        SetAutoOpen(c.value);
        DrawingBuilder::AppendText(doc);
        DrawingBuilder::UnselectObjects(doc);
        DrawingBuilder::UnselectTexts(doc);
        DrawingBuilder::Select(doc, *doc.Texts().back());
        log.clear();
        ResetDragState(drag);
        drag.pDragLibraryObject = m_pipe;
        DragTo({900, 700});
        EXPECT_EQ(PropertiesOpened(), c.opens);
        if (c.opens) {
            EXPECT_THAT(doc.SelectedObjects(), ElementsAre(doc.Objects().back().get()));
            EXPECT_THAT(doc.SelectedTexts(), IsEmpty());
        } else {
            EXPECT_THAT(doc.SelectedObjects(), IsEmpty());
            EXPECT_EQ(doc.SelectedTexts().size(), 1u);
        }
    }
    SetAutoOpen("1");
    log.clear();
    ResetDragState(drag);
    drag.pDragLibraryObject = m_pipe;
    DragTo({900, 700});
    EXPECT_FALSE(PropertiesOpened()) << "the options were read already";
}

// A snapped move that makes exactly one new connection opens that
// connection's properties; an unsnapped move opens nothing.
TEST_F(ViewDropTest, AutoOpenPropertiesSelectsTheOneNewConnection)
{
    SetAutoOpen("1");
    Place(doc, *m_pipe, 0, 0);
    CCadObject& stub = Place(doc, *m_stub, 2000, 1000);
    doc.RebuildConnections();  // two open ends

    drag.DragObjects = {&stub};
    drag.ptDragAnchor = {2000, 1050};
    DragTo({1500, 400});
    EXPECT_FALSE(PropertiesOpened()) << "not snapped";

    // The drop re-origined the drawing and the scroll positions with it.
    const ViewCoords coords = view.Coords();
    double x = 0, y = 0;
    m_pipe->m_ConnectionPoints[0].GetWorldPosition(x, y, *doc.Objects()[0]);
    double sx = 0, sy = 0;
    m_stub->m_ConnectionPoints[0].GetWorldPosition(sx, sy, stub);
    log.clear();
    ResetDragState(drag);
    drag.DragObjects = {&stub};
    drag.ptDragAnchor = {static_cast<int32_t>(sx), static_cast<int32_t>(sy)};
    DragTo({static_cast<int32_t>(x) + 3 - coords.hsp, static_cast<int32_t>(y) + 2 - coords.vsp});
    ASSERT_THAT(SidesOf(doc), ElementsAre(Sides{1, 0, 2, 0}));
    EXPECT_TRUE(PropertiesOpened());
    EXPECT_THAT(doc.SelectedConnections(), ElementsAre(doc.Connections()[0].get()));
    EXPECT_THAT(doc.SelectedObjects(), IsEmpty());
}

} // namespace
