// The drawing document's entry point: the selection rules and their hints,
// and the item changes with the cycle each one runs.

#include "DocumentFixtures.h"

#include <gmock/gmock.h>

#include <functional>
#include <type_traits>
#include <utility>

using namespace document_fixtures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Code outside the document reads its items, selections, undo stack and
// centre point and cannot write them: each check names a field that must
// stay out of reach (a requires-expression is false for a private member).
template <class Doc> concept ObjectsReachable = requires(Doc d) { d.m_Objects; };
template <class Doc> concept TextsReachable = requires(Doc d) { d.m_Texts; };
template <class Doc> concept DimensionsReachable = requires(Doc d) { d.m_Dimensions; };
template <class Doc> concept ConnectionsReachable = requires(Doc d) { d.m_Connections; };
template <class Doc> concept GraphicItemsReachable = requires(Doc d) { d.m_GfxObjects; };
template <class Doc> concept SelectionsReachable =
    requires(Doc d) { d.m_SelectedObjects; } || requires(Doc d) { d.m_SelectedTexts; } ||
    requires(Doc d) { d.m_SelectedConnections; } || requires(Doc d) { d.m_pSelectedDimension; };
template <class Doc> concept NewConnectionsReachable = requires(Doc d) { d.m_NewConnections; };
template <class Doc> concept UndoStackReachable = requires(Doc d) { d.m_Undo; };
template <class Doc> concept CentreReachable = requires(Doc d) { d.m_ptCenter; };
static_assert(!ObjectsReachable<CBrenvikCADDoc> && !TextsReachable<CBrenvikCADDoc> &&
              !DimensionsReachable<CBrenvikCADDoc> && !ConnectionsReachable<CBrenvikCADDoc> &&
              !GraphicItemsReachable<CBrenvikCADDoc>);
static_assert(!SelectionsReachable<CBrenvikCADDoc> && !NewConnectionsReachable<CBrenvikCADDoc>);
static_assert(!UndoStackReachable<CBrenvikCADDoc> && !CentreReachable<CBrenvikCADDoc>);
// The accessors hand out the containers read-only.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<CBrenvikCADDoc&>().Objects())>>);
static_assert(
    std::is_const_v<std::remove_reference_t<decltype(std::declval<CBrenvikCADDoc&>().SelectedObjects())>>);

class DocumentEntryPointTest : public DocumentTest {
public:  // the cases' lambdas reach in
    // Two pipes in a row (one connection between them) and two texts.
    void SetUp() override
    {
        DrawingBuilder::SetLoading(doc, false);
        CLibraryObject& pipe = AddLibrary(101, 1000, 100, 10, "Rohr");
        AddBottomPoint(pipe, 0, 0);
        AddBottomPoint(pipe, 1, 1000);
        m_pipe = &pipe;
        Place(doc, pipe, 0, 0);
        Place(doc, pipe, 1000, 0);
        for (int i = 0; i < 2; ++i)
            DrawingBuilder::AppendText(doc);
        doc.RunEditCycle();
        doc.SetModifiedFlag(false);
    }

    CCadObject& Object(std::size_t i) { return *doc.Objects().at(i); }
    CTextObject& Text(std::size_t i) { return *doc.Texts().at(i); }
    CConnectionEntry& Entry() { return *doc.Connections().at(0); }

    CBrenvikCADDoc doc;
    CLibraryObject* m_pipe = nullptr;
};

