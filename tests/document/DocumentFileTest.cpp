// The drawing file: its byte layout read back independently, older format
// versions, and the comparison of the stored catalogue records with the
// catalogue.

#include "DamagedFiles.h"
#include "DocumentFixtures.h"

#include <cstring>

using namespace document_fixtures;
using platform::UiAnswer;

namespace {

// Reads the file's primitives on its own terms (little-endian, the
// length-prefixed 8-bit strings), independent of the archive classes.
class Walker {
public:
    explicit Walker(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    uint32_t U32() { return static_cast<uint32_t>(Take(4)); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64()
    {
        const uint64_t bits = Take(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Str()
    {
        uint64_t length = Take(1);
        if (length == 0xFF) {
            length = Take(2);
            EXPECT_LT(length, 0xFFFEu);
        }
        std::string text(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                         m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + length));
        m_at += length;
        return text;
    }
    // The next bytes equal `expected`; they are passed over.
    void Expect(const std::vector<uint8_t>& expected)
    {
        ASSERT_LE(m_at + expected.size(), m_bytes.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at)));
        m_at += expected.size();
    }
    // An accessory record (version 8): two empty texts, six longs, 20
    // quantities, the two category texts. Returns the article id.
    int32_t Accessory()
    {
        EXPECT_EQ(U32(), 8u);
        EXPECT_EQ(Str(), "");
        EXPECT_EQ(Str(), "");
        I32();                      // count
        const int32_t id = I32();  // article
        for (int i = 0; i < 4 + 20; ++i)
            I32();
        Str();
        Str();
        return id;
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    uint64_t Take(std::size_t n)
    {
        if (m_at + n > m_bytes.size())
            throw std::out_of_range("past the end");
        uint64_t value = 0;
        for (std::size_t i = 0; i < n; ++i)
            value |= static_cast<uint64_t>(m_bytes[m_at + i]) << (8 * i);
        m_at += n;
        return value;
    }

    const std::vector<uint8_t>& m_bytes;
    std::size_t m_at = 0;
};

std::vector<uint8_t> Save(const CBrenvikCADDoc& doc)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

void Load(CBrenvikCADDoc& doc, const std::vector<uint8_t>& bytes)
{
    ArchiveReader archive(bytes);
    doc.Serialize(archive);
    EXPECT_EQ(archive.Remaining(), 0u);
}

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

class DocumentFileTest : public DocumentTest {
protected:
    // Two records that exercise deterministic storing: two languages in both
    // maps, a key set, fractional shapes, 8-bit texts, point accessories
    // with categories.
    void SetUp() override
    {
        CLibraryObject& pipe = AddLibrary(101, 1000, 100, 10, "Rohr \xD8 110");
        pipe.m_ShortNames.insert_or_assign("NL", "Buis");
        pipe.m_Captions = {{"DE", "Druckrohr \xB5"}, {"EN", "Pressure pipe"}};
        pipe.m_KeySet = {19, 7};
        pipe.m_strOrderNumber = "648 101 0110";
        symbol_fixtures::AddArc(pipe.m_Shapes, 0.1f, 33.3f, 12.7f, 0, 270.5f);
        AddBottomPoint(pipe, 0, 0);
        AddBottomPoint(pipe, 1, 1000);
        AddAccessory(pipe.m_ConnectionPoints[1].m_Accessories, 1001, true);
        AddAccessory(pipe.m_Accessories, 1011, true).m_strRemoveCategories = "20;30";
        CLibraryObject& valve = AddLibrary(301, 200, 100, 50, "Schieber");
        AddBottomPoint(valve, 0, 0);
        AddAccessory(valve.m_Accessories, 1008, true);
    }

    // pipe, pipe, valve in a row, the second pipe mirrored.
    void Draw(CBrenvikCADDoc& doc)
    {
        DrawingBuilder::SetLoading(doc, false);
        Place(doc, *FindLibraryObject(101), 0, 0);
        Place(doc, *FindLibraryObject(101), 1000, 0).m_bMirrorVertical = 1;
        Place(doc, *FindLibraryObject(301), 2000, 0);
        doc.RunEditCycle();
    }
};

TEST_F(DocumentFileTest, AnEmptyDrawingIs68BytesInTheDocumentedOrder)
{
    CBrenvikCADDoc doc;
    const std::vector<uint8_t> bytes = Save(doc);
    EXPECT_EQ(bytes, FromHex("08000000 00000000 00000000 00 02000000 0000000000000000 00 00 00 00000000 "
                             "00000000 00000000 00000000 00000000 00000000 00000000 00000000 02000000 00000000"));
    EXPECT_EQ(bytes.size(), 68u);
}

TEST_F(DocumentFileTest, ADrawingReadsBackFieldByField)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    doc.Connections()[1]->m_Accessories.emplace_back();
    doc.Connections()[1]->m_Accessories.back().m_nArticleId = 1099;
    doc.m_strAuthor = "Meier";
    doc.m_Date = {OleDate::Valid, 45456.25};
    doc.m_DrawingArea = {1, 2, 3, 4};  // left, top, right, bottom
    doc.m_nPageWidth = 2970;
    doc.m_nMedium = 1;
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{1, 2, 3, 4, 5, 6});
    DrawingBuilder::AppendText(doc);
    doc.Texts()[0]->m_strText = "\x80\xFF";
    auto item = std::make_unique<CGfxTextObject>();
    item->m_strText = "G";
    DrawingBuilder::AppendGraphicItem(doc, std::move(item));

