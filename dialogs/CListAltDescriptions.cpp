/*
 * Lists article records whose entry data points to a CCadObjectArticle. Each cell is read from
 * that record, or from the alternative descriptions keyed by its order number. The double-click
 * command is the modify command given at construction.
 */
#include "CListAltDescriptions.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CCadObjectArticle.h"
#include "catalog/CatalogueFilter.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"

namespace {

const CCadObjectArticle& Record(void* data) { return *static_cast<const CCadObjectArticle*>(data); }

} // namespace

void CListAltDescriptions::InitColumns()
{
    // Set along with the columns so that a double click sends the modify button's command.
    SetDoubleClickCommand(m_modifyCommand);
    AddColumn(kColumnAlternate, ccGetLngText("LID_LIST_PIECES_ALTERNATE").c_str(), 120, 10);
    AddColumn(kColumnOrderNumber, ccGetLngText("LID_LIST_PIECES_ORDERNR").c_str(), 100, 10);
    AddColumn(kColumnCaption, ccGetLngText("LID_LIST_PIECES_CAPTION").c_str(), 150, 10);
}

// Looked up on each call rather than stored, so a changed description changes the weight on the
// next redraw.
bool CListAltDescriptions::IsEntryBold(void* data) { return HasAltDescription(Record(data).m_strOrderNumber); }

ccVariant CListAltDescriptions::GetCellValue(unsigned columnId, void* data)
{
    const CCadObjectArticle& record = Record(data);
    switch (columnId) {
    case kColumnAlternate:
        return ccVariant::FromText(GetAltDescription(record.m_strOrderNumber));
    case kColumnOrderNumber:
        return ccVariant::FromText(record.m_strOrderNumber);
    case kColumnCaption:
        // The caption in the current language, copied into a string for the variant.
        return ccVariant::FromText(std::string(TextInLanguage(record.m_Captions, GetCurrentLanguage())));
    default:
        return {};
    }
}
