/*
 * Turns typed cell values into display text, orders them for sorting and converts currency
 * amounts. Each column type is an integer code: small code sets route it, ccFormatValue gives the
 * basic text, and ccGetValueText refines that with language lines, HTML stripping, key lists,
 * currency formatting or masking. ccCompareValues orders two values, and ccSortKey keeps the
 * folded text so sorts need not fold on every comparison. Currency texts are an amount and an
 * optional code separated by a line feed, converted through g_CurrencyTable rates relative to
 * g_strBaseCurrency and shown in g_strDisplayCurrency with the g_strCurrencyFormat letters.
 */
#include "support/ccTypedValue.h"

#include "platform/CodePage.h"
#include "platform/NumberFormat.h"
#include "support/ccDateTime.h"
#include "support/ccGlobalTables.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"
#include "support/ccXML.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

std::string g_strBaseCurrency;
std::string g_strDisplayCurrency;
// Letters as ccFormatCurrency reads them: decimal count, code placement, decimal separator,
// thousands separator; 1234.5 with "2RCD" gives "1.234,50" followed by a blank and the code.
std::string g_strCurrencyFormat = "2RCD";

namespace {

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool IsTextCode(int code) { return IsOneOf(code, {5, 10, 20, 25, 120, 130, 140, 145, 510}); }
bool IsLanguageCode(int code) { return code == 11 || code == 21; }
bool IsWideCode(int code) { return IsOneOf(code, {12, 13, 22, 23, 27, 28, 511}); }
bool IsPlainTextCode(int code)
{
    return IsTextCode(code) || IsLanguageCode(code) || IsOneOf(code, {26, 50, 51, 90, 100, 110, 160, 170, 180});
}

std::string DateText(const ccDateTime& date) { return platform::FormatText("%02d.%02d.%04d", date.GetDay(), date.GetMonth(), date.GetYear()); }
std::string TimeText(const ccDateTime& date) { return platform::FormatText("%02d:%02d", date.GetHour(), date.GetMinute()); }

} // namespace

// A value without a text form gives "" rather than an error, so no cell can
// fail to show.
std::string ccVariantToText(const ccVariant& value)
{
    switch (value.vt) {
    case VT_I4:
        return ccLongToString(value.lVal);
    case VT_R8:
        return platform::FormatText("%.15g", value.dblVal);
    case VT_DATE: {
        const ccDateTime date(value);
        return DateText(date) + " " + TimeText(date);
    }
    case VT_BSTR:
        return value.bstrVal;
    case VT_BOOL:
        // True gives "-1", the variant convention where true has all bits set.
        return value.boolVal ? "-1" : "0";
    case VT_EMPTY:
        break;
    }
    return {};
}

namespace {

// Characters the code page holds stay single bytes; others become numeric
// character references, as the wide-text columns stored them.
std::string WideText(const std::string& text)
{
    std::string out;
    // Characters below 256 are written back as one byte; any other, such as one decoding to 8364,
    // becomes "&#8364;".
    for (const char32_t c : platform::DecodeCp1252(text)) {
        if (c < 256)
            out += static_cast<char>(c);
        else
            out += platform::FormatText("&#%ld;", static_cast<long>(c));
    }
    return out;
}

std::string NumberText(double value, int decimals) { return platform::FormatText("%.*f", std::max(decimals, 0), value); }

std::string DurationText(int32_t seconds)
{
    // Example: 90061 seconds give "1d'01h:01m:01s" and 3725 give "01h:02m:05s"; a zero count is
    // left out only for days and hours.
    const int32_t days = seconds / 86400;
    const int32_t hours = (seconds % 86400) / 3600;
    const int32_t minutes = (seconds % 3600) / 60;
    const int32_t secs = seconds % 60;
    if (days > 0)
        return platform::FormatText("%dd'%02dh:%02dm:%02ds", days, hours, minutes, secs);
    if (hours > 0)
        return platform::FormatText("%02dh:%02dm:%02ds", hours, minutes, secs);
    return platform::FormatText("%02dm:%02ds", minutes, secs);
}

std::string ValueLanguageLine(const std::string& text) { return ccGetKeyValueText(text, ccGetValueLanguage().c_str()); }

const ccDataTypeElementCollection* DataType(const char* formatText)
{
    return formatText ? g_DataTypeTable.Lookup(formatText) : nullptr;
}

std::string KeyListText(const char* formatText, const std::string& text)
{
    const ccDataTypeElementCollection* type = DataType(formatText);
    if (!type)
        return {};
    std::vector<std::string> keys;
    // Keys missing from the data type are skipped, so "a,x,b" with only a and b known lists two
    // names.
    ccSplitString(keys, text, ",");
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        if (const ccDataTypeElement* element = type->elements.Lookup(key))
            names.push_back(ValueLanguageLine(element->text));
    }
    return ccJoinStringArray(names, ", ");
}