    const std::vector<uint8_t> bytes = Save(doc);
    Walker w(bytes);
    EXPECT_EQ(w.U32(), 8u);
    // The records the objects use, once each, in order of first use.
    ASSERT_EQ(w.U32(), 2u);
    w.Expect(StoreRecord(*FindLibraryObject(101)));
    w.Expect(StoreRecord(*FindLibraryObject(301)));
    ASSERT_EQ(w.U32(), 3u);
    const std::tuple<int32_t, double, int32_t> objects[] = {{101, 0, 0}, {101, 1000, 1}, {301, 2000, 0}};
    for (const auto& [id, x, mirrored] : objects) {
        EXPECT_EQ(w.U32(), 6u);
        EXPECT_EQ(w.I32(), id);
        EXPECT_EQ(w.F64(), x);
        EXPECT_EQ(w.F64(), 0);  // y
        EXPECT_EQ(w.F64(), 0);  // angle
        const uint32_t accessories = w.U32();
        EXPECT_EQ(accessories, 1u);
        EXPECT_EQ(w.Accessory(), id == 101 ? 1011 : 1008);
        EXPECT_EQ(w.I32(), 0);  // mirrored horizontally
        EXPECT_EQ(w.I32(), mirrored);
        EXPECT_EQ(w.Str(), "");
        EXPECT_EQ(w.I32(), 1);  // info box
        EXPECT_EQ(w.F64(), -200);
        EXPECT_EQ(w.F64(), -200);
        EXPECT_EQ(w.F64(), 0);  // width
    }
    EXPECT_EQ(w.Str(), "Meier");
    EXPECT_EQ(w.I32(), 0);  // date: status, then the days
    EXPECT_EQ(w.F64(), 45456.25);
    EXPECT_EQ(w.Str(), "");
    EXPECT_EQ(w.Str(), "");
    EXPECT_EQ(w.Str(), "");
    ASSERT_EQ(w.U32(), 1u);
    EXPECT_EQ(w.U32(), 1u);  // type
    EXPECT_EQ(w.U32(), 1u);  // record version
    EXPECT_EQ(w.Str(), "G");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.F64(), 0);
    ASSERT_EQ(w.U32(), doc.Connections().size());
    for (const auto& entry : doc.Connections()) {
        EXPECT_EQ(w.U32(), 2u);
        EXPECT_EQ(w.U32(), 0u);  // placeholder
        EXPECT_EQ(w.I32(), entry->m_nFromObject);
        EXPECT_EQ(w.I32(), entry->m_nFromPoint);
        EXPECT_EQ(w.I32(), entry->m_nToObject);
        EXPECT_EQ(w.I32(), entry->m_nToPoint);
        std::vector<int32_t> ids;
        for (uint32_t n = w.U32(); n > 0; --n)
            ids.push_back(w.Accessory());
        EXPECT_EQ(ids, ArticleIds(entry->m_Accessories));
    }
    ASSERT_EQ(w.U32(), 1u);
    EXPECT_EQ(w.U32(), 1u);
    for (double value : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(w.F64(), value);
    // left, right, top, bottom: not the rectangle's order.
    EXPECT_EQ(w.I32(), 1);
    EXPECT_EQ(w.I32(), 3);
    EXPECT_EQ(w.I32(), 2);
    EXPECT_EQ(w.I32(), 4);
    EXPECT_EQ(w.I32(), 2970);
    EXPECT_EQ(w.I32(), 1);
    ASSERT_EQ(w.U32(), 1u);
    EXPECT_EQ(w.U32(), 1u);
    EXPECT_EQ(w.F64(), 0);
    EXPECT_EQ(w.F64(), 0);
    EXPECT_EQ(w.F64(), 0);
    EXPECT_EQ(w.F64(), 100);
    EXPECT_EQ(w.Str(), "\x80\xFF");
    EXPECT_TRUE(w.AtEnd());
}

// A file of format version v as older programs wrote it: one pipe, project
// texts, a graphic item of type 2 and one of type 1, a version-1
// connection record, a dimension, area and page width, medium 1 (gas), a
// text, each only where the version has it.
std::vector<uint8_t> OldFile(int32_t version)
{
    ArchiveWriter w;
    w.WriteI32(version);
    if (version >= 8)
        w.WriteI32(0);
    w.WriteI32(1);
    CCadObject pipe;
    pipe.m_nArticleId = 101;
    pipe.m_dX = 40;
    pipe.Serialize(w);
    for (const char* text : {"Meier"})
        w.WriteString(text);
    w.WriteI32(OleDate::Valid);
    w.WriteDouble(36526);
    for (const char* text : {"Beschreibung", "Projekt", "frei"})
        w.WriteString(text);
    if (version >= 2) {
        w.WriteI32(2);
        w.WriteI32(2);  // another type: nothing follows
        w.WriteI32(1);
        CGfxTextObject item;
        item.m_strText = "Bestand";
        item.Serialize(w);
    }
    if (version >= 3) {
        w.WriteI32(1);
        for (int32_t value : {1, 0, 1, 1, 0, 0})  // version 1, placeholder, 1:1 open
            w.WriteI32(value);
    }
    if (version >= 4) {
        w.WriteI32(1);
        CDimensionEntry{1, 2, 3, 4, 5, 6}.Serialize(w);
    }
    if (version >= 5) {
        for (int32_t value : {10, 20, 30, 40, 2100})
            w.WriteI32(value);
    }
    if (version >= 6)
        w.WriteI32(1);
    if (version >= 7) {
        w.WriteI32(1);
        CTextObject text;
        text.m_strText = "Alt";
        text.Serialize(w);
    }
    return w.TakeBytes();
}

TEST_F(DocumentFileTest, OlderFormatVersionsLoadWithTheirDefaults)
{
    for (const int32_t version : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(version);
        CBrenvikCADDoc doc;
        doc.m_nPageWidth = 777;  // not touched by files without it
        Load(doc, OldFile(version));
        ASSERT_EQ(doc.Objects().size(), 1u);
        EXPECT_EQ(doc.Objects()[0]->m_pLibraryObject, FindLibraryObject(101));
        EXPECT_EQ(doc.Objects()[0]->m_dX, 40);
        EXPECT_EQ(doc.m_strAuthor, "Meier");
        EXPECT_EQ(doc.m_Date, (OleDate{OleDate::Valid, 36526}));
        EXPECT_EQ(doc.m_strSpare, "frei");
        EXPECT_EQ(doc.GfxObjects().size(), version >= 2 ? 1u : 0u);
        EXPECT_EQ(doc.Connections().size(), version >= 3 ? 1u : 0u);
        if (version >= 3) {
            EXPECT_EQ(SidesOf(doc)[0], (Sides{1, 1, 0, 0}));
            EXPECT_TRUE(doc.Connections()[0]->m_Accessories.empty());
        }
        EXPECT_EQ(doc.Dimensions().size(), version >= 4 ? 1u : 0u);
        EXPECT_EQ(doc.m_DrawingArea, version >= 5 ? (platform::Rect{10, 30, 20, 40}) : platform::Rect{});
        EXPECT_EQ(doc.m_nPageWidth, version >= 5 ? 2100 : 777);
        EXPECT_EQ(doc.m_nMedium, version >= 6 ? 1 : 3);
        EXPECT_EQ(doc.Texts().size(), version >= 7 ? 1u : 0u);
        if (version >= 7) {
            EXPECT_EQ(doc.Texts()[0]->m_strText, "Alt");
        }
    }
    // None of them asks about the catalogue.
    EXPECT_TRUE(ui.Messages().empty());
}

// Zeros, junk, a version no program wrote (a newer one too: its fields are
// unknown), bytes after the last field, a missing last byte: the file is
// refused, and the catalogue question never comes before that is known.
TEST_F(DocumentFileTest, ADamagedFileIsRefusedWithoutAskingAboutTheCatalogue)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    const std::vector<uint8_t> saved = Save(doc);
    FindLibraryObject(101)->m_dHeight = 110;  // reading the file whole asks

