#include "document/OleDate.h"

#include <chrono>
#include <ctime>

OleDate OleDateToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    const sys_days day = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon) + 1} /
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    const sys_days epoch = year{1899} / December / 30;
    return {OleDate::Valid, static_cast<double>((day - epoch).count())};
}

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
