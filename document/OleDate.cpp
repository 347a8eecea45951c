/*
 * Converts between the stored day number and calendar days, and reads and writes dates in
 * archives. Day numbers count from kOleEpoch, and only the whole-day part maps to a calendar day.
 */
#include "document/OleDate.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double kMaxOleDay = 2958465.0; // 31 Dec 9999

} // namespace

OleDate OleDateToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // Today is the local calendar day, so the value is a whole number with no time of day.
    const sys_days day = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon) + 1} /
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    return {OleDate::Valid, static_cast<double>((day - kOleEpoch).count())};
}

std::optional<std::chrono::year_month_day> OleDateCalendarDay(const OleDate& date)
{
    using namespace std::chrono;
    // The negated comparison also rejects NaN, which fails every comparison.
    if (date.m_nStatus != OleDate::Valid || !(std::fabs(date.m_dDate) <= kMaxOleDay))
        return std::nullopt;
    // trunc rounds toward zero, so -1.5 becomes day -1, one day before the epoch.
    const year_month_day day{kOleEpoch + days{static_cast<int>(std::trunc(date.m_dDate))}};
    if (day.year() < year{100} || day.year() > year{9999})
        return std::nullopt;
    return day;
}

void SerializeOleDate(ArchiveReader& archive, OleDate& date)
{
    date.m_nStatus = archive.ReadI32();
    date.m_dDate = archive.ReadDouble();
}

void SerializeOleDate(ArchiveWriter& archive, const OleDate& date)
{
    archive.WriteI32(date.m_nStatus);
    // A Null date is stored with 0.0 whatever it held; reading keeps both fields as stored.
    archive.WriteDouble(date.m_nStatus == OleDate::Null ? 0.0 : date.m_dDate);
}
