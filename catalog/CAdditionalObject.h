#pragma once
// One accessory line: a further article (gasket, bolts, ...) with a count,
// hung under a library object, a connection point, an article group, a
// placed object or a connection. The two ";"-separated category lists steer
// the automatic removal and addition of the line when objects are connected.

#include "catalog/Archive.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CLibraryObject;

class CAdditionalObject {
public:
    static constexpr int kQuantitySlots = 20;

    // Stores version 8, loads versions 1 to 8 (older versions keep the
    // defaults for what they lack).
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Takes the two category texts of the library object's accessory line
    // with the same count, add flag and article id (the last such line when
    // there are several; none leaves the texts alone).
    void UpdateTexts(const CLibraryObject* libraryObject);

    friend bool operator==(const CAdditionalObject&, const CAdditionalObject&) = default;

    int32_t m_nCount = 1;
    int32_t m_nArticleId = -1;     // a CCadObjectArticle id, -1 none
    int32_t m_bAddAutomatically = 1;
    std::array<int32_t, 3> m_nExtra{};  // stored and copied, used by nothing
    std::array<int32_t, kQuantitySlots> m_nQuantities{};  // per connection-type slot
    std::string m_strRemoveCategories;  // category ids, ";"-separated
    std::string m_strAddCategories;
};

// Held by value: the lines of a record sit in one array.
using AdditionalObjectList = std::vector<CAdditionalObject>;

// DWORD n, then n accessory records. Loading empties the list first.
void SerializeAdditionalObjects(ArchiveReader& archive, AdditionalObjectList& accessories);
void SerializeAdditionalObjects(ArchiveWriter& archive, const AdditionalObjectList& accessories);
