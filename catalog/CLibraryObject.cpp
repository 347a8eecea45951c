/*
 * Loads, stores and copies catalogue records and handles their names and picture paths. Loading
 * resets the mirrored copies and the lists, then reads the fields of version 1 followed by each
 * later version's additions in order; fields that a version lacks keep their current values.
 * Storing always writes the full version 13 layout. The picture helpers convert between the bare
 * file name kept in the record and a path below the program's image folder.
 */
#include "catalog/CLibraryObject.h"

#include "platform/AssetPath.h"
#include "platform/DataFolders.h"

#include <algorithm>

namespace {

constexpr int32_t kLibraryObjectVersion = 13;
// The least a connection point record takes (its first version).
constexpr std::size_t kMinimumPointBytes = 44;

const char* ImageFolderName(bool image3D)
{
    return image3D ? "Images3D" : "Images2D";
}

} // namespace

void CLibraryObject::Serialize(ArchiveReader& archive)
{
    // The mirrored copies were built from the old content, so they are dropped before anything is
    // read.
    m_MirroredCopies = {};
    m_Shapes.clear();
    m_ConnectionPoints.clear();
    m_Accessories.clear();

    const int32_t version = archive.ReadI32();
    m_nId = archive.ReadI32();
    m_strShortName = archive.ReadString();
    m_strCaption = archive.ReadString();
    m_strOrderNumber = archive.ReadString();
    m_dWidth = archive.ReadDouble();
    m_dHeight = archive.ReadDouble();
    SerializeDxfObjects(archive, m_Shapes);
    const int32_t pointCount = archive.ReadI32();
    m_ConnectionPoints.reserve(archive.PlausibleCount(pointCount, kMinimumPointBytes));
    for (int32_t i = 0; i < pointCount; ++i)
        m_ConnectionPoints.emplace_back().Serialize(archive);
    SerializeAdditionalObjects(archive, m_Accessories);
    if (version >= 2)
        m_nCategoryId = archive.ReadI32();
    if (version >= 3) {
        m_bGas = archive.ReadI32();
        m_bWater = archive.ReadI32();
        m_bSewage = archive.ReadI32();
    }
    // Records before version 4 have single-language texts, which become the "DE" entries.
    if (version >= 4) {
        SerializeStringMap(archive, m_ShortNames);
        SerializeStringMap(archive, m_Captions);
    } else {
        m_ShortNames = {{"DE", m_strShortName}};
        m_Captions = {{"DE", m_strCaption}};
    }
    // Cleared outside the version check, so an old record ends with an empty key set.
    m_KeySet.clear();
    if (version >= 5) {
        const int32_t keyCount = archive.ReadI32();
        m_KeySet.reserve(archive.PlausibleCount(keyCount, sizeof(int32_t)));
        for (int32_t i = 0; i < keyCount; ++i)
            m_KeySet.insert(archive.ReadI32());
    }
    // Versions 6 to 9 are read exactly like version 5.
    if (version >= 10) {
        m_nSystemId = archive.ReadI32();
        m_nViewKind = archive.ReadI32();
        m_strImage2D = archive.ReadString();
        m_strImage3D = archive.ReadString();
    }
    if (version >= 11)
        m_strWarning = archive.ReadString();
    if (version >= 12) {
        m_bVariableLength = archive.ReadI32();
        m_dMinWidth = archive.ReadDouble();
        m_dMaxWidth = archive.ReadDouble();
    }
    if (version >= 13)
        m_dFixedPart = archive.ReadDouble();
}

