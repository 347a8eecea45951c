#pragma once
// A tagged value: what a list cell or a typed value hands over. `vt` says
// which member holds the value; the others stay at their defaults. The type
// numbers are those of the Windows VARIANT the program's data was built with.

#include <cstdint>
#include <string>
#include <utility>

enum ccVarType : uint16_t {
    VT_EMPTY = 0,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_BOOL = 11,
};

struct ccVariant {
    ccVarType vt = VT_EMPTY;
    int32_t lVal = 0;
    double dblVal = 0.0;
    double date = 0.0; // OLE automation date: days since 30 Dec 1899, fraction = time of day
    bool boolVal = false;
    std::string bstrVal; // Windows-1252 text

    static ccVariant FromLong(int32_t value)
    {
        ccVariant v;
        v.vt = VT_I4;
        v.lVal = value;
        return v;
    }
    static ccVariant FromDouble(double value)
    {
        ccVariant v;
        v.vt = VT_R8;
        v.dblVal = value;
        return v;
    }
    static ccVariant FromDate(double oleDate)
    {
        ccVariant v;
        v.vt = VT_DATE;
        v.date = oleDate;
        return v;
    }
    static ccVariant FromBool(bool value)
    {
        ccVariant v;
        v.vt = VT_BOOL;
        v.boolVal = value;
        return v;
    }
    static ccVariant FromText(std::string text)
    {
        ccVariant v;
        v.vt = VT_BSTR;
        v.bstrVal = std::move(text);
        return v;
    }
};
