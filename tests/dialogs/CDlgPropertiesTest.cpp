// The project properties dialog's medium list and date field.

#include "dialogs/CDlgProperties.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(CDlgProperties, MediumCodesMapToTheThreeListEntries)
{
    const struct {
        int32_t code;
        int index;
        int32_t storedAfterOk;
    } cases[] = {{1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {7, 2, 3}, {0, 2, 3}, {-1, 2, 3}};
    for (const auto& c : cases) {
        const int index = CDlgProperties::MediumIndexFromCode(c.code);
        EXPECT_EQ(index, c.index) << c.code;
        EXPECT_EQ(CDlgProperties::MediumCodeFromIndex(index, c.code), c.storedAfterOk) << c.code;
    }
    // No list entry chosen: the code stays.
    EXPECT_EQ(CDlgProperties::MediumCodeFromIndex(-1, 7), 7);
}

TEST(CDlgProperties, DatesMapToCalendarDaysAndKeepTheirTimeOfDay)
{
    const OleDate noon{OleDate::Valid, 45000.5}; // 15 Mar 2023 12:00
    EXPECT_EQ(CDlgProperties::CalendarDay(noon), year{2023} / March / 15);
    EXPECT_EQ(CDlgProperties::CalendarDay({OleDate::Valid, 0.0}), year{1899} / December / 30);
    // Before day 0 the fraction still counts forward: -1.25 is 29 Dec 06:00.
    EXPECT_EQ(CDlgProperties::CalendarDay({OleDate::Valid, -1.25}), year{1899} / December / 29);
    for (const OleDate& none : {OleDate{OleDate::Null, 0.0}, OleDate{OleDate::Invalid, 45000.0},
                                OleDate{OleDate::Valid, 1e300}, OleDate{OleDate::Valid, -700000.0}})
        EXPECT_FALSE(CDlgProperties::CalendarDay(none)) << none.m_dDate;

    EXPECT_EQ(CDlgProperties::WithCalendarDay(noon, year{2023} / March / 16), (OleDate{OleDate::Valid, 45001.5}));
    EXPECT_EQ(CDlgProperties::WithCalendarDay({OleDate::Valid, -1.25}, year{1899} / December / 27),
              (OleDate{OleDate::Valid, -3.25}));
    // A null date gets the day at midnight.
    EXPECT_EQ(CDlgProperties::WithCalendarDay({}, year{2024} / January / 1), (OleDate{OleDate::Valid, 45292.0}));
}

} // namespace
