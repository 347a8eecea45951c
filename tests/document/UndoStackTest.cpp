// The drawing's undo steps: every undo and redo brings back the drawing as
// it was saved when that state was current, after random edits of a sample
// and of a 2,000-piece grid; a step keeps what its edit changed, not the
// whole drawing.

#include "DocumentFixtures.h"
#include "SampleGrid.h"

#include <malloc.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

using namespace document_fixtures;

namespace {

const std::string kSamples = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/";

using UndoStackTest = DemoCatalogueTest;

// Edits a drawing at random through the document's commands, as a planner
// would, and keeps the saved drawing of every undo state.
class RandomEditor {
public:
    RandomEditor(CBrenvikCADDoc& doc, unsigned seed) : m_doc(doc), m_random(seed), m_first(doc.UndoIndex())
    {
        Record();
    }

    void Edit()
    {
        using Edit = void (RandomEditor::*)();
        static constexpr Edit kEdits[] = {&RandomEditor::Move,           &RandomEditor::Paste,
                                          &RandomEditor::Delete,         &RandomEditor::ChangeProperties,
                                          &RandomEditor::ChangeConnection, &RandomEditor::Rotate,
                                          &RandomEditor::Mirror,         &RandomEditor::EditTexts,
                                          &RandomEditor::AddDimension};
        (this->*kEdits[Below(std::size(kEdits))])();
        Record();
    }

    // Some undos, then some redos, each checked against the saved drawing
    // of the state it went to.
    void UndoAndRedo()
    {
        for (std::size_t undos = Below(4); undos > 0 && m_doc.UndoIndex() > m_first; --undos) {
            m_doc.OnEditUndo();
            Check("undo");
        }
        for (std::size_t redos = Below(3); redos > 0 && m_doc.CanRedo(); --redos) {
            m_doc.OnEditRedo();
            Check("redo");
        }
    }

private:
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }
    double Offset() { return static_cast<double>(Below(41)) * 50.0 - 1000.0; }

    CCadObject* AnyObject()
    {
        return m_doc.Objects().empty() ? nullptr : m_doc.Objects()[Below(m_doc.Objects().size())].get();
    }

    std::vector<CBrenvikCADDoc::ObjectMove> SomeMoves()
    {
        std::vector<CBrenvikCADDoc::ObjectMove> moves;
        for (std::size_t n = 1 + Below(3); n > 0 && !m_doc.Objects().empty(); --n)
            moves.push_back({AnyObject(), Offset(), Offset(), Below(4) == 0 ? 90.0 : 0.0});
        return moves;
    }

    void Move() { m_doc.MoveObjects(SomeMoves()); }
    void Paste() { m_doc.AddMovedCopies(SomeMoves()); }

    void Delete()
    {
        m_doc.ClearSelection();
        for (std::size_t n = Below(3); n > 0 && !m_doc.Objects().empty(); --n)
            m_doc.SelectObject(*AnyObject(), true);
        if (!m_doc.Texts().empty() && Below(2) == 0)
            m_doc.SelectText(*m_doc.Texts()[Below(m_doc.Texts().size())], true);
        m_doc.DeleteSelection();
    }

    // One line dropped, one line counted anew, or a line of the library
    // object added; comment and info box changed alike.
    AdditionalObjectList ChangedAccessories(AdditionalObjectList accessories, const CLibraryObject* library)
    {
        switch (Below(3)) {
        case 0:
            if (!accessories.empty())
                accessories.erase(accessories.begin() + static_cast<std::ptrdiff_t>(Below(accessories.size())));
            break;
        case 1:
            if (!accessories.empty())
                accessories[Below(accessories.size())].m_nCount += 1;
            break;
        default:
            if (library && !library->m_Accessories.empty())
                accessories.push_back(library->m_Accessories[Below(library->m_Accessories.size())]);
            break;
        }
        return accessories;
    }

