#pragma once
// One language of the catalogue: its code ("DE") and display name.

#include "catalog/Archive.h"

#include <string>

class CCadLanguage {
public:
    // Version 1; the version read is not looked at.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    std::string m_strCode;
    std::string m_strName;
};
