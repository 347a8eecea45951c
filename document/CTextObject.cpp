/*
 * Reads and writes a free text as a version number, then angle, anchor X and Y, height and text,
 * in that order; the two overloads must keep the same order.
 */
#include "document/CTextObject.h"

#include "support/ccLanguage.h"

CTextObject::CTextObject() : m_strText(ccGetLngText("LID_TXT_NONAME")) {}

void CTextObject::Serialize(ArchiveReader& archive)
{
    archive.ReadI32();
    m_dAngle = archive.ReadDouble();
    m_dX = archive.ReadDouble();
    m_dY = archive.ReadDouble();
    m_dHeight = archive.ReadDouble();
    m_strText = archive.ReadString();
}

void CTextObject::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(1);
    archive.WriteDouble(m_dAngle);
    archive.WriteDouble(m_dX);
    archive.WriteDouble(m_dY);
    archive.WriteDouble(m_dHeight);
    archive.WriteString(m_strText);
}
