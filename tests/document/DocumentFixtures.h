#pragma once
// Catalogue records, placed objects and fakes for the drawing document
// tests: a host with scripted answers, a view that records the hints, and a
// fixture that leaves the catalogue and the language table empty again.

#include "DrawingBuilder.h"
#include "ScriptedUi.h"
#include "tests/catalog/SymbolFixtures.h"

#include "document/CBrenvikCADDoc.h"
#include "document/DocumentItemsListener.h"
#include "document/IDocumentHost.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/SafeFileWriter.h"
#include "support/ccLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace document_fixtures {

// A catalogue record of the given size (owned by the catalogue), with a
// German short name when given.
inline CLibraryObject& AddLibrary(int32_t id, double width, double height, int32_t category = -1,
                                  const std::string& germanName = "")
{
    g_LibraryObjects.push_back(symbol_fixtures::BoxSymbol(id, width, height));
    CLibraryObject& library = *g_LibraryObjects.back();
    library.m_nCategoryId = category;
    if (!germanName.empty())
        library.m_ShortNames.insert_or_assign("DE", germanName);
    return library;
}

// A connection point on the lower edge of the symbol, where its drawing
// position is exact: (object x + x, object y + height) for an unturned object.
inline CCadObjectConnectionPoint& AddBottomPoint(CLibraryObject& library, int32_t type, double x)
{
    return symbol_fixtures::AddPoint(library, type, x, library.m_dHeight, 90);
}

inline CAdditionalObject& AddAccessory(AdditionalObjectList& list, int32_t articleId, bool addAutomatically,
                                       int32_t count = 1)
{
    CAdditionalObject& accessory = list.emplace_back();
    accessory.m_nArticleId = articleId;
    accessory.m_bAddAutomatically = addAutomatically ? 1 : 0;
    accessory.m_nCount = count;
    return accessory;
}

// Appends a placed object of the library at (x, y) with the library's
// automatic accessories, as placing does.
inline CCadObject& Place(CBrenvikCADDoc& doc, CLibraryObject& library, double x, double y, double angle = 0)
{
    DrawingBuilder::AppendObject(doc);
    CCadObject& object = *doc.Objects().back();
    symbol_fixtures::Place(object, &library, x, y, angle);
    for (const CAdditionalObject& line : library.m_Accessories) {
        if (line.m_bAddAutomatically)
            object.m_Accessories.push_back(line);
    }
    return object;
}

// A 1000 x 100 pipe, order number "648101", German short name "Rohr", with
// a connection point in the middle of either end, facing away.
inline CLibraryObject& AddPipe()
{
    CLibraryObject& pipe = AddLibrary(101, 1000, 100, 10, "Rohr");
    pipe.m_strOrderNumber = "648101";
    symbol_fixtures::AddPoint(pipe, 1, 0, 50, 270);
    symbol_fixtures::AddPoint(pipe, 1, 1000, 50, 90);
    return pipe;
}

// A catalogue article (owned by the catalogue) that shows its width x
// height box as its symbol, with its connection point at (x, y).
inline CCadObjectArticle& AddSymbolArticle(int32_t id, double width, double height, double x, double y,
                                           double angle = 0)
{
    g_Articles.push_back(std::make_unique<CCadObjectArticle>());
    CCadObjectArticle& article = *g_Articles.back();
    article.m_nId = id;
    article.m_nShowSymbol = 1;
    article.m_dSymbolWidth = width;
    article.m_dSymbolHeight = height;
    symbol_fixtures::AddBox(article.m_Shapes, static_cast<float>(width), static_cast<float>(height));
    article.m_ConnectionPoint.m_dX = x;
    article.m_ConnectionPoint.m_dY = y;
    article.m_ConnectionPoint.m_dAngle = angle;
    return article;
}

// A connection entry at (x, y) between pieces `from` and `to` (0: none).
inline CConnectionEntry& AddEntry(CBrenvikCADDoc& doc, double x, double y, int32_t from, int32_t to)
{
    DrawingBuilder::AppendConnection(doc);
    CConnectionEntry& entry = *doc.Connections().back();
    entry.m_dX = x;
    entry.m_dY = y;
    entry.m_nFromObject = from;
    entry.m_nToObject = to;
    return entry;
}

