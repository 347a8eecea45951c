/*
 * Checks how ccDateTime, built from a variant, splits a date number into calendar parts and treats
 * only date variants as set, that Clear empties a value, and that ccCompareDateTime orders values
 * by the moment they stand for rather than by the raw number. Helpers turn a value into one
 * comparable Parts record and build values from a bare date number, so each case is a single table
 * row.
 */
#include "support/ccDateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kMarch5th2024 = 45356.0; // days since 30 Dec 1899

struct Parts {
    int year, month, day, hour, minute;
    bool operator==(const Parts&) const = default;
};

// Gathers the five parts into one record, so a whole row compares at once and prints readably on
// failure through the operator below.
Parts PartsOf(const ccDateTime& value)
{
    return {value.GetYear(), value.GetMonth(), value.GetDay(), value.GetHour(), value.GetMinute()};
}

std::ostream& operator<<(std::ostream& out, const Parts& p)
{
    return out << p.year << '-' << p.month << '-' << p.day << ' ' << p.hour << ':' << p.minute;
}

ccDateTime DateOf(double oleDate)
{
    return ccDateTime(ccVariant::FromDate(oleDate));
}

TEST(ccDateTimeTest, CalendarParts)
{
    struct Case {
        double date;
        Parts parts;
    };
    // Negative numbers keep the day from the whole part and count the magnitude of the fraction as
    // time: -1.25 is 29 Dec 06:00 and -0.5 is 30 Dec 12:00. Rows expecting -1 in every part are
    // the out-of-range and non-finite inputs.
    const Case cases[] = {
        {0.0, {1899, 12, 30, 0, 0}},
        {2.5, {1900, 1, 1, 12, 0}},
        {60.0, {1900, 2, 28, 0, 0}}, // no 29 Feb 1900
        // 14:07 is not exact in binary; rounding to the second keeps minute 7.
        {kMarch5th2024 + (14 * 60 + 7) / 1440.0, {2024, 3, 5, 14, 7}},
        // Below 0 the fraction still counts forward from the day.
        {-1.25, {1899, 12, 29, 6, 0}},
        {-0.5, {1899, 12, 30, 12, 0}},
        // Half a second before midnight rounds into the next day.
        {60.0 + 86399.6 / 86400.0, {1900, 3, 1, 0, 0}},
        {-657434.0, {100, 1, 1, 0, 0}},
        {2958465.0 + 1439 / 1440.0, {9999, 12, 31, 23, 59}},
        // Outside 1 Jan 100 .. 31 Dec 9999 and not a number: no parts.
        {3.0e6, {-1, -1, -1, -1, -1}},
        {-657435.0, {-1, -1, -1, -1, -1}},
        {2958465.0 + 86399.6 / 86400.0, {-1, -1, -1, -1, -1}},
        {std::numeric_limits<double>::quiet_NaN(), {-1, -1, -1, -1, -1}},
        {std::numeric_limits<double>::infinity(), {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartsOf(DateOf(c.date)), c.parts) << c.date;
}

TEST(ccDateTimeTest, OnlyAVtDateIsSet)
{
    const ccDateTime date = DateOf(kMarch5th2024);
    EXPECT_TRUE(date.IsSet());
    EXPECT_FALSE(date.IsEmpty());
    EXPECT_EQ(date.GetDate(), kMarch5th2024);

    // The text, double and long variants look like the same date, yet none counts as set; only a
    // variant made with FromDate does. Their parts all read 0, unlike the -1 of an out-of-range
    // date.
    for (const ccVariant& other : {ccVariant::FromText("05.03.2024"), ccVariant::FromDouble(kMarch5th2024),
                                   ccVariant::FromLong(45356), ccVariant()}) {
        const ccDateTime value(other);
        EXPECT_FALSE(value.IsSet()) << other.vt;
        EXPECT_TRUE(value.IsEmpty()) << other.vt;
        EXPECT_EQ(value.GetDate(), 0.0);
        EXPECT_EQ(PartsOf(value), (Parts{0, 0, 0, 0, 0})) << other.vt;
    }

    EXPECT_FALSE(ccDateTime().IsEmpty()); // only a cleared value is empty
}

TEST(ccDateTimeTest, ClearEmptiesTheValue)
{
    ccDateTime date = DateOf(kMarch5th2024);
    date.Clear();
    EXPECT_FALSE(date.IsSet());
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_EQ(date.GetDate(), 0.0);
    EXPECT_EQ(date.GetYear(), 0);
}

TEST(ccCompareDateTimeTest, Ordering)
{
    // unset is compared with a value made from text and with real dates. The rows show that two
    // unset values compare equal and that an unset value sorts before any date, even one far below
    // zero.
    const ccDateTime unset;
    struct Case {
        ccDateTime a;
        ccDateTime b;
        int result;
    };
    const Case cases[] = {
        {unset, ccDateTime(ccVariant::FromText("x")), 0},
        {unset, DateOf(0.0), -1},
        {DateOf(-100000.0), unset, 1},
        {DateOf(1.0), DateOf(2.0), -1},
        {DateOf(kMarch5th2024), DateOf(kMarch5th2024), 0},
        // 29 Dec 1899 06:00 lies after 29 Dec 1899 00:00, though -1.25 < -1.0.
        {DateOf(-1.25), DateOf(-1.0), 1},
        {DateOf(-1.25), DateOf(-0.5), -1},
        {DateOf(-0.5), DateOf(0.5), 0}, // both 30 Dec 1899 12:00
    };
    // A failing case prints both raw date numbers, which are needed to tell negative days apart.
    for (const Case& c : cases)
        EXPECT_EQ(ccCompareDateTime(c.a, c.b), c.result) << c.a.GetDate() << " vs " << c.b.GetDate();
}

} // namespace
