#include "document/OleDate.h"

void SerializeOleDate(ArchiveReader& archive, OleDate& date)
{
    date.m_nStatus = archive.ReadI32();
    date.m_dDate = archive.ReadDouble();
}

void SerializeOleDate(ArchiveWriter& archive, const OleDate& date)
{
    archive.WriteI32(date.m_nStatus);
    archive.WriteDouble(date.m_nStatus == OleDate::Null ? 0.0 : date.m_dDate);
}
