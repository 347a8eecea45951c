#include "CPieceEntry.h"

#include "document/CBrenvikCADDoc.h"

#include "catalog/CTenderTextFile.h"
#include "catalog/CatalogueFilter.h"
#include "catalog/CatalogueDatabase.h"
#include "support/CurrentLanguage.h"

#include <algorithm>

namespace {

// The tender file keys its products by the order number without blanks.
void TakeTenderTexts(CPieceEntry& row)
{
    std::string key = row.m_strOrderNumber;
    key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
    if (!key.empty())
        g_TenderTexts.GetTenderText(key, row.m_strTenderTitle, row.m_strTenderText, row.m_strSupplierLabel,
                                    row.m_strProductText);
}

// A row for one accessory line; order number and caption come from its
// article when the catalogue has it.
std::unique_ptr<CPieceEntry> AccessoryRow(const CAdditionalObject& accessory, const std::string& language,
                                          int32_t number)
{
    auto row = std::make_unique<CPieceEntry>();
    row->m_nCount = accessory.m_nCount;
    row->m_nNumber = number;
    row->m_bSubRow = true;
    if (const CCadObjectArticle* article = FindArticle(accessory.m_nArticleId)) {
        row->m_strOrderNumber = article->m_strOrderNumber;
        row->m_strCaption = TextInLanguage(article->m_Captions, language);
        row->m_bFitsGas = article->m_nGas != 0;
        row->m_bFitsWater = article->m_nWater != 0;
        row->m_bFitsSewage = article->m_nSewage != 0;
    }
    return row;
}

void BuildPartsRows(const CBrenvikCADDoc& doc, PieceEntryList& rows, const std::string& language)
{
    int32_t piece = 0;
    for (const auto& object : doc.m_Objects) {
        auto row = std::make_unique<CPieceEntry>();
        row->m_nCount = 1;
        if (const CLibraryObject* library = object->GetLibraryObject()) {
            row->m_strOrderNumber = library->m_strOrderNumber;
            row->m_strCaption = TextInLanguage(library->m_Captions, language);
        }
        TakeTenderTexts(*row);
        row->m_strComment = object->m_strComment;
        row->m_pObject = object.get();
        row->m_nNumber = ++piece;
        rows.push_back(std::move(row));
        for (const auto& accessory : object->m_Accessories) {
            auto sub = AccessoryRow(accessory, language, piece);
            TakeTenderTexts(*sub);
            sub->m_pObject = object.get();
            rows.push_back(std::move(sub));
        }
    }
}

void BuildConnectionRows(const CBrenvikCADDoc& doc, PieceEntryList& rows, const std::string& language)
{
    int32_t number = 0;
    for (const auto& connection : doc.m_Connections) {
        ++number;
        if (connection->m_Accessories.empty()) {
            auto row = std::make_unique<CPieceEntry>();
            row->m_pConnection = connection.get();
            row->m_nNumber = number;
            rows.push_back(std::move(row));
            continue;
        }
        for (const auto& accessory : connection->m_Accessories) {
            auto row = AccessoryRow(accessory, language, number);
            // The connection list shows no media.
            row->m_bFitsGas = row->m_bFitsWater = row->m_bFitsSewage = false;
            row->m_pConnection = connection.get();
            rows.push_back(std::move(row));
        }
    }
}

} // namespace

void BuildPieceEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows, int32_t mode)
{
    if (mode != kPieceModeParts && mode != kPieceModeConnections)
        return;
    rows.clear();
    const std::string language = GetCurrentLanguage();
    if (mode == kPieceModeParts)
        BuildPartsRows(doc, rows, language);
    else
        BuildConnectionRows(doc, rows, language);
}

void BuildConnectionEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows)
{
    BuildPieceEntries(doc, rows, kPieceModeConnections);
}
