// The drawing file (".bv2") of the drawing document. No magic and no class
// tags: the format version, the catalogue records the drawing uses, then the
// items and project data, each record written by its own Serialize.

#include "document/CBrenvikCADDoc.h"

#include "catalog/CatalogueDatabase.h"
#include "catalog/CLibraryObject.h"

#include "platform/IUi.h"
#include "support/ccLanguage.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// True when some stored record is missing from the catalogue or stores other
// bytes than the catalogue's record of that id.
bool DiffersFromCatalogue(const std::vector<std::unique_ptr<CLibraryObject>>& stored)
{
    return std::any_of(stored.begin(), stored.end(), [](const auto& record) {
        const CLibraryObject* current = FindLibraryObject(record->m_nId);
        return !current || StoreRecord(*current) != StoreRecord(*record);
    });
}

template <class Item>
void ReadItems(ArchiveReader& archive, std::vector<std::unique_ptr<Item>>& items)
{
    // Each record takes bytes, so the count cannot make this allocate more
    // than the file holds.
    const int32_t count = archive.ReadI32();
    for (int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<Item>();
        item->Serialize(archive);
        items.push_back(std::move(item));
    }
}

template <class Item>
void WriteItems(ArchiveWriter& archive, const std::vector<std::unique_ptr<Item>>& items)
{
    archive.WriteU32(static_cast<uint32_t>(items.size()));
    for (const auto& item : items)
        item->Serialize(archive);
}

} // namespace

bool CBrenvikCADDoc::ReadContents(const std::vector<uint8_t>& bytes)
{
    try {
        ArchiveReader archive(bytes);
        Serialize(archive);
    } catch (const ArchiveError&) {
        return false;
    }
    return true;
}

bool CBrenvikCADDoc::WriteContents(std::vector<uint8_t>& bytes)
{
    ArchiveWriter archive;
    Serialize(archive);
    bytes = archive.TakeBytes();
    return true;
}

void CBrenvikCADDoc::Serialize(ArchiveWriter& archive) const
{
    // Each record the objects use, once, in order of first use: the
    // catalogue's current one, or the stored one an object still points to
    // (never a mirrored copy).
    std::vector<const CLibraryObject*> records;
    std::unordered_set<int32_t> seen;
    for (const auto& object : m_Objects) {
        const CLibraryObject* library = object->m_pLibraryObject;
        if (!library || !seen.insert(library->m_nId).second)
            continue;
        const CLibraryObject* current = FindLibraryObject(library->m_nId);
        records.push_back(current ? current : library);
    }

    archive.WriteU32(kFileVersion);
    archive.WriteU32(static_cast<uint32_t>(records.size()));
    for (const CLibraryObject* record : records)
        record->Serialize(archive);
    WriteItems(archive, m_Objects);
    archive.WriteString(m_strAuthor);
    SerializeOleDate(archive, m_Date);
    archive.WriteString(m_strDescription);
    archive.WriteString(m_strProjectName);
    archive.WriteString(m_strSpare);
    archive.WriteU32(static_cast<uint32_t>(m_GfxObjects.size()));
    for (const auto& item : m_GfxObjects) {
        archive.WriteI32(item->m_nType);
        item->Serialize(archive);
    }
    WriteItems(archive, m_Connections);
    WriteItems(archive, m_Dimensions);
    // Not the order of the rectangle's fields.
    archive.WriteI32(m_DrawingArea.left);
    archive.WriteI32(m_DrawingArea.right);
    archive.WriteI32(m_DrawingArea.top);
    archive.WriteI32(m_DrawingArea.bottom);
    archive.WriteI32(m_nPageWidth);
    archive.WriteI32(m_nMedium);
    WriteItems(archive, m_Texts);
}

void CBrenvikCADDoc::Serialize(ArchiveReader& archive)
{
    StoredRecords choice = StoredRecords::Ask;
    Serialize(archive, choice);
}

