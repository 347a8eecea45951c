// The pane dialogs in a real window: their resources load, anchored controls
// follow the pane's size (also below the template's size), the list dialogs
// rebuild their rows for the hints that change the drawing only, and the
// list selection and the document's selection follow each other.

#include "panes/CPaneDlgPieces.h"

#include "document/CBrenvikCADDoc.h"
#include "tests/common/DrawingBuilder.h"
#include "document/DocumentHints.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/app.h>
#include <wx/log.h>

#include <memory>
#include <vector>

namespace {

constexpr unsigned kProperties = 4242;  // the double-click command

// A drawing and a frame with one pane panel; the frame goes first, with the
// dialogs that point at the drawing.
class PaneTest : public testing::Test {
protected:
    PaneTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(800, 600));
        // Not the frame's only child, which the frame would size itself.
        m_pane = new wxPanel(new wxPanel(m_frame));
        m_frame->Show();
    }
    ~PaneTest() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void ResizePane(int width, int height)
    {
        m_pane->SetSize(width, height);
        wxYield();
    }

    CBrenvikCADDoc doc;
    wxFrame* m_frame;
    wxPanel* m_pane;
};

// A pane dialog with one control that stretches with the pane and an anchor
// that names no control.
class AnchoredDialog final : public CPaneDlgBase {
public:
    AnchoredDialog() : CPaneDlgBase("328") {}
    wxWindow* control = nullptr;

private:
    void OnInitDialog() override
    {
        control = new wxPanel(this, 9000, wxPoint(10, 10), wxSize(100, 30));
        AddAnchor(4711, 0, 0, 100, 100);
        AddAnchor(9000, 0, 50, 100, 50);
    }
};

TEST_F(PaneTest, EveryPaneResourceLoadsAndAMissingOneLeavesThePaneEmpty)
{
    auto* parts = new CPaneDlgParts(doc, kProperties);
    EXPECT_TRUE(parts->Create(m_pane));
    auto* connections = new CPaneDlgConnections(doc, kProperties);
    EXPECT_TRUE(connections->Create(m_pane));

    class Missing final : public CPaneDlgBase {
    public:
        Missing() : CPaneDlgBase("no such pane") {}
    };
    wxLogNull quiet;
    auto missing = std::make_unique<Missing>();
    EXPECT_FALSE(missing->Create(m_pane));
    EXPECT_EQ(m_pane->GetChildren().GetCount(), 2u);
}

TEST_F(PaneTest, AnchoredControlsFollowThePaneAndShrinkBelowTheTemplate)
{
    auto* dialog = new AnchoredDialog;
    ASSERT_TRUE(dialog->Create(m_pane));
    const wxSize initial = dialog->ConvertDialogToPixels(wxSize(159, 65));  // the template's size

    ResizePane(600, 400);
    EXPECT_EQ(dialog->GetSize(), wxSize(600, 400)) << "the dialog fills its pane";
    const wxRect a = dialog->control->GetRect();
    EXPECT_EQ(a.width, 100 + 600 - initial.x);
    EXPECT_EQ(a.y, 10 + static_cast<int>((400 - initial.y) * 0.5));

    ResizePane(700, 500);
    ResizePane(600, 400);
    EXPECT_EQ(dialog->control->GetRect(), a) << "no rounding accumulates";

    // Smaller than the template: the control shrinks and moves up.
    ResizePane(initial.x - 40, initial.y - 20);
    EXPECT_EQ(dialog->GetSize(), wxSize(initial.x - 40, initial.y - 20));
    EXPECT_EQ(dialog->control->GetRect(), wxRect(10, 0, 60, 20));

    ResizePane(10, 10);
    EXPECT_EQ(dialog->control->GetSize(), wxSize(0, 0)) << "never a negative size";
}

CCadObject& AddObject(CBrenvikCADDoc& doc)
{
    DrawingBuilder::AppendObject(doc);
    return *doc.Objects().back();
}

std::vector<const CPieceEntry*> RowPointers(const CPaneDlgPieces& dialog)
{
    std::vector<const CPieceEntry*> rows;
    for (const auto& row : dialog.Rows())
        rows.push_back(row.get());
    return rows;
}

TEST_F(PaneTest, OnlyTheHintsOfChangesRebuildTheRows)
{
    AddObject(doc);
    auto* parts = new CPaneDlgParts(doc, kProperties);
    ASSERT_TRUE(parts->Create(m_pane));
    auto* connections = new CPaneDlgConnections(doc, kProperties);
    ASSERT_TRUE(connections->Create(m_pane));

    parts->UpdateContent(nullptr, kHintEverything);
    ASSERT_EQ(parts->Rows().size(), 1u);
    for (const int32_t hint : {kHintRedraw, kHintGeometry}) {
        AddObject(doc);
        const std::size_t count = doc.Objects().size();
        parts->UpdateContent(nullptr, kHintSelection);
        parts->UpdateContent(nullptr, kHintZoom);
        EXPECT_EQ(parts->Rows().size(), count - 1) << "hints 2 and 4 keep the rows";
        parts->UpdateContent(nullptr, hint);
        EXPECT_EQ(parts->Rows().size(), count) << hint;
    }
    const auto kept = RowPointers(*parts);
    parts->UpdateContent(nullptr, kHintSelection);
    EXPECT_EQ(RowPointers(*parts), kept);
    ASSERT_EQ(parts->List().GetRowCount(), static_cast<int>(kept.size()));
    for (int row = 0; row < parts->List().GetRowCount(); ++row)
        EXPECT_EQ(parts->List().GetRowData(row), kept[static_cast<size_t>(row)]) << "the entries are the rows";

    DrawingBuilder::AppendConnection(doc);
    connections->UpdateContent(nullptr, kHintGeometry);
    ASSERT_EQ(connections->Rows().size(), 1u);
    EXPECT_EQ(connections->Rows()[0]->m_pConnection, doc.Connections()[0].get());
}

