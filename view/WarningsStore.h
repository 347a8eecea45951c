#pragma once
// The article warnings the user switched off: the order numbers listed in
// section [Disabled] of "BrenvikCADWarnDisabled.ini" in the per-user data
// folder, under the keys "0", "1", "2", ... without gaps. Reading stops at
// the first key whose value is empty (or missing): a value deleted by hand
// hides the keys after it, and the next switch-off fills that key.
//
// One store serves one operation: its reads are cached (CINIFileEx).

#include "support/CINIFileEx.h"

#include <cstdint>
#include <string>

class WarningsStore {
public:
    // The file at <per-user data>/BrenvikCAD/BrenvikCADWarnDisabled.ini.
    WarningsStore();
    explicit WarningsStore(const std::string& path);

    // The user's file (the folder BrenvikCAD is created); empty when no
    // per-user data folder can be named.
    static std::string DefaultPath();

    // Whether a listed value equals the order number exactly.
    bool IsDisabled(const std::string& orderNumber);
    // Lists the order number under the first free key. False when the file
    // could not be written.
    bool Disable(const std::string& orderNumber);

private:
    // Walks the listed values; returns the index of the first empty one and
    // sets `found` when one equals `orderNumber`.
    int32_t Scan(const std::string& orderNumber, bool& found);

    CINIFileEx m_ini;
};
