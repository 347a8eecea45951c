#pragma once
// The support library's global lookup tables. They are empty at start and
// nothing in the program fills them; typed values look names up in them and
// so find nothing.

#include "support/ccKeyedCollection.h"

#include <string>

// One entry of a data-type table entry: a key and its text.
struct ccDataTypeElement {
    std::string key;
    std::string text;

    const std::string& GetKey() const { return key; }
};

// A named data type with its elements.
struct ccDataTypeElementCollection {
    std::string name;
    ccKeyedCollection<ccDataTypeElement> elements;

    const std::string& GetKey() const { return name; }
};

struct ccCurrencyEntry {
    std::string code;
    int decimals = 0;
    double rate = 0.0; // units of this currency per unit of the reference currency

    const std::string& GetKey() const { return code; }
};

extern ccKeyedCollection<ccDataTypeElementCollection> g_DataTypeTable;
extern ccKeyedCollection<ccCurrencyEntry> g_CurrencyTable;
