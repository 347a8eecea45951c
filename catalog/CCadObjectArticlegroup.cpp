/*
 * Reads and writes an article group record: the id, two single-language texts, the accessories
 * and, from version 2, both texts per language. Writing always produces the version 2 layout, the
 * single texts included.
 */
#include "catalog/CCadObjectArticlegroup.h"

namespace {

constexpr int32_t kArticlegroupVersion = 2;

} // namespace

void CCadObjectArticlegroup::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    m_nId = archive.ReadI32();
    m_strFirstText = archive.ReadString();
    m_strSecondText = archive.ReadString();
    SerializeAdditionalObjects(archive, m_Accessories);
    if (version >= 2) {
        SerializeStringMap(archive, m_FirstTexts);
        SerializeStringMap(archive, m_SecondTexts);
    } else {
        // Version 1 records know one language only, so each text becomes its map's only entry,
        // under "DE".
        m_FirstTexts = {{"DE", m_strFirstText}};
        m_SecondTexts = {{"DE", m_strSecondText}};
    }
}

void CCadObjectArticlegroup::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kArticlegroupVersion);
    archive.WriteI32(m_nId);
    archive.WriteString(m_strFirstText);
    archive.WriteString(m_strSecondText);
    SerializeAdditionalObjects(archive, m_Accessories);
    SerializeStringMap(archive, m_FirstTexts);
    SerializeStringMap(archive, m_SecondTexts);
}
