/*
 * Reads and writes a language as a version, its code and its name; reading ignores the version.
 */
#include "catalog/CCadLanguage.h"

void CCadLanguage::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_strCode = archive.ReadString();
    m_strName = archive.ReadString();
}

void CCadLanguage::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(1);
    archive.WriteString(m_strCode);
    archive.WriteString(m_strName);
}
