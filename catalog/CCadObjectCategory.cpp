/*
 * Reads and writes a category record; writing always produces the version 3 layout.
 */
#include "catalog/CCadObjectCategory.h"

namespace {

constexpr int32_t kCategoryVersion = 3;

} // namespace

void CCadObjectCategory::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    m_nId = archive.ReadI32();
    m_strName = archive.ReadString();
    // A version 1 record has only the single name, which becomes the "DE" entry.
    if (version >= 2)
        SerializeStringMap(archive, m_Names);
    else
        m_Names = {{"DE", m_strName}};
    // Before version 3, the main group id keeps the value it had, which is -1 on a new category.
    if (version >= 3)
        m_nMaingroupId = archive.ReadI32();
}

void CCadObjectCategory::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kCategoryVersion);
    archive.WriteI32(m_nId);
    archive.WriteString(m_strName);
    SerializeStringMap(archive, m_Names);
    archive.WriteI32(m_nMaingroupId);
}
