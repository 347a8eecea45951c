#include "CPieceEntry.h"

#include "document/CBrenvikCADDoc.h"

#include "catalog/CTenderTextFile.h"
#include "catalog/CatalogueFilter.h"
#include "catalog/CatalogueDatabase.h"
#include "support/CurrentLanguage.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct TenderTexts {
    std::string title;
    std::string text;
    std::string supplierLabel;
    std::string productText;
};
// Each order number's tender texts, looked up once per build: many rows
// share an article, and reading the texts out of the file is the dearest
// part of a row.
using TenderTextMemo = std::unordered_map<std::string, TenderTexts>;

// The tender file keys its products by the order number without blanks.
void TakeTenderTexts(CPieceEntry& row, TenderTextMemo& memo)
{
    std::string key = row.m_strOrderNumber;
    key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
    if (key.empty())
        return;
    const auto [found, added] = memo.try_emplace(key);
    TenderTexts& texts = found->second;
    if (added)
        g_TenderTexts.GetTenderText(key, texts.title, texts.text, texts.supplierLabel, texts.productText);
    row.m_strTenderTitle = texts.title;
    row.m_strTenderText = texts.text;
    row.m_strSupplierLabel = texts.supplierLabel;
    row.m_strProductText = texts.productText;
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
    TenderTextMemo tenderTexts;
    for (const auto& object : doc.Objects()) {
        auto row = std::make_unique<CPieceEntry>();
        row->m_nCount = 1;
        if (const CLibraryObject* library = object->GetLibraryObject()) {
            row->m_strOrderNumber = library->m_strOrderNumber;
            row->m_strCaption = TextInLanguage(library->m_Captions, language);
        }
        TakeTenderTexts(*row, tenderTexts);
        row->m_strComment = object->m_strComment;
        row->m_pObject = object.get();
        row->m_nNumber = ++piece;
        rows.push_back(std::move(row));
        for (const auto& accessory : object->m_Accessories) {
            auto sub = AccessoryRow(accessory, language, piece);
            TakeTenderTexts(*sub, tenderTexts);
            sub->m_pObject = object.get();
            rows.push_back(std::move(sub));
        }
    }
}

void BuildConnectionRows(const CBrenvikCADDoc& doc, PieceEntryList& rows, const std::string& language)
{
    int32_t number = 0;
    for (const auto& connection : doc.Connections()) {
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
