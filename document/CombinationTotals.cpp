/*
 * Sums article counts over drawings. AddDocument walks each placed object and its accessories,
 * then each connection's accessories. Total finds or appends an article's running total through an
 * index that maps the key to its position in m_Articles. Texts are filled in only when an article
 * is first met, so later drawings never change them. Sorted returns a sorted copy and leaves the
 * first-met order intact.
 */
#include "document/CombinationTotals.h"

#include "document/CBrenvikCADDoc.h"

#include "catalog/CatalogueDatabase.h"
#include "catalog/CatalogueFilter.h"

#include <algorithm>

CCombinationArticle& CombinationTotals::Total(int64_t id, bool& added)
{
    // The new article's index is the current size, so it matches the push_back below; with two
    // totals already stored, a new id maps to 2.
    const auto [found, inserted] = m_Index.try_emplace(id, m_Articles.size());
    added = inserted;
    if (inserted)
        m_Articles.push_back(CCombinationArticle{id, 0, {}, {}});
    return m_Articles[found->second];
}

void CombinationTotals::AddAccessories(const AdditionalObjectList& accessories)
{
    for (const CAdditionalObject& accessory : accessories) {
        bool added = false;
        CCombinationArticle& total = Total(accessory.m_nArticleId, added);
        if (added) {
            // An article the catalogue lacks still counts, without texts.
            if (const CCadObjectArticle* article = FindArticle(accessory.m_nArticleId)) {
                total.m_strOrderNumber = article->m_strOrderNumber;
                total.m_strCaption = TextInLanguage(article->m_Captions, m_strLanguage);
            }
        }
        // Counts of repeated lines add up: a line with count 3 met twice gives 6.
        total.m_nCount += accessory.m_nCount;
    }
}

void CombinationTotals::AddDocument(const CBrenvikCADDoc& doc)
{
    for (const auto& object : doc.Objects()) {
        if (const CLibraryObject* library = object->GetLibraryObject()) {
            bool added = false;
            // Placed objects are keyed by their library object's negated id, and accessories by
            // their article id.
            CCombinationArticle& total = Total(-static_cast<int64_t>(library->m_nId), added);
            if (added) {
                total.m_strOrderNumber = library->m_strOrderNumber;
                total.m_strCaption = TextInLanguage(library->m_Captions, m_strLanguage);
            }
            ++total.m_nCount;
        }
        AddAccessories(object->m_Accessories);
    }
    for (const auto& connection : doc.Connections())
        AddAccessories(connection->m_Accessories);
}

std::vector<CCombinationArticle> CombinationTotals::Sorted() const
{
    std::vector<CCombinationArticle> sorted = m_Articles;
    const auto key = [](const CCombinationArticle& article) -> const std::string& {
        static const std::string kLast = "ZZZZZZZZZZ";
        return article.m_strOrderNumber.empty() ? kLast : article.m_strOrderNumber;
    };
    // Stable, so equal order numbers keep their order, as a bubble sort
    // that swaps only on "less" would leave them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const CCombinationArticle& a, const CCombinationArticle& b) { return key(a) < key(b); });
    return sorted;
}
