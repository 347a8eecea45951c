// The catalogue pane over the demo catalogue in a real window: its start
// state, the filters narrowing the tiles as the filter rules say, the
// category filter following the main group, the drawing's medium, the tile
// previews drawn once and kept, and the tiles' tool tips.

#include "panes/ArticleDragHost.h"
#include "panes/CLibraryListBox.h"
#include "panes/CPaneDlgShapes.h"
#include "panes/PreviewImage.h"

#include "catalog/CCadObjectCategory.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"
#include "tests/dialogs/wx/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// The drawing view as the tile list reaches it: records what the list asks.
class RecordingDrag final : public ArticleDragHost {
public:
    bool viewShown = true;  // a drag needs a view to drop on
    std::vector<std::string> log;

    bool BeginArticleDrag(CLibraryObject& article) override
    {
        log.push_back("begin " + std::to_string(article.m_nId));
        m_active = viewShown;
        return viewShown;
    }
    bool IsDragActive() const override { return m_active; }
    void CancelDrag() override
    {
        log.push_back("cancel");
        m_active = false;
    }

private:
    bool m_active = false;
};

class CataloguePaneTest : public testing::Test {
protected:
    CataloguePaneTest()
    {
        EXPECT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/BrenvikCAD.db"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "catalogue", wxDefaultPosition, wxSize(700, 900));
        m_pane = new wxPanel(new wxPanel(m_frame), wxID_ANY, wxPoint(0, 0), wxSize(600, 800));
        m_dialog = new CPaneDlgShapes(doc, drag);
        EXPECT_TRUE(m_dialog->Create(m_pane));
        m_frame->Show();
        m_dialog->UpdateContent(nullptr, kHintEverything);
        wxYield();
    }
    ~CataloguePaneTest() override
    {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
    }

    wxChoice& Choice(int id) { return *wxDynamicCast(m_dialog->FindWindow(id), wxChoice); }
    wxTextCtrl& Search() { return *wxDynamicCast(m_dialog->FindWindow(IDC_SHAPES_SEARCH), wxTextCtrl); }

    // Chooses the entry labelled `label` as the user does: the choice sends
    // its event.
    void Choose(int id, const wxString& label)
    {
        wxChoice& choice = Choice(id);
        const int index = choice.FindString(label);
        ASSERT_NE(index, wxNOT_FOUND) << label;
        choice.SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(&choice);
        event.SetInt(index);
        choice.GetEventHandler()->ProcessEvent(event);
    }

    std::vector<CLibraryObject*> Tiles() { return m_dialog->List().Items(); }
    std::vector<CLibraryObject*> Expected(const FilterValues& filter, int32_t medium)
    {
        FilterValues withMap = filter;
        SortCategories(g_Categories, "DE", withMap.categoryMaingroups);
        return FilterLibraryObjects(withMap, medium, g_LibraryObjects, "DE");
    }

    CBrenvikCADDoc doc;
    RecordingDrag drag;
    wxFrame* m_frame;
    wxPanel* m_pane;
    CPaneDlgShapes* m_dialog;
};

TEST_F(CataloguePaneTest, StartsWithEveryFilterOpenAndListsWhatSuitsTheMedium)
{
    const wxString all = "[" + ToWx(ccGetLngText("LID_ALL")) + "]";
    EXPECT_EQ(Choice(IDC_SHAPES_SYSTEM).GetStringSelection(), ToWx(ccGetLngText("LID_TXT_ALLSYSTEMS")));
    EXPECT_EQ(Choice(IDC_SHAPES_VIEW).GetStringSelection(), ToWx(ccGetLngText("LID_TXT_VIEW_BOTH")));
    for (const int id : {IDC_SHAPES_DIAMETER, IDC_SHAPES_MAINGROUP, IDC_SHAPES_CATEGORY})
        EXPECT_EQ(Choice(id).GetStringSelection(), all) << id;
    // Every named system, the demo's four, after the all entry.
    EXPECT_EQ(Choice(IDC_SHAPES_SYSTEM).GetCount(), 1 + g_CadSystems.m_Systems.size());
    EXPECT_EQ(Choice(IDC_SHAPES_DIAMETER).GetCount(), 1 + BuildDiameterEntries(g_LibraryObjects).size());

    EXPECT_EQ(doc.m_nMedium, 2);
    const std::vector<CLibraryObject*> water = Expected({}, 2);
    EXPECT_EQ(Tiles(), water);
    EXPECT_LT(water.size(), g_LibraryObjects.size());
    // The string is the order number and the caption.
    const CLibraryObject& first = *water.front();
    EXPECT_EQ(m_dialog->List().ItemText(0), ToWx(first.m_strOrderNumber) + " - " + ToWx(first.m_Captions.at("DE")));

    // The project properties give the drawing another medium (hint 0).
    doc.m_nMedium = 1;
    m_dialog->UpdateContent(nullptr, kHintEverything);
    EXPECT_EQ(Tiles(), Expected({}, 1));
    doc.m_nMedium = 2;
    m_dialog->UpdateContent(nullptr, kHintSelection);
    EXPECT_EQ(Tiles(), Expected({}, 1)) << "only hint 0 refilters";
}

