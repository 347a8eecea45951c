/*
 * Tests how a value, interpreted by a numeric column code, turns into display text through
 * ccGetValueText and ccFormatValue, how two such values compare through ccCompareValues, and that
 * keys built once by ccMakeSortKey order exactly as the values do. The currency cases rely on the
 * global currency table and on the base and display currency. A fixture fills these before each
 * test and empties them afterwards, because formatting and conversion read this shared state. The
 * key-list test fills and clears the global data-type table itself. Each comparison is also
 * checked with its arguments swapped.
 */
#include "support/ccTypedValue.h"

#include "support/ccGlobalTables.h"

#include <gtest/gtest.h>

namespace {

// 5 March 2024 14:07 as an OLE date.
constexpr double kMarch5th2024At1407 = 45356.0 + (14 * 60 + 7) / 1440.0;

// code chooses the formatting, and decimals matters only for the codes that round. expected is the
// exact text.
struct TextCase {
    int code;
    ccVariant value;
    int decimals;
    const char* expected;
};

TEST(ccTypedValueTest, DisplayTextsByCode)
{
    // In code 10, both \r\n and \n become the byte 0xB6 followed by a space. Code 150 splits
    // seconds into parts: 3725 is 1 h 2 min 5 s, and 90061 is one day of 86400 s plus 3661 s.
    // Below one hour the hour part is left out, so 59 gives "00m:59s". The same large negative
    // double shows nothing under codes 41 and 61, and 1246576928 shows nothing under 522.
    const TextCase cases[] = {
        {10, ccVariant::FromText("eins\r\nzwei\ndrei"), 0, "eins\xB6 zwei\xB6 drei"},
        {10, ccVariant::FromLong(42), 0, "42"},
        {10, ccVariant::FromDouble(1.5), 0, "1.5"},
        {10, ccVariant{}, 0, ""},
        {11, ccVariant::FromText("DE\tHallo\n\tWelt"), 0, "Welt"},
        {11, ccVariant::FromText("Hallo"), 0, ""},
        {12, ccVariant::FromText("a\x80"), 0, ""},
        {30, ccVariant::FromLong(1), 0, "1"},
        {30, ccVariant::FromLong(2), 0, "0"},
        {30, ccVariant{}, 0, "0"},
        {40, ccVariant::FromDouble(3.14159), 2, "3.14"},
        {41, ccVariant::FromDouble(-9.123e19), 2, ""},
        {60, ccVariant::FromDouble(12.5), 2, "12.50 %"},
        {61, ccVariant::FromDouble(-9.123e19), 2, ""},
        {70, ccVariant::FromDate(kMarch5th2024At1407), 0, "05.03.2024"},
        {75, ccVariant::FromDate(kMarch5th2024At1407), 0, "14:07"},
        {80, ccVariant::FromDate(kMarch5th2024At1407), 0, "05.03.2024 14:07"},
        {80, ccVariant::FromText("05.03.2024"), 0, ""},
        {150, ccVariant::FromLong(3725), 0, "01h:02m:05s"},
        {150, ccVariant::FromLong(90061), 0, "1d'01h:01m:01s"},
        {150, ccVariant::FromLong(59), 0, "00m:59s"},
        {170, ccVariant::FromText("geheim"), 0, "******"},
        {520, ccVariant::FromLong(-17), 0, "-17"},
        {520, ccVariant::FromText("x"), 0, "0"},
        {522, ccVariant::FromLong(1246576928), 0, ""},
        {530, ccVariant::FromDouble(2.0), 3, "2.000"},
        {50, ccVariant::FromText("12.5"), 0, ""},
        {90, ccVariant::FromText("A,B"), 0, ""},
        {110, ccVariant::FromText("<a/>"), 0, ""},
        {999, ccVariant::FromText("x"), 0, ""},
    };
    // The third argument names a data type for the key-list codes; none of these cases needs one.
    for (const TextCase& c : cases)
        EXPECT_EQ(ccGetValueText(c.code, c.decimals, nullptr, c.value), c.expected) << "code " << c.code;
}

// Code 12 keeps bytes whose character lies below U+0100 and writes any other character as a
// decimal reference. The euro sign is U+20AC, which is 8364.
TEST(ccTypedValueTest, WideTextKeepsCodePageCharactersAndEscapesOthers)
{
    // 0x80 is the euro sign, outside the first 256 code points.
    EXPECT_EQ(ccFormatValue(12, ccVariant::FromText("a\xE4\x80"), 0), "a\xE4&#8364;");
}

// An empty variant gives "" from ccFormatValue even for code 30, where ccGetValueText shows "0".
TEST(ccTypedValueTest, EmptyValueHasNoBasicText)
{
    for (const int code : {10, 30, 40, 70, 150, 520})
        EXPECT_EQ(ccFormatValue(code, ccVariant{}, 2), "") << code;
}

struct CompareCase {
    int code;
    ccVariant a;
    ccVariant b;
    int expected;
};

// Texts compare after upper-casing and expanding umlauts and the sharp s, so the two spellings of
// the street word compare equal. Digits compare as characters, so "9" comes after "10". An empty
// variant sorts before an empty text. The large negative double sorts below -5 under both 40 and
// 41. Under 522, 1246576928 sorts below -3.
TEST(ccTypedValueTest, ComparesByType)
{
    const auto text = [](const char* t) { return ccVariant::FromText(t); };
    const CompareCase cases[] = {
        {10, text("\xC4pfel"), text("Adler"), 1},      // AEPFEL after ADLER
        {10, text("\xC4pfel"), text("Affe"), -1},      // and before AFFE
        {10, text("Stra\xDF" "e"), text("STRASSE"), 0},
        {10, text("abc"), text("ABD"), -1},
        {10, ccVariant{}, text(""), -1},
        {520, ccVariant::FromLong(9), ccVariant::FromLong(10), -1},
        {10, text("9"), text("10"), 1},
        {30, ccVariant::FromLong(1), ccVariant::FromLong(0), 1},
        {41, ccVariant::FromDouble(-9.123e19), ccVariant::FromDouble(-5.0), -1},
        {41, ccVariant::FromDouble(0.0), ccVariant::FromDouble(-9.123e19), 1},
        {40, ccVariant::FromDouble(-9.123e19), ccVariant::FromDouble(-5.0), -1},
        {522, ccVariant::FromLong(1246576928), ccVariant::FromLong(-3), -1},
        {522, ccVariant::FromLong(5), ccVariant::FromLong(-3), 1},
        {80, ccVariant::FromDate(2.0), ccVariant::FromDate(1.0), 1},
        {540, ccVariant::FromDate(2.0), ccVariant::FromDate(1.0), 0},
        {50, text("1"), text("2"), 0},
        {51, text(""), text("2"), -1},
        {999, text("a"), text("b"), 0},
    };
    for (const CompareCase& c : cases) {
        // Swapping the arguments must negate the result, so every expected value here is -1, 0 or
        // 1.
        EXPECT_EQ(ccCompareValues(c.code, c.a, c.b), c.expected) << "code " << c.code << " " << c.a.bstrVal;
        EXPECT_EQ(ccCompareValues(c.code, c.b, c.a), -c.expected) << "code " << c.code << " reversed";
    }
}

// Each test gets EUR as both base and display currency, USD at rate 1.1, and XXX at rate 0.
class CurrencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_CurrencyTable.Add(new ccCurrencyEntry{"EUR", 2, 1.0});
        g_CurrencyTable.Add(new ccCurrencyEntry{"USD", 2, 1.1});
        g_CurrencyTable.Add(new ccCurrencyEntry{"XXX", 2, 0.0});
        g_strBaseCurrency = "EUR";
        g_strDisplayCurrency = "EUR";
    }
    void TearDown() override
    {
        // Empties the global table and currency names so no other test sees these currencies.
        g_CurrencyTable.RemoveAll(true);
        g_strBaseCurrency.clear();
        g_strDisplayCurrency.clear();
    }
};

