#pragma once
// The article totals of the combination print: every placed article, every
// accessory of an object and every accessory of a connection, summed over
// the drawings added, in the order first met.

#include "document/CCombinationArticle.h"

#include "catalog/CAdditionalObject.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CBrenvikCADDoc;

class CombinationTotals {
public:
    // Captions are taken in `language` (a two-letter code).
    explicit CombinationTotals(std::string language) : m_strLanguage(std::move(language)) {}

    void AddDocument(const CBrenvikCADDoc& doc);

    bool IsEmpty() const { return m_Articles.empty(); }
    // The totals by order number, byte by byte, ascending; an empty order
    // number sorts as "ZZZZZZZZZZ". Equal order numbers keep the order in
    // which they were first met.
    std::vector<CCombinationArticle> Sorted() const;

private:
    CCombinationArticle& Total(int64_t id, bool& added);
    void AddAccessories(const AdditionalObjectList& accessories);

    std::string m_strLanguage;
    std::vector<CCombinationArticle> m_Articles;
    std::unordered_map<int64_t, std::size_t> m_Index;
};
