// The printout's page arithmetic: sections, page geometry, list page
// breaks, page numbering and orientation, and the drawing sheet's scale.

#include "view/PrintLayout.h"

#include "PrintChoice.h"

#include "document/CBrenvikCADDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using view::PrintSection;

using print_choice::Choose;
using print_choice::PrintChoice;

TEST(PrintLayout, SectionsPrintInFixedOrderAndTheCombinedListReplacesBothLists)
{
    const struct {
        const char* name;
        PrintChoice print;
        PrintChoice landscape;
        std::vector<std::pair<PrintSection, bool>> expected; // section, landscape
    } cases[] = {
        {"all but combined",
         {1, 1, 1, 0, 1},
         {1, 0, 0, 1, 1},
         {{PrintSection::DrawingSheet, true},
          {PrintSection::PartsList, false},
          {PrintSection::ConnectionList, false},
          {PrintSection::TenderTexts, true}}},
        {"combined", {0, 1, 1, 1, 1}, {0, 0, 0, 1, 0},
         {{PrintSection::CombinedList, true}, {PrintSection::TenderTexts, false}}},
        {"nothing", {}, {1, 1, 1, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBrenvikCADDoc doc;
        Choose(doc, c.print, c.landscape);
        const std::vector<view::SectionSpec> sections = view::PrintedSections(doc);
        ASSERT_EQ(sections.size(), c.expected.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i].section, c.expected[i].first);
            EXPECT_EQ(sections[i].landscape, c.expected[i].second);
        }
    }
    CBrenvikCADDoc doc;
    Choose(doc, {0, 0, 0, 1, 0}, {});
    EXPECT_EQ(view::PrintedSections(doc)[0].titleKey, "LID_TXT_PRINT_PIECECONNECTIONLIST_TITLE");
}

TEST(PrintLayout, PrintFontsAreArialPointSizesAtTheDeviceResolution)
{
    // 600 dpi: 10 pt = 83.3, 14 pt = 116.7, 8 pt = 66.7 units, rounded.
    const view::PrintFonts fonts = view::MakePrintFonts(600);
    EXPECT_EQ(fonts.normal.height, -83);
    EXPECT_EQ(fonts.bold.height, -83);
    EXPECT_EQ(fonts.bold.weight, 700);
    EXPECT_EQ(fonts.normal.weight, 400);
    EXPECT_EQ(fonts.title.height, -117);
    EXPECT_EQ(fonts.small.height, -67);
    EXPECT_EQ(fonts.title.face, "Arial");
}

TEST(PrintLayout, PageGeometryHasMarginTitleBandContentAndFooterBand)
{
    // 20 units per mm both ways; the printable area sits 200 units into the
    // sheet.
    const view::PageMetrics metrics{4000, 6000, 200, 300, 4400, 6400, 200, 200};
    // "X" 60 high: rows of 60 + 2 * 10; "G" 100 high: 100 + 2 * 16.
    const view::PageGeometry g = view::ComputePageGeometry(metrics, 60, 100);
    EXPECT_DOUBLE_EQ(g.unitsPerMmX, 20.0);
    EXPECT_EQ(g.page, (platform::Rect{200, 200, 3800, 5800}));
    EXPECT_EQ(g.title, (platform::Rect{200, 200, 3800, 332}));
    EXPECT_EQ(g.footer, (platform::Rect{200, 5320, 3800, 5800}));
    EXPECT_EQ(g.content, (platform::Rect{200, 332, 3800, 5320}));

    // Units per mm are a double division, the margin truncated: 4660 / 197
    // per mm gives 473 units for 20 mm.
    const view::PageGeometry a4 = view::ComputePageGeometry({4660, 6700, 197, 283, 4960, 7016, 150, 150}, 0, 0);
    EXPECT_EQ(a4.page.left, -150 + 473);
}

TEST(PrintLayout, PageGeometryOfMissingOrTinyPaperStaysSound)
{
    // No size reported: no units per mm, so no margin, and no division by 0.
    const view::PageGeometry none = view::ComputePageGeometry({}, 60, 100);
    EXPECT_EQ(none.unitsPerMmX, 0.0);
    EXPECT_EQ(none.content.Height(), 0);
    EXPECT_LE(none.content.top, none.content.bottom);

    // Bands taller than the page leave an empty content area, not an
    // inverted one.
    const view::PageGeometry tiny = view::ComputePageGeometry({100, 100, 10, 10, 900, 900, 0, 0}, 60, 100);
    EXPECT_TRUE(tiny.content.IsEmpty());
    EXPECT_EQ(tiny.content.top, tiny.content.bottom);
}

struct PaginationCase {
    const char* name;
    int32_t content;
    std::vector<int32_t> rows;
    std::vector<view::RowPlacement> expected;
    int32_t pageCount;
};

