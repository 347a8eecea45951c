#pragma once
// A category of library objects. Categories steer the connection rule and
// the automatic accessories, and belong to a main group for the catalogue
// pane's filter.

#include "catalog/Archive.h"

#include <cstdint>
#include <string>

class CCadObjectCategory {
public:
    // Stores version 3, loads versions 1 to 3.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    int32_t m_nId = 0;
    std::string m_strName;  // single-language name of records before version 2
    StringMap m_Names;      // by language code
    int32_t m_nMaingroupId = -1;  // -1 none
};