    void ChangeProperties()
    {
        CCadObject* object = AnyObject();
        if (!object) {
            m_doc.RunShortEditCycle();
            return;
        }
        // The info box changes behind the snapshot's back, as the view's
        // command does (no undo step of its own).
        m_doc.ClearSelection();
        m_doc.SelectObject(*object);
        m_doc.ShowSelectedInfoBoxes(Below(2) == 0);
        m_doc.ChangeObjectProperties(*object, "Kommentar " + std::to_string(Below(5)),
                                     ChangedAccessories(object->m_Accessories, object->GetLibraryObject()));
    }

    void ChangeConnection()
    {
        if (m_doc.Connections().empty() || m_doc.Objects().empty()) {
            m_doc.RunShortEditCycle();
            return;
        }
        CConnectionEntry& entry = *m_doc.Connections()[Below(m_doc.Connections().size())];
        const CLibraryObject* library = AnyObject()->GetLibraryObject();
        m_doc.ChangeConnectionAccessories(entry, ChangedAccessories(entry.m_Accessories, library));
    }

    // One item, so that each undo step is a state this editor saw.
    void Rotate()
    {
        m_doc.ClearSelection();
        if (!m_doc.Texts().empty() && Below(3) == 0)
            m_doc.SelectText(*m_doc.Texts()[Below(m_doc.Texts().size())]);
        else if (CCadObject* object = AnyObject())
            m_doc.SelectObject(*object);
        else
            return m_doc.RunEditCycle();
        m_doc.TurnSelection(Below(2) == 0 ? 90.0 : -45.0);
    }

    void Mirror()
    {
        if (CCadObject* object = AnyObject())
            m_doc.MirrorObject(*object, Below(2) == 0 ? CBrenvikCADDoc::MirrorAxis::Horizontal
                                                      : CBrenvikCADDoc::MirrorAxis::Vertical);
        else
            m_doc.RunEditCycle();
    }

    // A new text (no undo step of its own), then one text changed or moved.
    void EditTexts()
    {
        if (Below(2) == 0) {
            auto text = std::make_unique<CTextObject>();
            text->m_dX = Offset();
            text->m_dY = Offset();
            m_doc.AddText(std::move(text));
        }
        if (m_doc.Texts().empty())
            return m_doc.RunShortEditCycle();
        CTextObject& text = *m_doc.Texts()[Below(m_doc.Texts().size())];
        if (Below(2) == 0)
            m_doc.ChangeText(text, "Text " + std::to_string(Below(9)), 50.0 + static_cast<double>(Below(5)) * 10.0);
        else
            m_doc.MoveTexts({&text}, Offset(), Offset());
    }

    void AddDimension()
    {
        CDimensionEntry dimension;
        dimension.m_dX1 = Offset();
        dimension.m_dY1 = Offset();
        dimension.m_dX2 = Offset();
        dimension.m_dY2 = Offset();
        dimension.m_dX3 = Offset();
        dimension.m_dY3 = Offset();
        m_doc.AddDimension(dimension);
        if (Below(2) == 0) {
            Record();
            m_doc.DeleteSelectedDimension();
        }
    }

    void Record()
    {
        ASSERT_GE(m_doc.UndoIndex(), 0);
        m_saved.resize(static_cast<std::size_t>(m_doc.UndoIndex()));
        m_saved.push_back(DrawingBytes(m_doc));
    }

    void Check(const char* step)
    {
        const auto index = static_cast<std::size_t>(m_doc.UndoIndex());
        ASSERT_LT(index, m_saved.size());
        EXPECT_TRUE(DrawingBytes(m_doc) == m_saved[index]) << step << " to state " << index;
    }

    CBrenvikCADDoc& m_doc;
    std::mt19937 m_random;
    const int m_first;  // the state the editor found
    // The saved drawing of each undo state, by undo index.
    std::vector<std::vector<uint8_t>> m_saved;
};

