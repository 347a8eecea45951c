/*
 * Lays out and draws a printout made of several sections. Paginate starts by building the part and
 * connection entries from the document. It then measures each printed section's page geometry for
 * that section's orientation. For a list section it also builds a table, its rows and a paginated
 * list. The page counts go to a PrintPlan, which gives each section its first page. DrawPage maps
 * a page number back to its section and draws either a list page or the drawing sheet. It then
 * draws the frame, taking the title, page text and scale from the section and the plan. Paginate
 * must run before DrawPage, because DrawPage only reads m_sections and m_plan.
 */
#include "view/DocumentPrintout.h"

#include "document/CBrenvikCADDoc.h"
#include "support/ccLanguage.h"
#include "view/PrintDrawingSheet.h"
#include "view/PrintListColumns.h"

#include <algorithm>

namespace view {

// One section as the walk laid it out.
struct DocumentPrintout::Section {
    SectionSpec spec;
    PageGeometry geometry;
    // Filled in from the plan only after every section's page count is known.
    int32_t firstPage = 0;
    // Lists only: the table, its rows and where they fell.
    std::optional<CPMTable> table;
    std::optional<PrintListRows> rows;
    std::optional<PrintListSection> list;
    ListPagination pagination; // the drawing sheet keeps the one page
};

// m_frame is handed m_logo and m_fonts, which the class's member order constructs before it.
// m_plan starts empty until Paginate replaces it.
DocumentPrintout::DocumentPrintout(const CBrenvikCADDoc& doc, PrintDevice device, PrintFrameInputs frame,
                                   PrintLogo logo)
    : m_doc(doc), m_device(device), m_logo(std::move(logo)), m_fonts(MakePrintFonts(device.dotsPerInch)),
      m_frame(doc, std::move(frame), m_logo, m_fonts, device.dotsPerInch),
      m_plan(std::vector<SectionSpec>{}, std::span<const int32_t>{})
{
}

// Defaulted here because Section is complete only in this file, and deleting it through unique_ptr
// needs the full type.
DocumentPrintout::~DocumentPrintout() = default;

int32_t DocumentPrintout::Paginate(platform::Canvas& measurer)
{
    // The font selections below are undone by the RestoreDC at the end, so the caller's measurer
    // comes back as it was.
    const int saved = measurer.SaveDC();
    // A repeated Paginate starts from no sections instead of appending to the last walk.
    m_sections.clear();
    BuildPieceEntries(m_doc, m_parts, kPieceModeParts);
    BuildConnectionEntries(m_doc, m_connections);
    const bool extendedTenderTexts = m_doc.m_nPrintTenderTexts != 0;

    std::vector<SectionSpec> specs = PrintedSections(m_doc);
    std::vector<int32_t> pageCounts;
    for (const SectionSpec& spec : specs) {
        auto section = std::make_unique<Section>();
        section->spec = spec;
        measurer.SelectFont(m_fonts.small);
        const int32_t footerTextHeight = measurer.GetTextExtent("X").cy;
        measurer.SelectFont(m_fonts.title);
        const int32_t titleTextHeight = measurer.GetTextExtent("G").cy;
        // The device metrics depend on the section's orientation, so each section gets its own
        // geometry.
        section->geometry = ComputePageGeometry(m_device.Metrics(spec.landscape), footerTextHeight, titleTextHeight);
        if (spec.section != PrintSection::DrawingSheet) {
            // The table takes its inset from the title font still selected,
            // its column widths from the normal font.
            Section& s = *section;
            s.table.emplace(measurer, s.geometry.content);
            measurer.SelectFont(m_fonts.normal);
            AddListColumns(measurer, *s.table, spec.section);
            s.rows.emplace(spec.section, m_parts, m_connections, extendedTenderTexts);
            // The fill callback captures the Section by reference. That stays valid because each
            // Section lives behind a unique_ptr, which keeps its address fixed while m_sections
            // grows.
            s.list.emplace(*s.table, s.rows->Count(), [&s](std::size_t row) { s.rows->Fill(row, *s.table); },
                           m_fonts);
            // Rows are split over pages by the height left for them inside the content area.
            s.pagination = s.list->Paginate(measurer, s.geometry.RowsHeight());
        }
        // A drawing-sheet section pushes the page count of its default-constructed pagination.
        pageCounts.push_back(section->pagination.pageCount);
        m_sections.push_back(std::move(section));
    }
    m_plan = PrintPlan(std::move(specs), pageCounts);
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sections[i]->firstPage = m_plan.FirstPageOf(i);
    measurer.RestoreDC(saved);
    // Even with no sections the printout reports at least one page.
    return std::max(m_plan.LastPage(), 1);
}

bool DocumentPrintout::IsLandscape(int32_t page) const
{
    return m_plan.IsLandscape(page);
}

const DocumentPrintout::Section* DocumentPrintout::SectionOfPage(int32_t page) const
{
    for (const auto& section : m_sections) {
        // Each section owns the half-open range from its first page; with firstPage 3 and
        // pageCount 2, pages 3 and 4 match.
        if (page >= section->firstPage && page < section->firstPage + section->pagination.pageCount)
            return section.get();
    }
    return nullptr;
}

void DocumentPrintout::DrawPage(platform::Canvas& canvas, int32_t page)
{
    // With nothing chosen the one page stays blank: there is no section to
    // frame.
    const Section* section = SectionOfPage(page);
    if (section == nullptr)
        return;
    // The body's font and state are restored before the frame is drawn, so the frame starts from
    // the canvas as the caller left it.
    const int saved = canvas.SaveDC();
    canvas.SelectFont(m_fonts.normal);
    std::optional<DrawingScale> scale;
    // Only list sections have a list; the page index within the section is the page less the
    // section's first page.
    if (section->list)
        section->list->DrawPage(canvas, section->pagination, page - section->firstPage, section->geometry.content);
    else
        scale = PrintDrawingSheet::Draw(canvas, m_doc, section->geometry.unitsPerMmX);
    canvas.RestoreDC(saved);

    PrintFramePage framePage;
    // The title is looked up in the current language by the section's key.
    framePage.title = ccGetLngText(section->spec.titleKey.c_str());
    framePage.pageText = m_plan.PageText(page);
    framePage.page = page;
    framePage.lastPage = m_plan.LastPage();
    if (scale)
        framePage.scaleDenominator = scale->denominator;
    m_frame.Draw(canvas, section->geometry, framePage);
}

} // namespace view