// A drawing with object 1 (two accessories), object 2 and one connection in
// both lists, and a view that passes the selection hint to both lists and
// counts it.
class SelectionTest : public PaneTest, private platform::DocumentListener {
protected:
    SelectionTest()
    {
        CCadObject& first = AddObject(doc);
        for (int32_t article : {501, 502}) {
            first.m_Accessories.emplace_back();
            first.m_Accessories.back().m_nArticleId = article;
        }
        AddObject(doc);
        DrawingBuilder::AppendConnection(doc);
        doc.SetPaneVisible(Pane::Parts, true);
        doc.SetPaneVisible(Pane::Connections, true);
        parts = new CPaneDlgParts(doc, kProperties);
        connections = new CPaneDlgConnections(doc, kProperties);
        EXPECT_TRUE(parts->Create(m_pane));
        EXPECT_TRUE(connections->Create(m_pane));
        doc.AddListener(this);
        doc.UpdateAllViews(nullptr, kHintEverything);
        hints.clear();
    }
    ~SelectionTest() override { doc.RemoveListener(this); }

    // As the list's window does on the user's click.
    static void UserClicks(CPaneDlgPieces& dialog, int row)
    {
        if (dialog.List().ClickRow(row, false, false))
            dialog.List().NotifySelectionChanged();
    }
    // As the list's window does on a navigation key.
    static void UserPresses(CPaneDlgPieces& dialog, ccListKey key)
    {
        if (dialog.List().NavigateKey(key, false, 10))
            dialog.List().NotifySelectionChanged();
    }

    CPaneDlgPieces* parts = nullptr;
    CPaneDlgPieces* connections = nullptr;
    int selectionHints = 0;
    std::vector<int32_t> hints;

private:
    void OnUpdate(platform::DocumentListener* sender, int32_t hint) override
    {
        selectionHints += hint == kHintSelection;
        hints.push_back(hint);
        parts->UpdateContent(sender, hint);
        connections->UpdateContent(sender, hint);
    }
};

TEST_F(SelectionTest, AnAccessoryRowSelectsItsObjectAndAllItsRowsOnce)
{
    ASSERT_EQ(parts->List().GetRowCount(), 4);
    UserClicks(*parts, 2);
    EXPECT_EQ(doc.SelectedObjects(), (std::unordered_set<CCadObject*>{doc.Objects()[0].get()}));
    EXPECT_EQ(selectionHints, 1) << "the lists' own selection sends nothing back";
    EXPECT_EQ(parts->List().GetSelectedCount(), 3);
    EXPECT_FALSE(parts->List().IsRowSelected(3));

    UserClicks(*connections, 0);
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_EQ(doc.SelectedConnections(), (std::unordered_set<CConnectionEntry*>{doc.Connections()[0].get()}));
    EXPECT_EQ(parts->List().GetSelectedCount(), 0) << "the other list follows the document";
    EXPECT_EQ(selectionHints, 2);
}

// A click in a list sends hint 4 alone: both lists keep their rows and
// only mirror the new selection.
TEST_F(SelectionTest, AClickSendsTheSelectionHintAlone)
{
    const auto partRows = RowPointers(*parts);
    const auto connectionRows = RowPointers(*connections);
    UserClicks(*parts, 1);
    UserClicks(*connections, 0);
    EXPECT_EQ(hints, (std::vector<int32_t>{kHintSelection, kHintSelection}));
    EXPECT_EQ(RowPointers(*parts), partRows);
    EXPECT_EQ(RowPointers(*connections), connectionRows);
}

// Object 1's three rows are selected together, yet Up and Down move one row
// at a time: mirroring the selection leaves the user's caret where it was.
TEST_F(SelectionTest, UpAndDownWalkThroughAnObjectsAccessoryRows)
{
    ASSERT_EQ(parts->List().GetRowCount(), 4);
    UserClicks(*parts, 3);
    const struct {
        ccListKey key;
        int caret;
        std::size_t object;
        int selectedRows;
    } steps[] = {
        {ccListKey::Up, 2, 0, 3},   {ccListKey::Up, 1, 0, 3},   {ccListKey::Up, 0, 0, 3},
        {ccListKey::Down, 1, 0, 3}, {ccListKey::Down, 2, 0, 3}, {ccListKey::Down, 3, 1, 1},
    };
    for (const auto& step : steps) {
        UserPresses(*parts, step.key);
        EXPECT_EQ(parts->List().GetCaret(), step.caret);
        EXPECT_EQ(doc.SelectedObjects(), (std::unordered_set<CCadObject*>{doc.Objects()[step.object].get()}))
            << "caret " << step.caret;
        EXPECT_EQ(parts->List().GetSelectedCount(), step.selectedRows) << "caret " << step.caret;
    }
}

TEST_F(SelectionTest, WithThePaneFlagClearARowSelectsNothing)
{
    doc.SelectConnection(*doc.Connections()[0]);
    doc.SetPaneVisible(Pane::Parts, false);
    UserClicks(*parts, 3);
    EXPECT_TRUE(doc.SelectedObjects().empty());
    EXPECT_TRUE(doc.SelectedConnections().empty());
    EXPECT_EQ(connections->List().GetSelectedCount(), 0);
}

} // namespace
