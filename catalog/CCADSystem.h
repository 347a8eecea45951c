#pragma once
// The product systems of the catalogue (a library object names its system by
// id); the catalogue pane lists them by name.

#include "catalog/Archive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCADSystem {
public:
    // Writes version 10; loading keeps the version read in m_nVersion.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    int32_t m_nId = 0;
    int32_t m_nVersion = 10;
    std::string m_strName;
};

// The systems keyed by name, with the id the last created system took.
class CCADSystemsCol {
public:
    // Loading first removes every system; a system read with an empty name
    // is dropped, a repeated name replaces the earlier system. Storing writes
    // only the systems with a name, and counts exactly those.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // A new system under `name` with the next id (last id + 1); it replaces a
    // system of the same name.
    CCADSystem* CreateSystem(const std::string& name);
    // Removes every system; the last id stays.
    void RemoveAll() { m_Systems.clear(); }
    // Every name, ascending by the Windows-1252 upper-case form compared as
    // unsigned bytes; equal forms keep the map's order.
    std::vector<std::string> GetSortedNames() const;

    int32_t m_nVersion = 10;
    int32_t m_nLastId = 0;
    std::map<std::string, std::unique_ptr<CCADSystem>> m_Systems;
};