    auto forms = testing_support::DamagedForms(saved, 1 << 20, CBrenvikCADDoc::kFileVersion);
    std::vector<uint8_t> oneMore = saved;
    oneMore.push_back(0);
    forms.push_back({"one-byte-after", oneMore});
    forms.push_back({"last-byte-missing", std::vector<uint8_t>(saved.begin(), saved.end() - 1)});
    for (const auto& form : forms) {
        CBrenvikCADDoc loaded;
        ArchiveReader archive(form.bytes);
        EXPECT_THROW(loaded.Serialize(archive), ArchiveError) << form.name;
    }
    EXPECT_TRUE(ui.Messages().empty());

    CBrenvikCADDoc loaded;
    Load(loaded, saved);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(DocumentFileTest, ATypeTwoGraphicItemIsNotWrittenBack)
{
    CBrenvikCADDoc doc;
    Load(doc, OldFile(7));
    const std::vector<uint8_t> saved = Save(doc);
    CBrenvikCADDoc again;
    Load(again, saved);
    ASSERT_EQ(again.GfxObjects().size(), 1u);
    EXPECT_EQ(static_cast<const CGfxTextObject&>(*again.GfxObjects()[0]).m_strText, "Bestand");
}

TEST_F(DocumentFileTest, AnUnchangedCatalogueAsksNothingAndSavesTheSameBytes)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    const std::vector<uint8_t> saved = Save(doc);

