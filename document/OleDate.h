#pragma once
// A date as the drawing file keeps it: a status and the days since
// 30 Dec 1899 (the fraction is the time of day).

#include "catalog/Archive.h"

#include <cstdint>

struct OleDate {
    enum Status : int32_t { Valid = 0, Invalid = 1, Null = 2 };

    int32_t m_nStatus = Null;
    double m_dDate = 0.0;

    friend bool operator==(const OleDate&, const OleDate&) = default;
};

// Today's local date, without a time of day.
OleDate OleDateToday();

// A long status, then the double; a null date stores the value 0.0.
void SerializeOleDate(ArchiveReader& archive, OleDate& date);
void SerializeOleDate(ArchiveWriter& archive, const OleDate& date);
