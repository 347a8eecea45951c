/*
 * Formats the print date once, at construction, then draws the foot block. The left two thirds
 * hold a two-row grid of page and date labels with their values, and the right third holds the
 * logo and the version. The caller's font and alignment are restored at the end.
 */
#include "view/CombinationFootBlock.h"

#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"

namespace view {

std::string FormatPrintDate(const CalendarDate& date)
{
    return platform::FormatText("%02d.%02d.%04d", date.day, date.month, date.year);
}

CombinationFootBlock::CombinationFootBlock(std::string version, const CalendarDate& printDate, PrintLogo logo)
    : m_strVersion(std::move(version)), m_strPrintDate(FormatPrintDate(printDate)), m_logo(std::move(logo))
{
}

void CombinationFootBlock::PrintPageHeader(platform::Canvas& canvas, const platform::Rect& block,
                                           const platform::Font& small, int32_t page, int32_t pageCount) const
{
    const platform::Font callersFont = canvas.SelectFont(small);
    const unsigned callersAlign = canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    const auto [l, t, r, b] = block;

    const std::string dateLabel = ccGetLngText("LID_TXT_PRINT_COMBINED_PRINTDATE");
    // The label plus three spaces sets where the values start. p is a sixth of a text row and q is
    // a row with p above and below, so a text 36 high gives p 6 and q 48.
    const platform::Size labelSize = canvas.GetTextExtent(dateLabel + "   ");
    const int32_t lw = labelSize.cx;
    const int32_t p = labelSize.cy / 6;
    const int32_t q = labelSize.cy + 2 * p;

    const int32_t x0 = r - (r - l) / 3;
    // The logo takes the right half of the block's right third.
    m_logo.DrawInto(canvas, {x0 + (r - x0) / 2, t, r, b});

    std::string paging = ccGetLngText("LID_TXT_PRINT_COMBINED_PAGING");
    ccReplaceAll(paging, "{0}", std::to_string(page));
    ccReplaceAll(paging, "{1}", std::to_string(pageCount));
    canvas.TextOut(l + p, t + p, ccGetLngText("LID_TXT_PRINT_COMBINED_PRINTPAGE"));
    canvas.TextOut(l + p, t + q + p, dateLabel);
    canvas.TextOut(l + lw, t + p, paging);
    canvas.TextOut(l + lw, t + q + p, m_strPrintDate);

    // One line splits the thirds, the other splits the two rows of the left part.
    canvas.MoveTo(x0, t);
    canvas.LineTo(x0, b);
    canvas.MoveTo(l, t + q);
    canvas.LineTo(x0, t + q);

    canvas.SelectFont(platform::PointFont(60, "Arial", canvas.LogPixelsY()));
    // The version sits in 6 point at the bottom of the right third, left-aligned at its edge.
    canvas.TextOut(x0, b - canvas.GetTextExtent(m_strVersion).cy, m_strVersion);

    canvas.SetTextAlign(callersAlign);
    canvas.SelectFont(callersFont);
}

} // namespace view
