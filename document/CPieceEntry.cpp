#include "CPieceEntry.h"

#include "document/CBrenvikCADDoc.h"

#include "catalog/CTenderTextFile.h"
#include "catalog/CatalogueFilter.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/MediumSuitability.h"
#include "support/CurrentLanguage.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Each article's tender texts, looked up once per build: many rows share
// an article, and reading the texts out of the file is the dearest part of
// a row. Keyed by the catalogue's order number string the row copied, so a
// row that finds its texts neither builds nor compares a text. Null: the
// article has none.
using TenderTextMemo = std::unordered_map<const std::string*, std::shared_ptr<const PieceTenderTexts>>;

// `orderNumber`: the catalogue's, which the row holds a copy of; null when
// the catalogue lacks the article.
void TakeTenderTexts(CPieceEntry& row, const std::string* orderNumber, TenderTextMemo& memo)
{
    if (!orderNumber || orderNumber->empty())
        return;
    const auto [found, added] = memo.try_emplace(orderNumber);
    if (added) {
        // The tender file keys its products by the order number without
        // blanks.
        std::string key = *orderNumber;
        key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
        PieceTenderTexts texts;
        if (!key.empty() &&
            g_TenderTexts.GetTenderText(key, texts.m_strTitle, texts.m_strText, texts.m_strSupplierLabel,
                                        texts.m_strProductText) == CTenderTextFile::kFound)
            found->second = std::make_shared<const PieceTenderTexts>(std::move(texts));
    }
    row.m_pTenderTexts = found->second;
}

// The rows of one build. A build reuses the rows of the last one, texts
// and all: a refill of the same drawing then allocates nothing for its
// rows, and a big drawing's refill is not spent in the allocator.
class RowSink {
public:
    explicit RowSink(PieceEntryList& rows) : m_rows(rows) {}
    // The rows past the last Next are dropped.
    ~RowSink() { m_rows.resize(m_used); }
    RowSink(const RowSink&) = delete;
    RowSink& operator=(const RowSink&) = delete;

    // A fresh row at the end of the build.
    CPieceEntry& Next()
    {
        if (m_used == m_rows.size())
            m_rows.push_back(std::make_unique<CPieceEntry>());
        CPieceEntry& row = *m_rows[m_used++];
        CPieceEntry fresh;
        // The fresh row takes the old texts' buffers, emptied.
        for (std::string CPieceEntry::*text : kTexts) {
            std::swap(fresh.*text, row.*text);
            (fresh.*text).clear();
        }
        row = std::move(fresh);
        return row;
    }

private:
    static constexpr std::string CPieceEntry::*kTexts[] = {&CPieceEntry::m_strOrderNumber, &CPieceEntry::m_strCaption,
                                                           &CPieceEntry::m_strComment};

    PieceEntryList& m_rows;
    std::size_t m_used = 0;
};

// A row for one accessory line; order number and caption come from its
// article (FindArticle of the line's) when the catalogue has it.
CPieceEntry& AccessoryRow(RowSink& rows, const CAdditionalObject& accessory, const CCadObjectArticle* article,
                          const std::string& language, int32_t number)
{
    CPieceEntry& row = rows.Next();
    row.m_nCount = accessory.m_nCount;
    row.m_nNumber = number;
    row.m_bSubRow = true;
    if (article) {
        row.m_strOrderNumber = article->m_strOrderNumber;
        row.m_strCaption = TextInLanguage(article->m_Captions, language);
        const MediumFlags fits = MediumFlagsOf(*article);
        row.m_bFitsGas = fits.gas;
        row.m_bFitsWater = fits.water;
        row.m_bFitsSewage = fits.sewage;
    }
    return row;
}

void BuildPartsRows(const CBrenvikCADDoc& doc, RowSink& rows, const std::string& language)
{
    int32_t piece = 0;
    TenderTextMemo tenderTexts;
    for (const auto& object : doc.Objects()) {
        CPieceEntry& row = rows.Next();
        row.m_nCount = 1;
        const CLibraryObject* library = object->GetLibraryObject();
        if (library) {
            row.m_strOrderNumber = library->m_strOrderNumber;
            row.m_strCaption = TextInLanguage(library->m_Captions, language);
        }
        TakeTenderTexts(row, library ? &library->m_strOrderNumber : nullptr, tenderTexts);
        row.m_strComment = object->m_strComment;
        row.m_pObject = object.get();
        row.m_nNumber = ++piece;
        for (const auto& accessory : object->m_Accessories) {
            const CCadObjectArticle* article = FindArticle(accessory.m_nArticleId);
            CPieceEntry& sub = AccessoryRow(rows, accessory, article, language, piece);
            TakeTenderTexts(sub, article ? &article->m_strOrderNumber : nullptr, tenderTexts);
            sub.m_pObject = object.get();
        }
    }
}

void BuildConnectionRows(const CBrenvikCADDoc& doc, RowSink& rows, const std::string& language)
{
    int32_t number = 0;
    for (const auto& connection : doc.Connections()) {
        ++number;
        if (connection->m_Accessories.empty()) {
            CPieceEntry& row = rows.Next();
            row.m_pConnection = connection.get();
            row.m_nNumber = number;
            continue;
        }
        for (const auto& accessory : connection->m_Accessories) {
            CPieceEntry& row =
                AccessoryRow(rows, accessory, FindArticle(accessory.m_nArticleId), language, number);
            // The connection list shows no media.
            row.m_bFitsGas = row.m_bFitsWater = row.m_bFitsSewage = false;
            row.m_pConnection = connection.get();
        }
    }
}

} // namespace

const PieceTenderTexts& CPieceEntry::Tender() const
{
    static const PieceTenderTexts none;
    return m_pTenderTexts ? *m_pTenderTexts : none;
}

void BuildPieceEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows, int32_t mode)
{
    if (mode != kPieceModeParts && mode != kPieceModeConnections)
        return;
    const std::string language = GetCurrentLanguage();
    RowSink sink(rows);
    if (mode == kPieceModeParts)
        BuildPartsRows(doc, sink, language);
    else
        BuildConnectionRows(doc, sink, language);
}

void BuildConnectionEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows)
{
    BuildPieceEntries(doc, rows, kPieceModeConnections);
}