TEST_F(CataloguePaneTest, FiltersNarrowTheTilesAndKeepEachOther)
{
    Choose(IDC_SHAPES_DIAMETER, "DN 110");
    FilterValues filter;
    filter.diameter = 110;
    EXPECT_EQ(Tiles(), Expected(filter, 2));
    EXPECT_FALSE(Tiles().empty());

    // Typed one character at a time; the diameter stays chosen.
    for (const char* typed : {"6", "64", "648 4"}) {
        Search().SetValue(typed);
        filter.search = typed;
        EXPECT_EQ(Tiles(), Expected(filter, 2)) << typed;
        EXPECT_EQ(Choice(IDC_SHAPES_DIAMETER).GetStringSelection(), "DN 110");
    }
    // Case-sensitive: "pe" is not "PE".
    filter.diameter = 0;
    Choose(IDC_SHAPES_DIAMETER, "[" + ToWx(ccGetLngText("LID_ALL")) + "]");
    Search().SetValue("PE");
    filter.search = "PE";
    const std::vector<CLibraryObject*> upper = Expected(filter, 2);
    EXPECT_EQ(Tiles(), upper);
    Search().SetValue("pe");
    filter.search = "pe";
    EXPECT_EQ(Tiles(), Expected(filter, 2));
    EXPECT_NE(Tiles(), upper);
    // A character the code page lacks occurs nowhere.
    Search().SetValue(wxString::FromUTF8("PE\xE2\x82\xAC\xE4\xB8\x80"));
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(CataloguePaneTest, AMainGroupLeavesOnlyItsCategories)
{
    // A category of the first main group, then another main group.
    const CCadObjectCategory* foreign = nullptr;
    for (const auto& category : g_Categories)
        if (category->m_nMaingroupId == 1 && !foreign)
            foreign = category.get();
    ASSERT_NE(foreign, nullptr);
    Choose(IDC_SHAPES_CATEGORY, ToWx(foreign->m_Names.at("DE")));
    FilterValues filter;
    filter.category = foreign->m_nId;
    EXPECT_EQ(Tiles(), Expected(filter, 2));

    wxChoice& groups = Choice(IDC_SHAPES_MAINGROUP);
    int other = wxNOT_FOUND;
    for (unsigned i = 0; i < groups.GetCount(); ++i)
        if (reinterpret_cast<intptr_t>(groups.GetClientData(i)) == 2)
            other = static_cast<int>(i);
    ASSERT_NE(other, wxNOT_FOUND);
    Choose(IDC_SHAPES_MAINGROUP, groups.GetString(static_cast<unsigned>(other)));

    wxChoice& categories = Choice(IDC_SHAPES_CATEGORY);
    EXPECT_EQ(categories.GetStringSelection(), "[" + ToWx(ccGetLngText("LID_ALL")) + "]");
    ASSERT_GT(categories.GetCount(), 1u);
    for (unsigned i = 1; i < categories.GetCount(); ++i) {
        const auto id = static_cast<int32_t>(reinterpret_cast<intptr_t>(categories.GetClientData(i)));
        EXPECT_EQ(FindCategory(id)->m_nMaingroupId, 2) << categories.GetString(i);
    }
    filter.category = -1;
    filter.maingroup = 2;
    EXPECT_EQ(Tiles(), Expected(filter, 2));
}

// Pixels of a bitmap darker than the window's white.
int InkPixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 600;
    return ink;
}

TEST_F(CataloguePaneTest, PreviewsAreDrawnOnceAndKept)
{
    CLibraryListBox& list = m_dialog->List();
    list.Refresh();
    list.Update();
    wxYield();
    const TileLayout layout = list.Layout();
    ASSERT_GT(layout.EndVisibleTile(), 0);
    std::vector<const PreviewImage*> previews;
    for (int32_t i = layout.FirstVisibleTile(); i < layout.EndVisibleTile(); ++i) {
        const CLibraryObject& object = *list.Items()[static_cast<size_t>(i)];
        ASSERT_NE(object.m_pPreview, nullptr) << object.m_nId;
        // The tile's picture rectangle: the tile less 4 pixels, 12 at the top.
        EXPECT_EQ(object.m_pPreview->bitmap.GetSize(), wxSize(72, 64));
        EXPECT_GT(InkPixels(object.m_pPreview->bitmap), 20) << object.m_nId << " shows its symbol";
        previews.push_back(object.m_pPreview.get());
    }
    // Past the visible columns nothing was drawn.
    if (layout.EndVisibleTile() < static_cast<int32_t>(list.Items().size())) {
        EXPECT_EQ(list.Items().back()->m_pPreview, nullptr);
    }

    list.Refresh();
    list.Update();
    wxYield();
    for (int32_t i = layout.FirstVisibleTile(); i < layout.EndVisibleTile(); ++i)
        EXPECT_EQ(list.Items()[static_cast<size_t>(i)]->m_pPreview.get(), previews[static_cast<size_t>(i)]);
}

