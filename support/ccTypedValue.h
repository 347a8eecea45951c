#pragma once
// Typed values: how a cell value of a data-type code becomes text and how two
// values of a code compare. The codes are those of the list columns (10 text,
// 30 true/false, 520 whole number, ...); a code not in the table gives an
// empty text and compares equal.
//
// A value is read in the member that fits its code (lVal, dblVal, a date);
// a variant of another type reads that member's default, 0.

#include "support/ccVariant.h"

#include <string>

// Values that stand for "no value".
inline constexpr int32_t kNoLongValue = 1246576928; // 0x4A4D4120, code 522
inline constexpr double kNoDoubleValue = -9.123e19; // codes 41 and 61

// The value as text whatever its type ("" for none): numbers locale-free,
// dates as "dd.mm.yyyy hh:mm".
std::string ccVariantToText(const ccVariant& value);

// Same type and same value.
bool ccSameVariant(const ccVariant& a, const ccVariant& b);

// The basic text of a value; `decimals` counts for the codes with a fraction.
std::string ccFormatValue(int code, const ccVariant& value, int decimals);

// The display text: the text of list cells, group rows and CSV fields.
// `formatText` (may be null) names a data-type table entry for 90, 100, 110.
std::string ccGetValueText(int code, int formatOption, const char* formatText, const ccVariant& value);

// -1, 0 or 1: how two values of a code sort. Equal variants compare 0 and an
// empty variant sorts before any other.
int ccCompareValues(int code, const ccVariant& a, const ccVariant& b);

// A value made ready once for sorting by a code, to be compared many times
// (a list inserting an entry compares it with a path of others):
// ccCompareSortKeys on two keys gives what ccCompareValues gives on their
// values, without folding texts again.
struct ccSortKey {
    ccVariant value;
    std::string folded; // the text compared, for codes that sort as text
};
ccSortKey ccMakeSortKey(int code, ccVariant value);
int ccCompareSortKeys(int code, const ccSortKey& a, const ccSortKey& b);

// Cells of these codes are drawn right-aligned whatever their column says.
bool ccIsRightAlignedCode(int code);

// Multi-line text on one line: CR LF, then LF, become the pilcrow and a blank.
std::string ccShowLineBreaks(std::string text);

// An amount in a currency. Its text form is the amount, LF and the code; a
// text without LF is an amount in the base currency.
class ccCurrencyValue {
public:
    double amount = 0.0;
    std::string code;

    void SetFromText(const std::string& text);
    // The amount in the base currency, rounded to its decimals; 0.0 when the
    // own or the base currency is not in the currency table.
    double ToBase() const;
    // The amount in currency `target`, rounded to its decimals; 0.0 when the
    // own, the base or the target currency is missing or has no rate.
    double ConvertTo(const std::string& target) const;
    // The amount in `target` (null: the display currency) with its decimals
    // and, unless `amountOnly`, a blank and the code; "" for a missing one.
    std::string ToText(const char* target, bool amountOnly) const;
};

// The three currency settings; nothing in the program changes them.
extern std::string g_strBaseCurrency;    // ""
extern std::string g_strDisplayCurrency; // ""
extern std::string g_strCurrencyFormat;  // "2RCD"

// The amount in currency `code` (null: the display currency) laid out by the
// format letters (null: the currency format): decimals, place of the code
// (L, R), decimal and thousands separators (S blank, D '.', C ',', N none);
// "SORT" gives a zero-padded text that sorts like the number. "" when the
// currency is not in the table.
std::string ccFormatCurrency(const ccCurrencyValue& value, const char* format, const char* code);