TEST(PrintLayout, RowsBreakWhenTheyPassTheContentHeight)
{
    // Header 10 high throughout.
    const PaginationCase cases[] = {
        {"exact fit stays", 100, {30, 30, 30}, {{0, 0, true}, {0, 40, false}, {0, 70, false}}, 1},
        {"one unit more breaks under a repeated header",
         100,
         {30, 30, 31, 50},
         {{0, 0, true}, {0, 40, false}, {1, 0, true}, {1, 41, false}},
         2},
        // A row taller than a page moves on (its first page keeps nothing)
        // and the next row starts another page.
        {"row taller than a page", 100, {200, 5}, {{1, 0, true}, {2, 0, true}}, 3},
        {"empty list keeps its page", 100, {}, {}, 1},
        {"no room at all", 0, {1, 1}, {{1, 0, true}, {2, 0, true}}, 3},
    };
    for (const PaginationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const view::ListPagination p = view::PaginateRows(10, c.rows, c.content);
        EXPECT_EQ(p.pageCount, c.pageCount);
        ASSERT_EQ(p.rows.size(), c.expected.size());
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p.rows[i].page, c.expected[i].page);
            EXPECT_EQ(p.rows[i].top, c.expected[i].top);
            EXPECT_EQ(p.rows[i].headerAbove, c.expected[i].headerAbove);
        }
    }
}

TEST(PrintLayout, PlanNumbersPagesAcrossSectionsWithTheirOrientations)
{
    // Drawing landscape, a three-page parts list and an empty connection
    // list, both portrait.
    CBrenvikCADDoc doc;
    Choose(doc, {1, 1, 1, 0, 0}, {1, 0, 0, 0, 0});
    const int32_t counts[] = {1, 3, 0};
    const view::PrintPlan plan(view::PrintedSections(doc), counts);

    EXPECT_EQ(plan.LastPage(), 5);
    const bool landscape[] = {true, false, false, false, false};
    const char* texts[] = {"", "1 / 3", "2 / 3", "3 / 3", "1 / 1"};
    for (int32_t page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(plan.IsLandscape(page), landscape[page - 1]);
        EXPECT_EQ(plan.PageText(page), texts[page - 1]);
        EXPECT_TRUE(plan.ContinuePrinting(page));
    }
    // The empty list's page still belongs to it, in its own orientation.
    ASSERT_NE(plan.SectionOfPage(5), nullptr);
    EXPECT_EQ(plan.SectionOfPage(5)->section, PrintSection::ConnectionList);
    EXPECT_EQ(plan.FirstPageOf(1), 2);
    EXPECT_FALSE(plan.ContinuePrinting(6));
    EXPECT_FALSE(plan.ContinuePrinting(0));
}

TEST(PrintLayout, PlanWithNothingToPrintStillPrintsOneBlankLandscapePage)
{
    const view::PrintPlan plan({}, {});
    EXPECT_EQ(plan.LastPage(), 0);
    EXPECT_TRUE(plan.ContinuePrinting(1));
    EXPECT_FALSE(plan.ContinuePrinting(2));
    EXPECT_EQ(plan.SectionOfPage(1), nullptr);
    EXPECT_TRUE(plan.IsLandscape(1));
    EXPECT_EQ(plan.PageText(1), "");
}

struct ScaleCase {
    const char* name;
    platform::Rect area;
    platform::Rect extents;
    double unitsPerMm;
    int32_t denominator;
    double unitsPerDrawingUnit;
    int32_t originX;
    int32_t originY;
};

TEST(PrintLayout, DrawingScaleIsTheNextWholeNumberThatFits)
{
    const ScaleCase cases[] = {
        // 100 mm of area for 1000 mm of drawing fits at exactly 1:10, which
        // still steps on to 1:11.
        {"exact fit", {0, 0, 1000, 2000}, {0, 0, 1000, 100}, 10.0, 11, 10.0 / 11, 0, 0},
        // The height limits (ratio 2.2, exact 1:7.27) and the origin puts the
        // extents' corner on the area's corner.
        {"height limits", {100, 40, 3100, 480}, {-30, 10, 970, 210}, 16.0, 8, 2.0, -80, -10},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<view::DrawingScale> scale = view::ComputeDrawingScale(c.area, c.extents, c.unitsPerMm);
        ASSERT_TRUE(scale.has_value());
        EXPECT_EQ(scale->denominator, c.denominator);
        EXPECT_DOUBLE_EQ(scale->unitsPerDrawingUnit, c.unitsPerDrawingUnit);
        EXPECT_EQ(scale->originX, c.originX);
        EXPECT_EQ(scale->originY, c.originY);
    }
}

TEST(PrintLayout, DrawingScaleRefusesEmptyInvertedOrOutOfRangeInput)
{
    const platform::Rect area{0, 0, 1000, 1000};
    const platform::Rect extents{0, 0, 500, 500};
    const struct {
        const char* name;
        platform::Rect area;
        platform::Rect extents;
        double unitsPerMm;
    } cases[] = {
        {"empty area", {10, 10, 10, 500}, extents, 10.0},
        {"inverted area", {1000, 1000, 0, 0}, extents, 10.0},
        {"empty extents", area, {}, 10.0},
        {"inverted extents", area, {500, 0, 0, 500}, 10.0},
        {"no units per mm", area, extents, 0.0},
        {"units per mm not a number", area, extents, std::numeric_limits<double>::quiet_NaN()},
        {"denominator beyond int", {0, 0, 1, 1}, {0, 0, 2000000000, 2000000000}, 1e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(view::ComputeDrawingScale(c.area, c.extents, c.unitsPerMm).has_value());
    }
}

} // namespace
