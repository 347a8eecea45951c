/*
 * Describes each printed list's columns as a table of title key, alignment and width template, and
 * adds them to a CPMTable in that order. AddListColumns chooses the table by section and decides
 * whether the last two columns end up sharing their widths equally; the order here is the order in
 * which PrintListRows fills the cells.
 */
#include "view/PrintListColumns.h"

#include "support/ccLanguage.h"

#include <span>

namespace view {

namespace {

struct ColumnSpec {
    const char* titleKey;
    // One of the platform text-alignment flags, right for numbers and left for texts.
    unsigned alignment;
    // The template is a sample text; the column is made as wide as that text would be.
    const char* widthTemplate; // null: the rest of the table's width
};

constexpr unsigned R = platform::TA_RIGHT;
constexpr unsigned L = platform::TA_LEFT;
// Templates wide enough for a piece number and for an order number.
constexpr const char* kNumber = "9999";
constexpr const char* kOrderNumber = "999 999 9999 ";

constexpr ColumnSpec kPartsList[] = {
    {"LID_TXT_PRINT_PIECELIST_NR", R, kNumber},
    {"LID_TXT_PRINT_PIECELIST_COUNT", R, kNumber},
    {"LID_TXT_PRINT_PIECELIST_ORDERNR", L, kOrderNumber},
    {"LID_TXT_PRINT_PIECELIST_CAPTION", L, nullptr},
    {"LID_TXT_PRINT_PIECELIST_CAPTION_ALTERNATE", L, nullptr},
};

constexpr ColumnSpec kConnectionList[] = {
    {"LID_TXT_PRINT_CONNECTIONLIST_FROM", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_TILL", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_COUNT", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_ORDERNR", L, kOrderNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_DESCRIPTION", L, "999"},
    {"LID_TXT_PRINT_CONNECTIONLIST_DESCRIPTION_ALTERNATE", L, nullptr},
};

constexpr ColumnSpec kCombinedList[] = {
    {"LID_TXT_PRINT_PIECELIST_NR", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_FROM", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_TILL", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_COUNT", R, kNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_ORDERNR", L, kOrderNumber},
    {"LID_TXT_PRINT_CONNECTIONLIST_DESCRIPTION", L, nullptr},
};

constexpr ColumnSpec kTenderTexts[] = {
    {"LID_TXT_PRINT_PIECELIST_ORDERNR", L, kOrderNumber},
    {"LID_TXT_PRINT_PIECELIST_CAPTION", L, nullptr},
};

void AddColumns(platform::Canvas& canvas, CPMTable& table, std::span<const ColumnSpec> specs, bool shareLastTwo)
{
    CPMColumn* beforeLast = nullptr;
    CPMColumn* last = nullptr;
    for (const ColumnSpec& spec : specs) {
        // The last two columns added are tracked so their widths can be shared once all are in.
        beforeLast = last;
        last = &table.AddColumn(canvas, spec.alignment, ccGetLngText(spec.titleKey), spec.widthTemplate);
    }
    // With fewer than two columns there is no pair to share.
    if (shareLastTwo && beforeLast != nullptr) {
        // Averaging keeps the pair's sum, less one unit when it is odd: widths 101 and 300 both
        // become 200.
        const int32_t half = (beforeLast->width + last->width) / 2;
        beforeLast->width = half;
        last->width = half;
    }
}

} // namespace

void AddListColumns(platform::Canvas& canvas, CPMTable& table, PrintSection section)
{
    switch (section) {
    case PrintSection::PartsList:
        AddColumns(canvas, table, kPartsList, true);
        break;
    case PrintSection::ConnectionList:
        AddColumns(canvas, table, kConnectionList, true);
        break;
    case PrintSection::CombinedList:
        AddColumns(canvas, table, kCombinedList, false);
        break;
    case PrintSection::TenderTexts:
        AddColumns(canvas, table, kTenderTexts, false);
        break;
    // The drawing sheet is no table, so it adds nothing.
    case PrintSection::DrawingSheet:
        break;
    }
}

} // namespace view