void CBrenvikCADDoc::Serialize(ArchiveReader& archive, StoredRecords& choice)
{
    DeleteItems();
    // A version the program never wrote is a damaged file (zeros or junk),
    // not a drawing to guess at.
    const int32_t version = archive.ReadI32();
    if (version < 1 || version > kFileVersion)
        throw ArchiveError("unknown drawing version");

    // From version 8 on the file carries the catalogue records it was made
    // with. Objects are linked to the catalogue as they are read; which
    // records they finally use is decided once the whole file has been read.
    std::vector<std::unique_ptr<CLibraryObject>> stored;
    if (version >= 8)
        ReadItems(archive, stored);
    std::vector<std::unique_ptr<CCadObject>> objects;
    ReadItems(archive, objects);

    m_strAuthor = archive.ReadString();
    SerializeOleDate(archive, m_Date);
    m_strDescription = archive.ReadString();
    m_strProjectName = archive.ReadString();
    m_strSpare = archive.ReadString();
    if (version >= 2) {
        const int32_t count = archive.ReadI32();
        for (int32_t i = 0; i < count; ++i) {
            // Other types carry nothing more and are not kept.
            if (archive.ReadI32() != CGfxTextObject::kType)
                continue;
            auto item = std::make_unique<CGfxTextObject>();
            item->Serialize(archive);
            m_GfxObjects.push_back(std::move(item));
        }
    }
    if (version >= 3)
        ReadItems(archive, m_Connections);
    if (version >= 4)
        ReadItems(archive, m_Dimensions);
    if (version >= 5) {
        m_DrawingArea.left = archive.ReadI32();
        m_DrawingArea.right = archive.ReadI32();
        m_DrawingArea.top = archive.ReadI32();
        m_DrawingArea.bottom = archive.ReadI32();
        m_nPageWidth = archive.ReadI32();
    }
    m_nMedium = version >= 6 ? archive.ReadI32() : 3;
    if (version >= 7)
        ReadItems(archive, m_Texts);
    // Bytes after the last field are junk appended to a drawing, or a
    // drawing inside junk: either way not a file to open and save over.
    if (archive.Remaining() != 0)
        throw ArchiveError("bytes after the drawing");

    // Only a file read whole leads to the question: when the stored records
    // differ from the catalogue the user chooses the catalogue's articles
    // (objects it lacks are dropped) or the stored ones.
    if (choice == StoredRecords::Ask && DiffersFromCatalogue(stored)) {
        choice = platform::Ui().MessageBox(ccGetLngText("LID_MSG_CHANGED_LIBRARY"), platform::UiButtons::YesNo,
                                           platform::UiIcon::Question) == platform::UiAnswer::Yes
                     ? StoredRecords::TakeCatalogue
                     : StoredRecords::KeepStored;
    }
    const bool keepStored = choice == StoredRecords::KeepStored;
    // Shared by the objects that use them; the rest go with this map.
    std::unordered_map<int32_t, std::shared_ptr<CLibraryObject>> storedById;
    if (keepStored) {
        for (auto& record : stored)
            storedById.try_emplace(record->m_nId, std::move(record));
    }

    // Objects without an article are dropped; the first one's piece number
    // tells which stored connections no longer name the same pieces.
    int32_t firstDropped = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        std::unique_ptr<CCadObject>& object = objects[i];
        if (keepStored) {
            const auto record = storedById.find(object->m_nArticleId);
            if (record != storedById.end())
                object->LinkStoredRecord(record->second);
        }
        const CLibraryObject* library = object->GetLibraryObject();
        if (!library) {
            if (firstDropped == 0)
                firstDropped = static_cast<int32_t>(i) + 1;
            continue;
        }
        if (version >= 8 && !keepStored) {
            for (CAdditionalObject& accessory : object->m_Accessories)
                accessory.UpdateTexts(library);
        }
        m_Objects.push_back(std::move(object));
    }
    if (firstDropped != 0)
        DropConnectionsFrom(firstDropped);
}
