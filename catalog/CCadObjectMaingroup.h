#pragma once
// A main group: groups categories for the catalogue pane's filter.

#include "catalog/Archive.h"

#include <cstdint>

class CCadObjectMaingroup {
public:
    // Version 1; the version read is not looked at.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    int32_t m_nId = 0;
    StringMap m_Names;        // by language code, shown in the catalogue pane
    StringMap m_SecondTexts;  // by language code, stored only
};