TEST_F(CataloguePaneTest, ATileShowsAtMost79CharactersOfItsStringAsToolTip)
{
    CLibraryListBox& list = m_dialog->List();
    // A list string of 100 characters: 40 + " - " + 57.
    CLibraryObject wordy;
    wordy.m_strOrderNumber = std::string(40, '1');
    wordy.m_Captions.insert_or_assign("DE", std::string(57, 'c'));
    CLibraryObject* terse = g_LibraryObjects.front().get();
    list.SetItems({&wordy, terse});
    ASSERT_EQ(list.ItemText(0).length(), 100u);
    const auto hover = [&](wxPoint point) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(point);
        motion.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(motion);
        return list.GetToolTipText();
    };
    EXPECT_EQ(hover({40, 40}), list.ItemText(0).Left(79));
    EXPECT_EQ(hover({40, 120}), list.ItemText(1).Left(79));
    EXPECT_EQ(hover({40, 200}), "") << "no tile there";
    list.SetItems({});
}

// A name too wide for its tile shows its start and an ellipsis inside the
// tile, not a middle part cut off at both sides.
TEST_F(CataloguePaneTest, ATooWideNameShowsItsStartWithAnEllipsis)
{
    CLibraryListBox& list = m_dialog->List();
    CLibraryObject wide;
    wide.m_ShortNames.insert_or_assign("DE", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    list.SetItems({&wide});
    list.Refresh();
    list.Update();
    wxYield();
    dialog_tests::LetTheScreenCatchUp();
    const wxImage shown = dialog_tests::GrabClientArea(&list);
    const platform::Rect tile = list.Layout().TileRect(0);
    // The text's band above the tile's frame: ink only between the margins.
    const auto inkInColumn = [&](int x) {
        int ink = 0;
        for (int y = tile.top; y < tile.top + 6; ++y)
            ink += shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) < 300;
        return ink;
    };
    int textColumns = 0;
    for (int x = tile.left; x < tile.right; ++x) {
        const bool margin = x < tile.left + 2 || x >= tile.right - 2;
        if (margin)
            EXPECT_EQ(inkInColumn(x), 0) << "column " << x;
        else
            textColumns += inkInColumn(x) > 0;
    }
    EXPECT_GT(textColumns, 40) << "the text is drawn";
    list.SetItems({});
}

// A press on a tile starts the drag of that tile's article in the view and
// holds the pointer for it; without a view to drop on, the press holds
// nothing. A pointer taken away mid-drag ends the drag without a drop.
TEST_F(CataloguePaneTest, APressOnATileDragsItsArticleThroughTheView)
{
    CLibraryListBox& list = m_dialog->List();
    CLibraryObject* first = g_LibraryObjects.at(0).get();
    CLibraryObject* second = g_LibraryObjects.at(1).get();
    list.SetItems({first, second});
    const std::string beginFirst = "begin " + std::to_string(first->m_nId);
    const std::string beginSecond = "begin " + std::to_string(second->m_nId);
    const auto press = [&](wxPoint point) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(point);
        event.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(event);
    };

    drag.viewShown = false;
    press({40, 120});
    EXPECT_EQ(drag.log, (std::vector<std::string>{beginSecond}));
    EXPECT_FALSE(list.HasCapture());

    drag.viewShown = true;
    press({40, 200});
    EXPECT_EQ(drag.log.size(), 1u) << "no tile there";
    press({40, 40});
    EXPECT_EQ(drag.log.back(), beginFirst);
    EXPECT_TRUE(list.HasCapture());

    wxMouseCaptureLostEvent lost(list.GetId());
    lost.SetEventObject(&list);
    list.GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(drag.log.back(), "cancel");
    EXPECT_FALSE(drag.IsDragActive());
    if (list.HasCapture())
        list.ReleaseMouse();
    list.SetItems({});
}

// GTK's overlay scroll bar would hide until the pointer comes near it: the
// tile list's bar is always there.
TEST_F(CataloguePaneTest, TheScrollBarIsAlwaysShown)
{
    CLibraryListBox& list = m_dialog->List();
    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(list.GetHandle()));
    GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(list.GetHandle());
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(scrolled));
    GtkPolicyType horizontal = GTK_POLICY_AUTOMATIC;
    gtk_scrolled_window_get_policy(scrolled, &horizontal, nullptr);
    EXPECT_EQ(horizontal, GTK_POLICY_ALWAYS);
    // On the screen, also with fewer tiles than the width holds.
    list.SetItems({g_LibraryObjects.front().get()});
    dialog_tests::LetTheScreenCatchUp();
    GtkWidget* bar = gtk_scrolled_window_get_hscrollbar(scrolled);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(gtk_widget_get_mapped(bar));
    EXPECT_GT(gtk_widget_get_allocated_height(bar), 5);
    list.SetItems({});
}

} // namespace