std::string XmlCurrencyText(const char* formatText, const std::string& text)
{
    const ccDataTypeElementCollection* type = DataType(formatText);
    if (!type)
        return {};
    ccXML xml(text.c_str());
    std::vector<std::string> parts;
    // Children without a GUID attribute or with an unknown one are skipped; each other child's
    // Currency text is shown converted to the display currency, with its code.
    for (int i = 0; i < xml.GetChildCount(); ++i) {
        ccXML* child = xml.GetChild(i);
        const ccXMLAttrib* guid = child->GetAttributes().Lookup("GUID");
        const ccDataTypeElement* element = guid ? type->elements.Lookup(guid->value) : nullptr;
        if (!element)
            continue;
        ccCurrencyValue amount;
        amount.SetFromText(child->GetChildValue("Currency", ""));
        parts.push_back(ValueLanguageLine(element->text) + ": " + amount.ToText(nullptr, false));
    }
    return ccJoinStringArray(parts, "; ");
}

template <typename T>
int Sign(T a, T b)
{
    // Uses only operator<, so values neither below nor above each other count as equal.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

bool ccSameVariant(const ccVariant& a, const ccVariant& b)
{
    // Different variant types never match, even 1 as VT_I4 and 1.0 as VT_R8.
    if (a.vt != b.vt)
        return false;
    switch (a.vt) {
    case VT_EMPTY:
        return true;
    case VT_I4:
        return a.lVal == b.lVal;
    case VT_R8:
        return a.dblVal == b.dblVal;
    case VT_DATE:
        return a.date == b.date;
    case VT_BSTR:
        return a.bstrVal == b.bstrVal;
    case VT_BOOL:
        return a.boolVal == b.boolVal;
    }
    return false;
}

namespace {

// German umlauts sort as their two-letter spellings, then case is ignored.
std::string SortFolded(const std::string& text)
{
    // Folding runs before ccMakeUpper, so the two-letter replacements are upper-cased with the
    // rest and both cases end equal.
    static constexpr std::pair<const char*, const char*> kFolds[] = {
        {"\xD6", "OE"}, {"\xF6", "oe"}, {"\xDC", "UE"}, {"\xFC", "ue"}, {"\xC4", "AE"}, {"\xE4", "ae"}, {"\xDF", "ss"}};
    std::string folded = text;
    for (const auto& [from, to] : kFolds)
        ccReplaceAll(folded, from, to);
    return ccMakeUpper(std::move(folded));
}

int CompareTexts(const ccVariant& a, const ccVariant& b)
{
    // Both texts are folded again on every call; ccMakeSortKey stores the folded text once for
    // whole sorts.
    const int result = SortFolded(ccVariantToText(a)).compare(SortFolded(ccVariantToText(b)));
    return Sign(result, 0);
}

// Values standing for "no value" sort first, like empty ones.
template <typename T>
int CompareWithNoValue(T a, T b, T none)
{
    // Example: a is none and b is 5 gives Sign(false, true) = -1, so none sorts first; two nones
    // give 0.
    if (a == none || b == none)
        return Sign(a != none, b != none);
    return Sign(a, b);
}

int CompareCurrencies(const ccVariant& a, const ccVariant& b, bool emptyFirst)
{
    const std::string textA = ccVariantToText(a);
    const std::string textB = ccVariantToText(b);
    // With emptyFirst, empty texts come before every amount and equal each other; amounts compare
    // in the base currency, where an unconvertible currency counts as 0.
    if (emptyFirst && (textA.empty() || textB.empty()))
        return Sign(!textA.empty(), !textB.empty());
    ccCurrencyValue amountA;
    ccCurrencyValue amountB;
    amountA.SetFromText(textA);
    amountB.SetFromText(textB);
    return Sign(amountA.ToBase(), amountB.ToBase());
}

const ccCurrencyEntry* Currency(const std::string& code)
{
    const ccCurrencyEntry* entry = g_CurrencyTable.Lookup(code);
    // A currency without a rate cannot be converted: it counts as missing.
    return entry && entry->rate != 0.0 ? entry : nullptr;
}

// Formatting to the decimals and parsing back rounds to the shown value, e.g. 12.3456 with 2
// decimals becomes 12.35.
double Rounded(double value, int decimals) { return platform::ParseDouble(ccFormatDouble(value, decimals)); }

// A format too short to name a separator gets `missing`.
std::string SeparatorOf(const std::string& format, std::size_t index, const char* missing)
{
    // Example: "2R" has no letters at indexes 2 and 3, so the decimal separator falls back to "."
    // and the thousands separator to "".
    if (index >= format.size())
        return missing;
    switch (format[index]) {
    case 'S':
        return " ";
    case 'D':
        return ".";
    case 'C':
        return ",";
    case 'N':
        return {};
    default:
        // Any other letter stands for itself.
        return std::string(1, format[index]);
    }
}

// The whole part with a separator between each three digits from the end; a
// leading minus sign never gets one after it.
std::string GroupThousands(const std::string& whole, const std::string& separator)
{
    // Example: "-1234567" with "." keeps the sign aside, then puts a separator before the digits
    // at 6 and 3 from the end: "-1.234.567".
    const std::size_t signLength = (!whole.empty() && whole[0] == '-') ? 1 : 0;
    std::string out = whole.substr(0, signLength);
    const std::string digits = whole.substr(signLength);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

bool ccIsRightAlignedCode(int code)
{
    return IsOneOf(code, {40, 41, 50, 51, 60, 61, 70, 75, 80, 150, 520, 522, 530, 540});
}

std::string ccShowLineBreaks(std::string text)
{
    // CR LF pairs are replaced first so each gives one mark rather than a stray CR before it.
    ccReplaceAll(text, "\r\n", "\xB6 ");
    ccReplaceAll(text, "\n", "\xB6 ");
    return text;
}

std::string ccFormatValue(int code, const ccVariant& value, int decimals)
{
    // An empty value gives "" for every code, before the code is looked at.
    if (value.vt == VT_EMPTY)
        return {};
    if (IsPlainTextCode(code))
        return ccVariantToText(value);
    if (IsWideCode(code))
        return WideText(ccVariantToText(value));
    switch (code) {
    case 30:
        // Only 1 shows as "1"; any other number shows "0".
        return value.lVal == 1 ? "1" : "0";
    case 40:
    case 530:
        return NumberText(value.dblVal, decimals);
    case 41:
        return value.dblVal == kNoDoubleValue ? std::string() : NumberText(value.dblVal, decimals);
    case 60:
        return NumberText(value.dblVal, decimals) + " %";
    case 61:
        return value.dblVal == kNoDoubleValue ? std::string() : NumberText(value.dblVal, decimals) + " %";
    case 70:
    case 75:
    case 80:
    case 540: {
        const ccDateTime date(value);
        if (!date.IsSet())
            return {};
        if (code == 70)
            return DateText(date);
        if (code == 75)
            return TimeText(date);
        return DateText(date) + " " + TimeText(date);
    }
    case 150:
        return DurationText(value.lVal);
    case 520:
        return ccLongToString(value.lVal);
    case 522:
        return value.lVal == kNoLongValue ? std::string() : ccLongToString(value.lVal);
    default:
        return {};
    }
}

std::string ccGetValueText(int code, int formatOption, const char* formatText, const ccVariant& value)
{
    if (code == 30)
        return value.lVal == 1 ? "1" : "0";
    const std::string basic = ccFormatValue(code, value, formatOption);
    // Text codes and 160 and 180 show their line breaks as marks so a cell stays on one line.
    if (IsTextCode(code) || code == 160 || code == 180)
        return ccShowLineBreaks(basic);
    if (IsLanguageCode(code))
        return ccShowLineBreaks(ValueLanguageLine(basic));
    switch (code) {
    case 26:
        return ccShowLineBreaks(ccHtmlToText(ValueLanguageLine(basic)));
    case 50:
    case 51: {
        // For 51 an empty text shows nothing; for 50 it is still parsed and formatted.
        if (value.vt == VT_EMPTY || (code == 51 && basic.empty()))
            return {};
        ccCurrencyValue amount;
        amount.SetFromText(basic);
        return ccFormatCurrency(amount, nullptr, nullptr);
    }
    case 90:
    case 100:
        return KeyListText(formatText, basic);
    case 110:
        return XmlCurrencyText(formatText, basic);
    case 170:
        // One '*' per byte, so the length shows but not the content.
        return std::string(basic.size(), '*');
    default:
        // Wide codes, whose basic text is the reference form, show nothing here; every other
        // unlisted code shows the basic text.
        return IsWideCode(code) ? std::string() : basic;
    }
}

namespace {

bool SortsAsText(int code) { return IsTextCode(code) || IsLanguageCode(code) || IsOneOf(code, {26, 90, 100}); }

} // namespace

int ccCompareValues(int code, const ccVariant& a, const ccVariant& b)
{
    if (ccSameVariant(a, b))
        return 0;
    // An empty value sorts before any other; two empties were already equal above.
    if (a.vt == VT_EMPTY || b.vt == VT_EMPTY)
        return a.vt == VT_EMPTY ? -1 : 1;
    if (SortsAsText(code))
        return CompareTexts(a, b);
    switch (code) {
    case 30:
    case 150:
    case 520:
        return Sign(a.lVal, b.lVal);
    case 522:
        return CompareWithNoValue(a.lVal, b.lVal, kNoLongValue);
    case 40:
    case 60:
    case 530:
        return Sign(a.dblVal, b.dblVal);
    case 41:
    case 61:
        return CompareWithNoValue(a.dblVal, b.dblVal, kNoDoubleValue);
    case 50:
    case 51:
        return CompareCurrencies(a, b, code == 51);
    case 70:
    case 75:
    case 80:
        return ccCompareDateTime(ccDateTime(a), ccDateTime(b));
    default:
        // Codes not listed here, such as the wide codes, 110 and 540, count all their values as
        // equal.
        return 0;
    }
}

ccSortKey ccMakeSortKey(int code, ccVariant value)
{
    ccSortKey key;
    // An empty value keeps an empty folded text; the comparison handles empties before reading it.
    if (SortsAsText(code) && value.vt != VT_EMPTY)
        key.folded = SortFolded(ccVariantToText(value));
    key.value = std::move(value);
    return key;
}

int ccCompareSortKeys(int code, const ccSortKey& a, const ccSortKey& b)
{
    // Text codes repeat ccCompareValues' equality and empty rules but compare the stored folded
    // texts, giving the same order without folding again.
    if (!SortsAsText(code))
        return ccCompareValues(code, a.value, b.value);
    if (ccSameVariant(a.value, b.value))
        return 0;
    if (a.value.vt == VT_EMPTY || b.value.vt == VT_EMPTY)
        return a.value.vt == VT_EMPTY ? -1 : 1;
    return Sign(a.folded.compare(b.folded), 0);
}

void ccCurrencyValue::SetFromText(const std::string& text)
{
    std::vector<std::string> parts;
    ccSplitString(parts, text, "\n");
    amount = 0.0;
    code.clear();
    // A text of two lines gives an amount in the named currency, one line an amount in the base
    // currency, and three or more lines leave 0 and no code.
    if (parts.size() == 2) {
        amount = platform::ParseDouble(parts[0]);
        code = parts[1];
    } else if (parts.size() == 1) {
        amount = platform::ParseDouble(parts[0]);
        code = g_strBaseCurrency;
    }
}

double ccCurrencyValue::ToBase() const
{
    const ccCurrencyEntry* own = Currency(code);
    const ccCurrencyEntry* base = Currency(g_strBaseCurrency);
    if (!own || !base)
        return 0.0;
    // Rates count units per base unit: 10 at rate 2 is 5 base units, rounded to the base
    // currency's decimals.
    return Rounded(amount / own->rate, base->decimals);
}

double ccCurrencyValue::ConvertTo(const std::string& target) const
{
    const ccCurrencyEntry* own = Currency(code);
    const ccCurrencyEntry* to = Currency(target);
    if (!own || !to || !Currency(g_strBaseCurrency))
        return 0.0;
    // Converts through the base: 10 at rate 2 into a currency at rate 3 gives 10 / 2 * 3 = 15.
    return Rounded(amount / own->rate * to->rate, to->decimals);
}

std::string ccCurrencyValue::ToText(const char* target, bool amountOnly) const
{
    // This local `code` hides the member: it names the target currency, not the amount's own.
    const std::string code = target ? target : g_strDisplayCurrency;
    const ccCurrencyEntry* entry = Currency(code);
    if (!entry)
        return {};
    std::string text = ccFormatDouble(ConvertTo(code), entry->decimals);
    if (!amountOnly)
        text += " " + code;
    return text;
}

std::string ccFormatCurrency(const ccCurrencyValue& value, const char* format, const char* code)
{
    const std::string letters = format ? format : g_strCurrencyFormat;
    const std::string currency = code ? code : g_strDisplayCurrency;
    if (!Currency(currency))
        return {};
    const double amount = value.ConvertTo(currency);
    if (letters == "SORT")
        return platform::FormatText("%010.02f", amount);
    // The first letter's digit is the decimal count; a non-digit gives 0.
    const int decimals = letters.empty() ? 0 : std::atoi(letters.substr(0, 1).c_str());
    std::vector<std::string> parts;
    // ccSplitString always yields at least one part, so parts[0] exists even without a decimal
    // point.
    ccSplitString(parts, NumberText(amount, decimals), ".");
    std::string number = GroupThousands(parts[0], SeparatorOf(letters, 3, ""));
    // Without a decimal letter the digits must not run together.
    if (parts.size() > 1)
        number += SeparatorOf(letters, 2, ".") + parts[1];
    // The second letter puts the code left ('L') or right ('R') of the number; any other leaves it
    // out.
    const char place = letters.size() > 1 ? letters[1] : '\0';
    if (place == 'L')
        return currency + " " + number;
    if (place == 'R')
        return number + " " + currency;
    return number;
}