TEST_F(CurrencyTest, ReadsConvertsAndFormats)
{
    ccCurrencyValue value;
    // Amount and currency code are separated by a newline. ToBase divides by the rate and rounds
    // to two decimals: 1234567.891 / 1.1 is about 1122334.446, which becomes 1122334.45. ToText in
    // USD rounds the original amount to 1234567.89.
    value.SetFromText("1234567.891\nUSD");
    EXPECT_EQ(value.code, "USD");
    EXPECT_DOUBLE_EQ(value.ToBase(), 1122334.45);
    EXPECT_EQ(value.ToText("USD", false), "1234567.89 USD");
    EXPECT_EQ(value.ToText(nullptr, true), "1122334.45");

    // The cases show the format letters: the leading digit is the count of decimals, R or L puts
    // the currency code right or left, and N leaves it out. The next letters choose the decimal
    // mark and then the grouping mark, where C is a comma, D is a dot and S is a space. An empty
    // format gives no decimals and no code.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"2RCD", "1.122.334,45 EUR"},
        {"2LDC", "EUR 1,122,334.45"},
        {"0xNS", "1 122 334"},
        {"1RC", "1122334,4 EUR"},
        {"2", "1122334.45"},
        {"", "1122334"},
        {"SORT", "1122334.45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ccFormatCurrency(value, c.format, nullptr), c.expected) << c.format;
}

TEST_F(CurrencyTest, NegativeAmountsGetNoSeparatorAfterTheSign)
{
    ccCurrencyValue value;
    // A text without a code takes the base currency.
    value.SetFromText("-123.5");
    EXPECT_EQ(value.code, "EUR");
    EXPECT_EQ(ccFormatCurrency(value, "2RCD", nullptr), "-123,50 EUR");
    EXPECT_EQ(ccFormatCurrency(value, "2NDC", nullptr), "-123.50");
    // SORT pads the digits before the point with zeros: -123.50 becomes -000123.50.
    EXPECT_EQ(ccFormatCurrency(value, "SORT", nullptr), "-000123.50");
}

TEST_F(CurrencyTest, MissingOrRatelessCurrencyGivesNothing)
{
    ccCurrencyValue value;
    // XXX has rate 0, so conversion from it and to it gives 0.0. GBP is missing from the table, so
    // formatting in it gives an empty text.
    value.SetFromText("10\nXXX");
    EXPECT_EQ(value.ToBase(), 0.0);
    EXPECT_EQ(value.ConvertTo("EUR"), 0.0);
    value.SetFromText("10\nEUR");
    EXPECT_EQ(value.ConvertTo("XXX"), 0.0);
    EXPECT_EQ(ccFormatCurrency(value, nullptr, "GBP"), "");
    EXPECT_EQ(value.ToText("GBP", false), "");
    // A text with two newlines is rejected as a whole, which leaves amount 0 and an empty code.
    value.SetFromText("1\n2\n3");
    EXPECT_EQ(value.amount, 0.0);
    EXPECT_EQ(value.code, "");
}

TEST_F(CurrencyTest, CurrencyColumnsShowAndCompareInTheBaseCurrency)
{
    // Code 50 converts to the base currency before formatting: 1100 USD / 1.1 = 1000 EUR, written
    // with dot grouping and a decimal comma. A bare 999 counts as EUR, so 1000 compares above it.
    EXPECT_EQ(ccGetValueText(50, 0, nullptr, ccVariant::FromText("1100\nUSD")), "1.000,00 EUR");
    EXPECT_EQ(ccGetValueText(51, 0, nullptr, ccVariant::FromText("")), "");
    EXPECT_EQ(ccCompareValues(50, ccVariant::FromText("1100\nUSD"), ccVariant::FromText("999")), 1);
}

TEST(ccTypedValueTest, KeyListsReadTheDataTypeTable)
{
    // Code 90 splits the value at commas and looks up each key in the named type. It shows the
    // element text after the last tab and joins the results with ", ". The unknown key X is left
    // out. An unknown type name or a null one gives "".
    auto* type = new ccDataTypeElementCollection;
    type->name = "Farben";
    type->elements.Add(new ccDataTypeElement{"R", "DE\trot\n\tred"});
    type->elements.Add(new ccDataTypeElement{"G", "\tgreen"});
    g_DataTypeTable.Add(type);
    EXPECT_EQ(ccGetValueText(90, 0, "Farben", ccVariant::FromText("R,X,G")), "red, green");
    EXPECT_EQ(ccGetValueText(100, 0, "Andere", ccVariant::FromText("R")), "");
    EXPECT_EQ(ccGetValueText(90, 0, nullptr, ccVariant::FromText("R")), "");
    // The table is global, so it is emptied here before later tests run.
    g_DataTypeTable.RemoveAll(true);
}

// A sort key made once compares as the values compare, for every code and
// every kind of value, also a text in a number column and the reverse.
TEST(ccTypedValueTest, SortKeysCompareAsTheirValues)
{
    // These values mix every kind under every code: an empty variant, texts that fold alike, a
    // text and a long with the same digits, the two no-value constants, a date and a bool.
    const ccVariant values[] = {
        {},
        ccVariant::FromText(""),
        ccVariant::FromText("\xC4pfel"),
        ccVariant::FromText("Aepfel"),
        ccVariant::FromText("apfel"),
        ccVariant::FromText("stra\xDF" "e"),
        ccVariant::FromText("STRASSE"),
        ccVariant::FromText("5"),
        ccVariant::FromLong(5),
        ccVariant::FromLong(-3),
        ccVariant::FromLong(kNoLongValue),
        ccVariant::FromDouble(2.5),
        ccVariant::FromDouble(kNoDoubleValue),
        ccVariant::FromDate(45356.5),
        ccVariant::FromBool(true),
    };
    // The nested loops compare every ordered pair, each value with itself included, so the keys
    // must reproduce equality as well as order.
    for (const int code : {10, 11, 20, 26, 90, 100, 30, 520, 522, 40, 41, 51, 80, 999}) {
        for (const ccVariant& a : values) {
            for (const ccVariant& b : values) {
                EXPECT_EQ(ccCompareSortKeys(code, ccMakeSortKey(code, a), ccMakeSortKey(code, b)),
                          ccCompareValues(code, a, b))
                    << "code " << code << ": " << ccVariantToText(a) << " / " << ccVariantToText(b);
            }
        }
    }
}

} // namespace
