#pragma once
// The block at the foot of every page of the combination print: page
// number and count, the print date, the print logo and the program's
// version.

#include "view/PrintLogo.h"

#include "platform/Canvas.h"

#include <cstdint>
#include <string>

namespace view {

struct CalendarDate {
    int32_t day = 1;
    int32_t month = 1;
    int32_t year = 2000;
};

// "05.03.2026".
std::string FormatPrintDate(const CalendarDate& date);

class CombinationFootBlock {
public:
    // `version`: the program's version text, `printDate`: today.
    CombinationFootBlock(std::string version, const CalendarDate& printDate, PrintLogo logo);

    // Draws the block into `block` with the 8-point font `small`; the
    // caller's font is selected again afterwards.
    void PrintPageHeader(platform::Canvas& canvas, const platform::Rect& block, const platform::Font& small,
                         int32_t page, int32_t pageCount) const;

private:
    std::string m_strVersion;
    std::string m_strPrintDate;
    PrintLogo m_logo;
};

} // namespace view