void CLibraryObject::Serialize(ArchiveWriter& archive) const
{
    // Every field is written whatever version the record was loaded from, so an old record is
    // upgraded when stored.
    archive.WriteI32(kLibraryObjectVersion);
    archive.WriteI32(m_nId);
    archive.WriteString(m_strShortName);
    archive.WriteString(m_strCaption);
    archive.WriteString(m_strOrderNumber);
    archive.WriteDouble(m_dWidth);
    archive.WriteDouble(m_dHeight);
    SerializeDxfObjects(archive, m_Shapes);
    archive.WriteU32(static_cast<uint32_t>(m_ConnectionPoints.size()));
    for (const CCadObjectConnectionPoint& point : m_ConnectionPoints)
        point.Serialize(archive);
    SerializeAdditionalObjects(archive, m_Accessories);
    archive.WriteI32(m_nCategoryId);
    archive.WriteI32(m_bGas);
    archive.WriteI32(m_bWater);
    archive.WriteI32(m_bSewage);
    SerializeStringMap(archive, m_ShortNames);
    SerializeStringMap(archive, m_Captions);
    // The count goes out as a DWORD, followed by the keys in the set's iteration order.
    archive.WriteU32(static_cast<uint32_t>(m_KeySet.size()));
    for (int32_t key : m_KeySet)
        archive.WriteI32(key);
    archive.WriteI32(m_nSystemId);
    archive.WriteI32(m_nViewKind);
    archive.WriteString(m_strImage2D);
    archive.WriteString(m_strImage3D);
    archive.WriteString(m_strWarning);
    archive.WriteI32(m_bVariableLength);
    archive.WriteDouble(m_dMinWidth);
    archive.WriteDouble(m_dMaxWidth);
    archive.WriteDouble(m_dFixedPart);
}

void CLibraryObject::CopyFrom(const CLibraryObject& other)
{
    // Copying onto itself would change nothing, so the function returns before the mirrored copies
    // are dropped.
    if (this == &other)
        return;
    // The copies mirror the old content; they are made again on first use.
    m_MirroredCopies = {};
    m_nId = other.m_nId;
    m_strShortName = other.m_strShortName;
    m_strCaption = other.m_strCaption;
    m_strOrderNumber = other.m_strOrderNumber;
    m_nSystemId = other.m_nSystemId;
    m_nViewKind = other.m_nViewKind;
    m_strImage2D = other.m_strImage2D;
    m_strImage3D = other.m_strImage3D;
    m_strWarning = other.m_strWarning;
    m_dWidth = other.m_dWidth;
    m_dHeight = other.m_dHeight;
    m_bVariableLength = other.m_bVariableLength;
    m_dMinWidth = other.m_dMinWidth;
    m_dMaxWidth = other.m_dMaxWidth;
    m_dFixedPart = other.m_dFixedPart;
    m_nCategoryId = other.m_nCategoryId;
    m_bGas = other.m_bGas;
    m_bWater = other.m_bWater;
    m_bSewage = other.m_bSewage;
    m_ShortNames = other.m_ShortNames;
    m_Captions = other.m_Captions;
    m_KeySet = other.m_KeySet;
    // Shapes and points are vectors of values, so assigning them copies every element.
    m_Shapes = other.m_Shapes;
    m_ConnectionPoints = other.m_ConnectionPoints;
    m_Accessories = other.m_Accessories;
}

std::string_view CLibraryObject::GetGermanShortName() const
{
    const auto name = m_ShortNames.find("DE");
    // The view points into the map, so it is valid only while the record's "DE" entry lives.
    return name == m_ShortNames.end() ? std::string_view() : name->second;
}

std::string CLibraryObject::FormatOrderNumber(std::string number)
{
    // Position 6 comes first, because inserting at 3 first would shift the later position: "12345"
    // gives "12345 ", then "123 45 ".
    number.insert(std::min<std::size_t>(6, number.size()), 1, ' ');
    number.insert(std::min<std::size_t>(3, number.size()), 1, ' ');
    return number;
}

std::string CLibraryObject::GetImageFolder(bool image3D)
{
    return GetProgramFolder() + ImageFolderName(image3D);
}

std::string CLibraryObject::GetImagePath(bool image3D, bool withFolder) const
{
    const std::string& name = image3D ? m_strImage3D : m_strImage2D;
    // An empty name returns before resolving, so no folder path is built for it.
    if (name.empty() || !withFolder)
        return name;
    return platform::ResolveAssetPath(GetImageFolder(image3D), name);
}

void CLibraryObject::SetImagePath(bool image3D, const std::string& path)
{
    const std::string folderName = ImageFolderName(image3D);
    std::string& name = image3D ? m_strImage3D : m_strImage2D;
    // Only the folder's name is searched for, so any path that contains it, under any parent
    // folder, is cut there.
    const std::size_t found = path.find(folderName);
    if (found == std::string::npos) {
        name = path;
        return;
    }
    // The + 1 skips the separator after the folder name: "Images2D/sub/a.png" gives "sub/a.png",
    // while a path ending at the name or at its separator gives an empty name.
    const std::size_t start = found + folderName.size() + 1;
    name = start < path.size() ? path.substr(start) : std::string();
}
