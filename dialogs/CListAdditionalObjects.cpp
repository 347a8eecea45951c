/*
 * Shows the dialog's accessory candidates as list entries whose data pointer is the candidate
 * itself. The tick and count come from the candidate, and the other columns come from the article
 * found by the line's article id. A click in the select column flips the tick in the candidate and
 * redraws that row; the text colour depends on the candidate's availability.
 */
#include "CListAdditionalObjects.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/CatalogueFilter.h"
#include "document/PieceListColumns.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"

namespace {

// Every entry's data is a candidate added by AddCandidates, and this cast relies on that.
AccessoryCandidate& Candidate(void* data) { return *static_cast<AccessoryCandidate*>(data); }

} // namespace

void CListAdditionalObjects::AddCandidates()
{
    // Entries point at the candidates themselves, so a tick flipped in the list changes
    // m_candidates directly.
    for (AccessoryCandidate& candidate : m_candidates)
        AddEntry(&candidate);
}

void CListAdditionalObjects::InitColumns()
{
    AddColumn(kColumnSelect, ccGetLngText("LID_LIST_COMMON_SELECT").c_str(), 28, 30);
    AddColumn(kColumnCount, ccGetLngText("LID_LIST_PIECES_COUNT").c_str(), 40, 520);
    AddColumn(kColumnOrderNumber, ccGetLngText("LID_LIST_PIECES_ORDERNR").c_str(), 80, 10);
    AddColumn(kColumnCaption, ccGetLngText("LID_LIST_PIECES_CAPTION").c_str(), 150, 10);
    AddColumn(kColumnAlternate, ccGetLngText("LID_LIST_PIECES_ALTERNATE").c_str(), 150, 10);
}

void CListAdditionalObjects::OnCellClicked(int, int, unsigned columnId, void* data, int)
{
    // Clicks in other columns or on no entry are ignored.
    if (columnId != kColumnSelect || !data)
        return;
    Candidate(data).ticked = !Candidate(data).ticked;
    RedrawEntry(data);
}

platform::Color CListAdditionalObjects::GetEntryTextColor(void* data, unsigned, platform::Color normal, bool)
{
    // An unavailable candidate uses kOffMediumColour whether or not its row is selected.
    if (Candidate(data).available)
        return normal;
    return kOffMediumColour;
}

ccVariant CListAdditionalObjects::GetCellValue(unsigned columnId, void* data)
{
    const AccessoryCandidate& candidate = Candidate(data);
    if (columnId == kColumnSelect)
        return ccVariant::FromLong(candidate.ticked ? 1 : 0);
    if (columnId == kColumnCount)
        return ccVariant::FromLong(candidate.line->m_nCount);
    const CCadObjectArticle* article = FindArticle(candidate.line->m_nArticleId);
    // An article id that cannot be found leaves the order number, caption and alternative
    // description empty.
    if (!article)
        return {};
    switch (columnId) {
    case kColumnOrderNumber:
        return ccVariant::FromText(article->m_strOrderNumber);
    case kColumnCaption:
        return ccVariant::FromText(std::string(TextInLanguage(article->m_Captions, GetCurrentLanguage())));
    case kColumnAlternate:
        return ccVariant::FromText(GetAltDescription(article->m_strOrderNumber));
    default:
        return {};
    }
}
