/*
 * Lines match by article id and count alone. Each list being matched gets its own vector of taken
 * flags, so equal lines pair one to one. Two carried copies of a line tick two equal library
 * lines, and a third equal library line stays unticked. Candidates point into the passed library
 * list or into the connection points' accessory lists. Those lists must therefore outlive the
 * result and must not grow or shrink while it is used. TickedAccessories copies the lines out.
 */
#include "AccessoryCandidate.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/MediumSuitability.h"

namespace {

bool SameLine(const CAdditionalObject& a, const CAdditionalObject& b)
{
    return a.m_nArticleId == b.m_nArticleId && a.m_nCount == b.m_nCount;
}

// Takes the first line of `lines` equal to `line` that is not taken yet;
// false when there is none.
bool TakeMatch(const CAdditionalObject& line, const AdditionalObjectList& lines, std::vector<bool>& taken)
{
    // `taken` must have one flag per entry of `lines`; flag i marks lines[i] as used by an earlier
    // call.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!taken[i] && SameLine(line, lines[i])) {
            taken[i] = true;
            return true;
        }
    }
    return false;
}

// Unknown articles suit every medium.
bool ArticleSuitsMedium(int32_t articleId, int32_t medium)
{
    const CCadObjectArticle* article = FindArticle(articleId);
    return !article || SuitsMedium(MediumFlagsOf(*article), medium);
}

} // namespace

AccessoryCandidateList BuildObjectCandidates(const AdditionalObjectList& libraryLines,
                                             const AdditionalObjectList& carried, int32_t medium)
{
    AccessoryCandidateList candidates;
    std::vector<bool> matched(carried.size(), false);
    for (const CAdditionalObject& line : libraryLines) {
        // Matching runs before the medium test, so a carried line whose article does not suit the
        // medium still uses up its carried accessory and is kept, ticked but unavailable.
        const bool ticked = TakeMatch(line, carried, matched);
        const bool available = ArticleSuitsMedium(line.m_nArticleId, medium);
        // A line that is neither carried nor suitable is dropped.
        if (ticked || available)
            candidates.push_back({&line, ticked, available});
    }
    return candidates;
}

AccessoryCandidateList BuildConnectionCandidates(const CCadObjectConnectionPoint* from,
                                                 const CCadObjectConnectionPoint* to,
                                                 const AdditionalObjectList& carried)
{
    // Pointers, not copies: the candidates refer to the points' own lines.
    std::vector<const CAdditionalObject*> lines;
    if (from) {
        for (const CAdditionalObject& line : from->m_Accessories)
            lines.push_back(&line);
    }
    if (to) {
        // With no from point there is nothing to pair with, so every to line goes through.
        const AdditionalObjectList none;
        const AdditionalObjectList& fromLines = from ? from->m_Accessories : none;
        // Pairing keeps its own flags, apart from the carried matching below. Example: from [A, A]
        // and to [A, A, B] give A, A, B, each once.
        std::vector<bool> paired(fromLines.size(), false);
        for (const CAdditionalObject& line : to->m_Accessories) {
            if (!TakeMatch(line, fromLines, paired))
                lines.push_back(&line);
        }
    }
    AccessoryCandidateList candidates;
    std::vector<bool> matched(carried.size(), false);
    // Carried accessories are matched in this combined order, so a from line is ticked before an
    // equal to line.
    for (const CAdditionalObject* line : lines)
        candidates.push_back({line, TakeMatch(*line, carried, matched), true});
    return candidates;
}

AdditionalObjectList TickedAccessories(const AccessoryCandidateList& candidates)
{
    AdditionalObjectList accessories;
    for (const AccessoryCandidate& candidate : candidates) {
        // Unticked candidates, available or not, are left out.
        if (candidate.ticked)
            accessories.push_back(*candidate.line);
    }
    return accessories;
}
