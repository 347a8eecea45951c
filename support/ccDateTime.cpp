#include "support/ccDateTime.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace {

struct CalendarTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
};

constexpr int64_t kSecondsPerDay = 86400;

// An OLE date as calendar parts. The integer part counts days from
// 30 Dec 1899; the fraction is the time of day even for negative dates
// (-1.25 is 29 Dec 1899 06:00). Rounded to the nearest second; dates outside
// the years 100 .. 9999 have no calendar parts.
std::optional<CalendarTime> ToCalendarTime(double oleDate)
{
    // Far outside the valid range (about -657434 .. 2958466): stop before the
    // integer conversion could overflow.
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > 4.0e6)
        return std::nullopt;

    const double wholeDays = std::trunc(oleDate);
    int64_t days = static_cast<int64_t>(wholeDays);
    int64_t seconds = std::llround(std::fabs(oleDate - wholeDays) * kSecondsPerDay);
    if (seconds >= kSecondsPerDay) {
        ++days;
        seconds -= kSecondsPerDay;
    }

    using namespace std::chrono;
    const sys_days epoch = year{1899} / December / 30;
    const year_month_day date{epoch + std::chrono::days{days}};
    const int yearNumber = static_cast<int>(date.year());
    if (yearNumber < 100 || yearNumber > 9999)
        return std::nullopt;
    return CalendarTime{yearNumber, static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day())),
                        static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60)};
}

// The date on one time axis: for negative dates the fraction counts forward
// from the day, so it is added to the (negative) day number.
double LinearValue(double oleDate)
{
    const double wholeDays = std::trunc(oleDate);
    return wholeDays + std::fabs(oleDate - wholeDays);
}

template <typename Field>
int ReadField(bool isSet, int status, double date, Field field)
{
    if (!isSet)
        return 0;
    if (status != 0)
        return -1;
    const std::optional<CalendarTime> time = ToCalendarTime(date);
    return time ? field(*time) : -1;
}

} // namespace

ccDateTime::ccDateTime(const ccVariant& value)
{
    if (value.vt == VT_DATE) {
        m_date = value.date;
        m_status = 0;
        m_isSet = true;
        m_isEmpty = false;
    } else {
        Clear();
    }
}

void ccDateTime::Clear()
{
    m_date = 0.0;
    m_status = 0;
    m_isSet = false;
    m_isEmpty = true;
}

int ccDateTime::GetYear() const
{
    return ReadField(m_isSet, m_status, m_date, [](const CalendarTime& t) { return t.year; });
}

int ccDateTime::GetMonth() const
{
    return ReadField(m_isSet, m_status, m_date, [](const CalendarTime& t) { return t.month; });
}

int ccDateTime::GetDay() const
{
    return ReadField(m_isSet, m_status, m_date, [](const CalendarTime& t) { return t.day; });
}

int ccDateTime::GetHour() const
{
    return ReadField(m_isSet, m_status, m_date, [](const CalendarTime& t) { return t.hour; });
}

int ccDateTime::GetMinute() const
{
    return ReadField(m_isSet, m_status, m_date, [](const CalendarTime& t) { return t.minute; });
}

int ccCompareDateTime(const ccDateTime& a, const ccDateTime& b)
{
    if (!a.IsSet() || !b.IsSet())
        return a.IsSet() == b.IsSet() ? 0 : (a.IsSet() ? 1 : -1);
    const double left = LinearValue(a.GetDate());
    const double right = LinearValue(b.GetDate());
    if (left < right)
        return -1;
    if (left > right)
        return 1;
    return 0;
}
