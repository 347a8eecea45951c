#pragma once
// A date and time value that can be empty, as list cells and typed values
// carry it. Only a VT_DATE variant gives a set value; any other variant, even
// a text that reads as a date, gives the cleared value.

#include "support/ccVariant.h"

class ccDateTime {
public:
    ccDateTime() = default;
    explicit ccDateTime(const ccVariant& value);

    // date 0.0, status 0, not set, empty.
    void Clear();

    double GetDate() const { return m_date; }
    int GetStatus() const { return m_status; }
    bool IsSet() const { return m_isSet; }
    bool IsEmpty() const { return m_isEmpty; }

    // The calendar parts of the date, rounded to the nearest second: 0 when
    // the value is not set, -1 when the status is not 0 or the date lies
    // outside 1 Jan 100 .. 31 Dec 9999.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;

private:
    double m_date = 0.0;
    int m_status = 0; // 0 = valid
    bool m_isSet = false;
    bool m_isEmpty = false;
};

// -1, 0 or 1. Unset values are equal and sort before set ones; set values
// compare by time order (an OLE date below 0 counts its fraction forward, so
// -1.25 lies after -1.0).
int ccCompareDateTime(const ccDateTime& a, const ccDateTime& b);