// Writes bytes as the file `path`; false when that failed.
inline bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    platform::SafeFileWriter writer(path);
    return writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) &&
           writer.Commit();
}

// The drawing in its file format.
inline std::vector<uint8_t> DrawingBytes(const CBrenvikCADDoc& doc)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

inline std::vector<int32_t> ArticleIds(const AdditionalObjectList& accessories)
{
    std::vector<int32_t> ids;
    for (const CAdditionalObject& accessory : accessories)
        ids.push_back(accessory.m_nArticleId);
    return ids;
}

// The sides of a connection entry, for compact expectations.
struct Sides {
    int32_t fromObject, fromPoint, toObject, toPoint;
    friend bool operator==(const Sides&, const Sides&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Sides& s)
    {
        return os << "(" << s.fromObject << ":" << s.fromPoint << " -> " << s.toObject << ":" << s.toPoint << ")";
    }
};

inline std::vector<Sides> SidesOf(const CBrenvikCADDoc& doc)
{
    std::vector<Sides> sides;
    for (const auto& entry : doc.Connections())
        sides.push_back({entry->m_nFromObject, entry->m_nFromPoint, entry->m_nToObject, entry->m_nToPoint});
    return sides;
}

class FakeHost final : public IDocumentHost {
public:
    std::optional<platform::Size> clientSize;
    bool startPhase = false;
    bool partsVisible = false;
    bool connectionsVisible = false;
    // What the Save command does to the document (null: the user cancels).
    CBrenvikCADDoc* saves = nullptr;
    // The answer of the project properties dialog: OK with these values.
    std::optional<ProjectProperties> properties;
    int saveCalls = 0;
    int propertiesCalls = 0;

    void FileSave() override
    {
        ++saveCalls;
        if (saves)
            saves->SetModifiedFlag(false);
    }
    bool IsPaneVisible(Pane pane) const override
    {
        return pane == Pane::Parts ? partsVisible : connectionsVisible;
    }
    bool InStartPhase() const override { return startPhase; }
    std::optional<platform::Size> ViewClientSize() const override { return clientSize; }
    bool EditProjectProperties(ProjectProperties& values) override
    {
        ++propertiesCalls;
        if (!properties)
            return false;
        values = *properties;
        return true;
    }
};

// A view as far as the document sees it: logs the hints, re-origins the
// drawing on hints 0 and 3 as the drawing view does, and logs the items
// notifications.
class RecordingView final : public platform::DocumentListener, public DocumentItemsListener {
public:
    explicit RecordingView(CBrenvikCADDoc& doc) : m_doc(doc)
    {
        doc.AddListener(this);
        doc.AddItemsListener(this);
    }
    ~RecordingView() override
    {
        m_doc.RemoveListener(this);
        m_doc.RemoveItemsListener(this);
    }

    void OnUpdate(platform::DocumentListener*, int32_t hint) override
    {
        log.push_back(std::to_string(hint));
        if (hint == 0 || hint == 3)
            m_doc.ReOrigin();
    }
    void OnItemsReplacing() override { log.push_back("replacing"); }
    void OnConnectionsReplaced() override { log.push_back(m_doc.IsLoading() ? "connections(loading)" : "connections"); }

    std::vector<std::string> log;

private:
    CBrenvikCADDoc& m_doc;
};

// Leaves the catalogue, the mirrored copies with it, and the language table
// as empty as it found them.
class DocumentTest : public testing::Test {
protected:
    void TearDown() override
    {
        FreeLibraryDatabase();
        g_LanguageTable.clear();
    }

    testing_support::ScriptedUi ui;
};

// The same with the demo catalogue beside the program loaded, for the
// sample drawings; its CAD systems go with it.
class DemoCatalogueTest : public DocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName))
            << "the demo catalogue beside the program";
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        g_CadSystems.RemoveAll();
    }
};

} // namespace document_fixtures