    CBrenvikCADDoc loaded;
    Load(loaded, saved);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(loaded.Objects().size(), 3u);
    EXPECT_EQ(loaded.Objects()[1]->m_pLibraryObject, FindLibraryObject(101));
    EXPECT_EQ(Save(loaded), saved);
}

TEST_F(DocumentFileTest, AChangedCatalogueAsksOnceAndYesTakesTheCatalogue)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    doc.Objects()[0]->m_Accessories[0].m_strRemoveCategories = "stored";
    const std::vector<uint8_t> saved = Save(doc);

    // Both records changed since: still one question.
    FindLibraryObject(101)->m_Captions.insert_or_assign("EN", "PE pressure pipe");
    FindLibraryObject(301)->m_dWidth = 190;
    FindLibraryObject(101)->m_Accessories[0].m_strRemoveCategories = "20;30;40";
    g_LanguageTable["LID_MSG_CHANGED_LIBRARY"] = "Katalog ge\xE4ndert";
    ui.QueueAnswer(UiAnswer::Yes);
    CBrenvikCADDoc loaded;
    Load(loaded, saved);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Katalog ge\xE4ndert");
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::YesNo);
    EXPECT_EQ(ui.Messages()[0].icon, platform::UiIcon::Question);
    ASSERT_EQ(loaded.Objects().size(), 3u);
    EXPECT_EQ(loaded.Objects()[0]->m_pLibraryObject, FindLibraryObject(101));
    EXPECT_EQ(loaded.Objects()[2]->m_pLibraryObject, FindLibraryObject(301));
    // The accessories take the catalogue's category texts.
    EXPECT_EQ(loaded.Objects()[0]->m_Accessories[0].m_strRemoveCategories, "20;30;40");
}

TEST_F(DocumentFileTest, NoKeepsTheStoredArticlesWithTheirTexts)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    doc.Objects()[0]->m_Accessories[0].m_strRemoveCategories = "stored";
    const std::vector<uint8_t> saved = Save(doc);

    FindLibraryObject(101)->m_dHeight = 110;
    ui.QueueAnswer(UiAnswer::No);
    CBrenvikCADDoc loaded;
    Load(loaded, saved);
    ASSERT_EQ(ui.Messages().size(), 1u);
    ASSERT_EQ(loaded.Objects().size(), 3u);
    const CLibraryObject* stored = loaded.Objects()[0]->m_pLibraryObject;
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, FindLibraryObject(101));
    EXPECT_EQ(stored->m_dHeight, 100);
    EXPECT_EQ(loaded.Objects()[1]->m_pLibraryObject, stored);
    EXPECT_NE(loaded.Objects()[2]->m_pLibraryObject, FindLibraryObject(301));
    EXPECT_EQ(loaded.Objects()[0]->m_Accessories[0].m_strRemoveCategories, "stored");

    // Saving stores the catalogue's current records again: the next load
    // asks nothing.
    const std::vector<uint8_t> again = Save(loaded);
    CBrenvikCADDoc reloaded;
    Load(reloaded, again);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(reloaded.Objects()[0]->m_pLibraryObject, FindLibraryObject(101));
}

