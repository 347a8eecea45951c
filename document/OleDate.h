#pragma once
// A date as the drawing file keeps it: a status and the days since
// 30 Dec 1899 (the fraction is the time of day).

#include "catalog/Archive.h"

#include <chrono>
#include <cstdint>
#include <optional>

// Day 0 of OLE dates.
inline constexpr std::chrono::sys_days kOleEpoch = std::chrono::year{1899} / std::chrono::December / 30;

struct OleDate {
    enum Status : int32_t { Valid = 0, Invalid = 1, Null = 2 };

    int32_t m_nStatus = Null;
    double m_dDate = 0.0;

    friend bool operator==(const OleDate&, const OleDate&) = default;
};

// Today's local date, without a time of day.
OleDate OleDateToday();

// The calendar day of a valid date from 1 Jan 100 to 31 Dec 9999 (the time
// of day dropped); none for any other date.
std::optional<std::chrono::year_month_day> OleDateCalendarDay(const OleDate& date);

// A long status, then the double; a null date stores the value 0.0.
void SerializeOleDate(ArchiveReader& archive, OleDate& date);
void SerializeOleDate(ArchiveWriter& archive, const OleDate& date);