// A hit of one kind drops the other two kinds; CTRL (add) keeps its own
// kind. A list's choice leaves the texts, which no list shows.
TEST_F(DocumentEntryPointTest, SelectingOneKindDropsTheOthers)
{
    struct Case {
        const char* name;
        std::function<void(DocumentEntryPointTest&)> select;
        std::size_t objects, texts, connections;
    };
    const Case cases[] = {
        {"object", [](auto& t) { t.doc.SelectObject(t.Object(1)); }, 1, 0, 0},
        {"object added", [](auto& t) { t.doc.SelectObject(t.Object(1), true); }, 2, 0, 0},
        {"text", [](auto& t) { t.doc.SelectText(t.Text(1)); }, 0, 1, 0},
        {"text added", [](auto& t) { t.doc.SelectText(t.Text(1), true); }, 0, 2, 0},
        {"connection", [](auto& t) { t.doc.SelectConnection(t.Entry()); }, 0, 0, 1},
        {"listed objects", [](auto& t) { t.doc.SelectListed({&t.Object(0), &t.Object(1)}, {}); }, 2, 1, 0},
        {"listed connection", [](auto& t) { t.doc.SelectListed({}, {&t.Entry()}); }, 0, 1, 1},
        {"cleared", [](auto& t) { t.doc.ClearSelection(); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A selection no rule of the view makes: every kind at once.
        doc.ClearSelection();
        DrawingBuilder::Select(doc, Object(0));
        DrawingBuilder::Select(doc, Text(0));
        DrawingBuilder::Select(doc, Entry());
        c.select(*this);
        EXPECT_EQ(doc.SelectedObjects().size(), c.objects);
        EXPECT_EQ(doc.SelectedTexts().size(), c.texts);
        EXPECT_EQ(doc.SelectedConnections().size(), c.connections);
    }
    EXPECT_FALSE(doc.IsModified()) << "the selection is not saved";
}

// Hint 4 reaches every listener but the sender, then hint 1 reaches all:
// the sender has already shown the change, the others follow it.
TEST_F(DocumentEntryPointTest, SelectionChangedSendsFourThenOne)
{
    RecordingView sender(doc);
    RecordingView other(doc);
    doc.SelectObject(Object(0));
    EXPECT_THAT(other.log, IsEmpty()) << "no hint before the change is complete";
    doc.SelectionChanged(&sender);
    EXPECT_THAT(sender.log, ElementsAre("1"));
    EXPECT_THAT(other.log, ElementsAre("4", "1"));
}

// Each change runs the cycle it needs, once: geometry with the derivation,
// texts without it, dimensions with a repaint only. Each can be undone.
TEST_F(DocumentEntryPointTest, EveryItemChangeRunsItsCycle)
{
    const std::vector<std::string> editCycle{"3", "connections", "1"};
    struct Case {
        const char* name;
        std::function<void(DocumentEntryPointTest&)> change;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"add object",
         [](auto& t) {
             auto object = std::make_unique<CCadObject>();
             symbol_fixtures::Place(*object, t.m_pipe, 2000, 0);
             const CCadObject& added = t.doc.AddObject(std::move(object));
             EXPECT_EQ(&added, t.doc.Objects().back().get());
         },
         editCycle},
        {"move objects", [](auto& t) { t.doc.MoveObjects({{&t.Object(1), 5, 6, 90}}); }, editCycle},
        {"add moved copies", [](auto& t) { t.doc.AddMovedCopies({{&t.Object(1), 5, 6, 90}}); }, editCycle},
        {"move texts", [](auto& t) { t.doc.MoveTexts({&t.Text(0), &t.Text(1)}, 5, 6); }, editCycle},
        {"move info box", [](auto& t) { t.doc.MoveInfoBox(t.Object(0), 5, 6); }, editCycle},
        {"delete selection", [](auto& t) { t.doc.DeleteSelection(); }, editCycle},
        {"change text", [](auto& t) { t.doc.ChangeText(t.Text(0), "Schacht", 80); }, {"3"}},
        {"add dimension", [](auto& t) { t.doc.AddDimension(CDimensionEntry{0, 0, 1000, 0, 500, -200}); }, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SetModifiedFlag(false);
        const int undoIndex = doc.UndoIndex();
        RecordingView view(doc);
        c.change(*this);
        EXPECT_EQ(view.log, c.log);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.UndoIndex(), undoIndex + 1);
    }
}

TEST_F(DocumentEntryPointTest, MovesAddToPositionAndAngle)
{
    const double x = Object(1).m_dX, y = Object(1).m_dY;
    doc.MoveObjects({{&Object(1), 0.25, -0.5, 90}});
    EXPECT_EQ(Object(1).m_dX, x + 0.25);
    EXPECT_EQ(Object(1).m_dY, y - 0.5);
    EXPECT_EQ(Object(1).m_dAngle, 90);

    // A paste's drop: the source (a clipboard object) stays as it is.
    CCadObject source;
    source.CopyFrom(Object(0));
    source.m_strComment = "Vorlage";
    doc.AddMovedCopies({{&source, 10, 20, 180}, {&source, 30, 40, 0}});
    ASSERT_EQ(doc.Objects().size(), 4u);
    EXPECT_EQ(source.m_dX, Object(0).m_dX);
    EXPECT_EQ(source.m_dAngle, 0);
    EXPECT_EQ(Object(2).m_dX, source.m_dX + 10);
    EXPECT_EQ(Object(2).m_dAngle, 180);
    EXPECT_EQ(Object(3).m_dY, source.m_dY + 40);
    EXPECT_EQ(Object(3).m_strComment, "Vorlage");
}

// The selected dimension is the document's: it goes when it is deleted and
// when the items are replaced (undo).
TEST_F(DocumentEntryPointTest, TheSelectedDimensionGoesWithItsItem)
{
    CDimensionEntry& first = doc.AddDimension(CDimensionEntry{0, 0, 1000, 0, 500, -200});
    EXPECT_EQ(doc.SelectedDimension(), &first);
    doc.SelectDimension(nullptr);
    EXPECT_FALSE(doc.DeleteSelectedDimension()) << "nothing selected";
    EXPECT_EQ(doc.Dimensions().size(), 1u);

    RecordingView view(doc);
    doc.SelectDimension(&first);
    EXPECT_TRUE(doc.DeleteSelectedDimension());
    EXPECT_THAT(doc.Dimensions(), IsEmpty());
    EXPECT_EQ(doc.SelectedDimension(), nullptr);
    EXPECT_THAT(view.log, ElementsAre("replacing", "1"));

    doc.OnEditUndo();
    ASSERT_EQ(doc.Dimensions().size(), 1u);
    doc.SelectDimension(doc.Dimensions()[0].get());
    doc.OnEditUndo();
    EXPECT_EQ(doc.SelectedDimension(), nullptr) << "the items it named are gone";
}

} // namespace
