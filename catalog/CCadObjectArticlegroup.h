#pragma once
// An article group: read with the catalogue and kept; nothing else uses it.

#include "catalog/Archive.h"
#include "catalog/CAdditionalObject.h"

#include <cstdint>
#include <string>

class CCadObjectArticlegroup {
public:
    // Stores version 2, loads versions 1 and 2; the accessories are replaced.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    int32_t m_nId = 0;
    std::string m_strFirstText;  // single-language texts of version 1 records
    std::string m_strSecondText;
    AdditionalObjectList m_Accessories;
    StringMap m_FirstTexts;  // by language code
    StringMap m_SecondTexts;
};
