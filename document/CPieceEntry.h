#pragma once
// The drawing's bill of materials as rows built on demand: the parts list (a
// row per placed object followed by a row per accessory of it) and the
// connection list (a row per accessory of a connection, or one row for a
// connection without accessories). Nothing of it is stored: every reader
// (the list panes, the inquiry files, printing) builds its own rows from the
// document and owns them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;

// An article's texts from the tender-text file. The rows of one article
// share one copy: a town's network lists thousands of rows of a few
// articles, and copies of these long texts made a big drawing's lists slow.
struct PieceTenderTexts {
    std::string m_strTitle;         // the group's title
    std::string m_strText;          // the group's tender text
    std::string m_strSupplierLabel;
    std::string m_strProductText;   // the product's own tender text
};

struct CPieceEntry {
    std::string m_strOrderNumber;  // as the catalogue stores it, blanks kept
    std::string m_strCaption;      // in the current language
    std::string m_strComment;      // the placed object's (object rows only)
    int32_t m_nCount = 0;
    // Piece number (parts) or connection number (connections): an object or
    // connection and its accessory rows share it.
    int32_t m_nNumber = 0;
    bool m_bSubRow = false;  // an accessory under an object or connection
    // The article's media; all false (also on object and connection rows)
    // means it fits every medium.
    bool m_bFitsGas = false;
    bool m_bFitsWater = false;
    bool m_bFitsSewage = false;
    // Null when the row has no tender texts; Tender() reads them either way.
    std::shared_ptr<const PieceTenderTexts> m_pTenderTexts;
    CCadObject* m_pObject = nullptr;          // not owned
    CConnectionEntry* m_pConnection = nullptr;  // not owned

    // The row's tender texts, all empty when it has none.
    const PieceTenderTexts& Tender() const;
};

using PieceEntryList = std::vector<std::unique_ptr<CPieceEntry>>;

// The modes of BuildPieceEntries; also the two lists' modes.
inline constexpr int32_t kPieceModeParts = 1;
inline constexpr int32_t kPieceModeConnections = 2;

// Mode 1 builds the parts rows, mode 2 the connection rows, replacing what
// `rows` held (its row objects are reused for the new rows, so pointers to
// them now show the new rows); any other mode leaves `rows` untouched. Equal articles are
// never merged. Tender texts come from g_TenderTexts (parts rows only),
// captions in GetCurrentLanguage(). An accessory whose article is not in the
// catalogue still gives a row, with its count and empty texts.
void BuildPieceEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows, int32_t mode);
// BuildPieceEntries in mode 2.
void BuildConnectionEntries(const CBrenvikCADDoc& doc, PieceEntryList& rows);