TEST_F(DocumentFileTest, AnArticleTheCatalogueLacks)
{
    std::vector<uint8_t> saved;
    std::size_t connections = 0;
    {
        CBrenvikCADDoc doc;
        Draw(doc);
        for (const auto& entry : doc.Connections())
            AddAccessory(entry->m_Accessories, 4711, false);
        saved = Save(doc);
        connections = doc.Connections().size();
    }
    std::erase_if(g_LibraryObjects, [](const auto& library) { return library->m_nId == 101; });

    // Yes drops the pipes, and every stored connection from the first
    // dropped piece on.
    ui.QueueAnswer(UiAnswer::Yes);
    CBrenvikCADDoc taken;
    Load(taken, saved);
    ASSERT_EQ(taken.Objects().size(), 1u);
    EXPECT_EQ(taken.Objects()[0]->m_pLibraryObject, FindLibraryObject(301));
    EXPECT_TRUE(taken.Connections().empty());

    // No keeps them on the stored record, which is stored again unmirrored;
    // the next load asks again, for that record only.
    ui.QueueAnswer(UiAnswer::No);
    CBrenvikCADDoc kept;
    Load(kept, saved);
    ASSERT_EQ(kept.Objects().size(), 3u);
    EXPECT_EQ(kept.Connections().size(), connections);
    const CLibraryObject* stored = kept.Objects()[1]->m_pLibraryObject;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_nId, 101);
    kept.RebuildConnections();
    EXPECT_EQ(Save(kept), saved);
    EXPECT_EQ(ui.Messages().size(), 2u);

    ui.QueueAnswer(UiAnswer::No);
    CBrenvikCADDoc reloaded;
    Load(reloaded, Save(kept));
    EXPECT_EQ(ui.Messages().size(), 3u);
    EXPECT_EQ(reloaded.Objects().size(), 3u);
}

// The stored records a No kept live as long as an object uses them: in the
// drawing, in its undo snapshots or on the clipboard, and no longer.
TEST_F(DocumentFileTest, KeptStoredRecordsLiveWithTheObjectsThatUseThem)
{
    CBrenvikCADDoc doc;
    Draw(doc);
    const std::vector<uint8_t> saved = Save(doc);
    FindLibraryObject(101)->m_dHeight = 110;
    ui.QueueAnswer(UiAnswer::No);
    auto loaded = std::make_unique<CBrenvikCADDoc>();
    Load(*loaded, saved);
    ASSERT_EQ(loaded->Objects().size(), 3u);
    const std::weak_ptr<CLibraryObject> record = loaded->Objects()[0]->m_pStoredRecord;
    ASSERT_FALSE(record.expired());
    EXPECT_EQ(loaded->Objects()[0]->m_pLibraryObject, record.lock().get());

    // Deleted from the drawing, the pipes come back from the snapshot.
    loaded->PushUndoState();
    for (const auto& object : loaded->Objects())
        loaded->SelectObject(*object, true);
    loaded->DeleteSelection();
    ASSERT_TRUE(loaded->Objects().empty());
    EXPECT_FALSE(record.expired()) << "the snapshot uses it";
    loaded->OnEditUndo();
    ASSERT_EQ(loaded->Objects().size(), 3u);
    EXPECT_EQ(loaded->Objects()[0]->m_pLibraryObject->m_dHeight, 100);

    // A copy outlives the drawing, snapshots and all.
    auto copy = std::make_unique<CCadObject>();
    copy->CopyFrom(*loaded->Objects()[0]);
    loaded.reset();
    ASSERT_FALSE(record.expired());
    EXPECT_EQ(copy->GetLibraryObject()->m_dHeight, 100);
    copy.reset();
    EXPECT_TRUE(record.expired()) << "nothing keeps it once no object uses it";
}

} // namespace

