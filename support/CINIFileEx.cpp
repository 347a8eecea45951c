/*
 * Reads and writes INI entries through PrivateProfile on the set file and keeps each string read
 * in a map under the key "section~key". GetString serves a repeated read from the map; WriteString
 * writes through to the file and then drops that key, so the next read of it goes to the file
 * again.
 */
#include "CINIFileEx.h"

#include "platform/NumberFormat.h"
#include "support/PrivateProfile.h"
#include "support/ccText.h"

namespace {

// The buffer the reads fill.
constexpr std::size_t kValueBufferSize = 2048;

} // namespace

std::string CINIFileEx::MakeCacheKey(const std::string& section, const std::string& key)
{
    return section + "~" + key;
}

void CINIFileEx::SetFileName(const std::string& fileName)
{
    m_cache.clear();
    m_fileName = fileName;
}

std::string CINIFileEx::GetString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    const std::string cacheKey = MakeCacheKey(section, key);
    if (const auto cached = m_cache.find(cacheKey); cached != m_cache.end())
        return cached->second;
    // A PrivateProfile is made for each read and write from the current file name, so a
    // SetFileName applies to the next call.
    std::string value = PrivateProfile(m_fileName).GetString(section, key, defaultValue, kValueBufferSize);
    m_cache.emplace(cacheKey, value);
    return value;
}

int32_t CINIFileEx::GetInt(const std::string& section, const std::string& key, int32_t defaultValue)
{
    return platform::ParseInt(GetString(section, key, ccLongToString(defaultValue)));
}

bool CINIFileEx::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const bool written = PrivateProfile(m_fileName).WriteString(section, key, value);
    m_cache.erase(MakeCacheKey(section, key));
    return written;
}

bool CINIFileEx::WriteInt(const std::string& section, const std::string& key, int32_t value)
{
    return WriteString(section, key, ccLongToString(value));
}