TEST_F(UndoStackTest, UndoAndRedoBringBackTheSavedDrawingOfEachState)
{
    struct Case {
        const char* drawing;
        std::function<void(CBrenvikCADDoc&)> open;
        unsigned seed;
        int edits;
    };
    const auto sample = [](const char* name) {
        return [name](CBrenvikCADDoc& doc) { ASSERT_TRUE(doc.OnOpenDocument(kSamples + name)); };
    };
    const auto grid = [](CBrenvikCADDoc& doc) { sample_grid::Build(doc, kSamples + "Wasserleitung.bv2", 2000); };
    const Case cases[] = {
        {"Wasserleitung", sample("Wasserleitung.bv2"), 1, 60},
        {"Wasserleitung", sample("Wasserleitung.bv2"), 2, 60},
        {"Gas-Hausanschluss", sample("Gas-Hausanschluss.bv2"), 3, 60},
        {"Abwasserkanal", sample("Abwasserkanal.bv2"), 4, 60},
        {"grid of 2,000", grid, 5, 25},
        {"grid of 2,000", grid, 6, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drawing) + ", seed " + std::to_string(c.seed));
        CBrenvikCADDoc doc;
        // Hint 3 re-origins the drawing, as the view does.
        RecordingView view(doc);
        c.open(doc);
        DrawingBuilder::SetLoading(doc, false);
        RandomEditor editor(doc, c.seed);
        for (int i = 0; i < c.edits && !HasFatalFailure(); ++i) {
            editor.Edit();
            editor.UndoAndRedo();
        }
    }
}

// A number is kept to the bit: the saved file tells -0 from 0.
TEST_F(UndoStackTest, UndoTellsMinusZeroFromZero)
{
    CBrenvikCADDoc doc;
    DrawingBuilder::SetLoading(doc, false);
    CCadObject& object = DrawingBuilder::AppendObject(doc);
    CTextObject& text = DrawingBuilder::AppendText(doc);
    object.m_dX = -0.0;
    text.m_dAngle = -0.0;
    doc.PushUndoState();
    doc.Objects()[0]->m_dX = 0.0;
    doc.Texts()[0]->m_dAngle = 0.0;
    doc.PushUndoState();

    doc.OnEditUndo();
    EXPECT_TRUE(std::signbit(doc.Objects()[0]->m_dX));
    EXPECT_TRUE(std::signbit(doc.Texts()[0]->m_dAngle));
    doc.OnEditRedo();
    EXPECT_FALSE(std::signbit(doc.Objects()[0]->m_dX));
    EXPECT_FALSE(std::signbit(doc.Texts()[0]->m_dAngle));
}

#if !defined(__SANITIZE_ADDRESS__)
// Bytes the program holds on the heap, as malloc counts them.
long long HeapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
#endif

// A whole copy of the grid would hold about 800 kB.
TEST_F(UndoStackTest, AnUndoStepHoldsWhatItsEditChanged)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator is not malloc's";
#else
    CBrenvikCADDoc doc;
    sample_grid::Build(doc, kSamples + "Wasserleitung.bv2", 2000);
    DrawingBuilder::SetLoading(doc, false);
    const auto moveOne = [&doc](std::size_t piece) {
        doc.MoveObjects({{doc.Objects()[piece].get(), 600, 0, 0}});
    };
    moveOne(1000);  // the derivation's working memory grows once
    const long long before = HeapBytes();
    moveOne(1000);
    moveOne(300);
    moveOne(1700);
    EXPECT_LT((HeapBytes() - before) / 3, 32 * 1024);
    // Every step still undoes.
    const std::vector<uint8_t> moved = DrawingBytes(doc);
    for (int i = 0; i < 4; ++i)
        doc.OnEditUndo();
    for (int i = 0; i < 4; ++i)
        doc.OnEditRedo();
    EXPECT_TRUE(DrawingBytes(doc) == moved);
#endif
}

} // namespace
