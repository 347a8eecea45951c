/*
 * Draws the frame around one printed page: the section title and section paging in the title band,
 * a ruled hint line, and a footer split into a project block on the left two thirds and a right
 * third with paging, file name, dates, logo, version and scale. Draw saves the canvas state, has
 * the three band painters draw their texts and rules, then outlines the content, title and footer
 * rectangles and restores the state. Every label is looked up by language key at draw time. The
 * document and the logo are held by reference, and the version font is built once in the
 * constructor.
 */
#include "view/PrintPageFrame.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"

#include <array>

namespace view {

namespace {

// A project property's label; the language texts that already end in the
// colon (shared with the properties dialog) do not get a second one.
std::string Label(const char* key)
{
    // An empty language text becomes a lone colon; "Author" becomes "Author:", while "Author:" is
    // left as it is.
    std::string text = ccGetLngText(key);
    if (text.empty() || text.back() != ':')
        text += ':';
    return text;
}

std::string MediumText(int32_t medium)
{
    // Only the codes 1 to 3 have a text; any other value gives an empty string, so the footer
    // shows the label with nothing after it.
    switch (medium) {
    case 1:
        return ccGetLngText("LID_MEDIA_GAS");
    case 2:
        return ccGetLngText("LID_MEDIA_WATER");
    case 3:
        return ccGetLngText("LID_MEDIA_SEWAGE");
    default:
        return {};
    }
}

std::string PagingText(int32_t page, int32_t lastPage)
{
    // Every "{0}" in the language template becomes the page number in the whole printout and every
    // "{1}" the last page number, so page 3 of 7 fills in 3 and 7 wherever the template puts them.
    std::string text = ccGetLngText("LID_TXT_PRINT_COMMON_PAGING");
    ccReplaceAll(text, "{0}", ccLongToString(page));
    ccReplaceAll(text, "{1}", ccLongToString(lastPage));
    return text;
}

// Leaves the canvas's current position at (x2, y2).
void Line(platform::Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

} // namespace

PrintFrameInputs PrintFrameInputs::ForDocument(const platform::DocumentBase& doc, std::string version,
                                               std::chrono::year_month_day printDate)
{
    // A saved document's title is its file name; an unsaved one's is a
    // made-up name that names no file.
    return {std::move(version), printDate, doc.GetPathName().empty() ? std::string() : doc.GetTitle()};
}

std::string PrintDateText(std::chrono::year_month_day date)
{
    // Day and month are zero-padded to two digits and the year to four, so a day of 5 prints as
    // "05".
    return platform::FormatText("%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}

// The version font is made at the device's dots per inch, so its 6 pt keeps its size on every
// printer and in the preview.
PrintPageFrame::PrintPageFrame(const CBrenvikCADDoc& doc, PrintFrameInputs inputs, const PrintLogo& logo,
                               PrintFonts fonts, int32_t dotsPerInch)
    : m_doc(doc), m_inputs(std::move(inputs)), m_logo(logo), m_fonts(std::move(fonts)),
      m_versionFont(platform::PointFont(60, "Arial", dotsPerInch))
{
}

void PrintPageFrame::Draw(platform::Canvas& canvas, const PageGeometry& geometry, const PrintFramePage& page) const
{
    // The band painters change the font, the text alignment and the background mode; restoring to
    // this saved state is what leaves the caller's canvas as it was.
    const int saved = canvas.SaveDC();
    DrawTitleBand(canvas, geometry.title, page);
    DrawFooter(canvas, geometry.footer, page);
    DrawHint(canvas, geometry.hint);
    const platform::Brush black = platform::SolidBrush(platform::Rgb(0, 0, 0));
    // The outlines come after the texts, so they lie on top of any text that reaches a band's
    // edge.
    canvas.FrameRect(geometry.content, black);
    canvas.FrameRect(geometry.title, black);
    canvas.FrameRect(geometry.footer, black);
    canvas.RestoreDC(saved);
}

void PrintPageFrame::DrawTitleBand(platform::Canvas& canvas, const platform::Rect& band,
                                   const PrintFramePage& page) const
{
    canvas.SelectFont(m_fonts.title);
    // The padding is a sixth of the title font's cell height; the title sits at the top left and
    // the page text at the top right, the latter in the small font.
    const int32_t inset = canvas.GetTextExtent("G").cy / 6;
    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    canvas.TextOut(band.left + inset, band.top + inset, page.title);
    canvas.SelectFont(m_fonts.small);
    canvas.SetTextAlign(platform::TA_RIGHT | platform::TA_TOP);
    canvas.TextOut(band.right - inset, band.top + inset, page.pageText);
}

// The hint under a rule, in the line the list rows leave free.
void PrintPageFrame::DrawHint(platform::Canvas& canvas, const platform::Rect& line) const
{
    canvas.SelectFont(m_fonts.small);
    // The same padding as the footer rows: a sixth of the small font's cell height.
    const int32_t p = canvas.GetTextExtent("X").cy / 6;
    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    canvas.SetBkMode(platform::BkMode::Transparent);
    Line(canvas, line.left, line.top, line.right, line.top);
    canvas.TextOut(line.left + p, line.top + p, ccGetLngText("LID_TXT_PRINT_HINT"));
}

void PrintPageFrame::DrawFooter(platform::Canvas& canvas, const platform::Rect& footer,
                                const PrintFramePage& page) const
{
    canvas.SelectFont(m_fonts.small);
    // Each row is the cell height plus the padding above and below it; with h = 60, p is 10, rows
    // are 80 apart, and row 2's text starts at footer.top + 170.
    const int32_t h = canvas.GetTextExtent("X").cy;
    const int32_t p = h / 6;
    const int32_t rowHeight = h + 2 * p;
    // The right block takes the footer's right third; the left block and its rules end at xs.
    const int32_t xs = footer.right - (footer.right - footer.left) / 3; // start of the right block
    const auto rowTop = [&](int row) { return footer.top + p + row * rowHeight; };
    const auto rowLine = [&](int row) { return footer.top + row * rowHeight; };
    canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    canvas.SetBkMode(platform::BkMode::Transparent);

    // Left block: the project; the description wraps over the band's rest.
    const int32_t wl = canvas.GetTextExtent(ccGetLngText("LID_TXT_DESCRIPTION_EXT") + "  ").cx;
    const std::array<const char*, 4> leftLabels = {"DLG_PROJECTPROPS_PROJECT", "DLG_PROJECTPROPS_MEDIA",
                                                   "DLG_PROJECTPROPS_AUTHOR", "DLG_PROJECTPROPS_DESCRIPTION"};
    // Only three values: the description is wrapped into its own rectangle below instead of being
    // set on one line.
    const std::array<std::string, 3> leftValues = {m_doc.m_strProjectName, MediumText(m_doc.m_nMedium),
                                                   m_doc.m_strAuthor};
    for (int row = 0; row < 4; ++row)
        canvas.TextOut(footer.left + p, rowTop(row), Label(leftLabels[row]));
    for (int row = 0; row < 3; ++row)
        canvas.TextOut(footer.left + wl + p, rowTop(row), leftValues[row]);
    // The description runs from the top of row 3 to the footer's bottom and right to xs;
    // DT_NOPREFIX keeps an "&" in it as a literal character.
    platform::Rect description{footer.left + wl + p, rowTop(3), xs, footer.bottom};
    canvas.DrawText(m_doc.m_strDescription, description, platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    // Rules under rows 0 to 2 only; the footer's outline draws the top edge, and the description
    // below row 3 is left open.
    for (int row = 1; row <= 3; ++row)
        Line(canvas, footer.left, rowLine(row), xs, rowLine(row));
    Line(canvas, xs, footer.top, xs, footer.bottom);

    // Right block: paging, file and dates, then the logo below them.
    const int32_t wr = canvas.GetTextExtent(ccGetLngText("LID_TXT_PRINT_COMMON_PRINTDATE") + "  ").cx;
    const std::array<const char*, 4> rightLabels = {"LID_TXT_PRINT_COMMON_PAGE", "LID_TXT_PRINT_COMMON_FILE",
                                                    "LID_TXT_PRINT_COMMON_DATE", "LID_TXT_PRINT_COMMON_PRINTDATE"};
    // With no calendar day for the project's date, the date cell stays empty while its label is
    // still printed.
    const auto projectDay = OleDateCalendarDay(m_doc.m_Date);
    const std::array<std::string, 4> rightValues = {PagingText(page.page, page.lastPage), m_inputs.fileName,
                                                    projectDay ? PrintDateText(*projectDay) : std::string(),
                                                    PrintDateText(m_inputs.printDate)};
    for (int row = 0; row < 4; ++row) {
        canvas.TextOut(xs + p, rowTop(row), ccGetLngText(rightLabels[row]));
        canvas.TextOut(xs + wr + p, rowTop(row), rightValues[row]);
    }
    // Four rules close the four rows; the logo fills the space below the last of them.
    for (int row = 1; row <= 4; ++row)
        Line(canvas, xs, rowLine(row), footer.right, rowLine(row));
    // The logo gets the right half of the right block, from the fourth rule down to the footer's
    // bottom.
    m_logo.DrawInto(canvas, {xs + (footer.right - xs) / 2, rowLine(4), footer.right, footer.bottom});

    // Version and scale at the bottom left of the right block, in 6 pt.
    canvas.SelectFont(m_versionFont);
    // The version is set on the footer's bottom edge at the right block's left side, and the scale
    // one version line above it, only on pages that carry a denominator, e.g. 500 prints as
    // "1:500".
    const int32_t versionHeight = canvas.GetTextExtent(m_inputs.version).cy;
    canvas.TextOut(xs, footer.bottom - versionHeight, m_inputs.version);
    if (page.scaleDenominator) {
        canvas.TextOut(xs, footer.bottom - 2 * versionHeight,
                       ccGetLngText("LID_TXT_PRINT_COMMON_SCALING") + " 1:" + ccLongToString(*page.scaleDenominator));
    }
}

} // namespace view
