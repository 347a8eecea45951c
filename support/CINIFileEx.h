#pragma once
// An INI file with a read cache. Users make one for an operation, set its
// file, read and write, and drop it, so the cache lives for one operation.
//
// A read remembers its result, the default included when the key is missing:
// a second read of the same key returns the first result whatever default it
// passes. A write goes to the file at once and forgets that key's cache entry.

#include <cstdint>
#include <string>
#include <unordered_map>

class CINIFileEx {
public:
    CINIFileEx() = default;

    // "%s~%s" of section and key.
    static std::string MakeCacheKey(const std::string& section, const std::string& key);

    std::string GetFileName() const { return m_fileName; }
    // Empties the cache and sets the file.
    void SetFileName(const std::string& fileName);

    // The value (2,047 bytes at most), or `defaultValue` when the key is
    // missing; cached.
    std::string GetString(const std::string& section, const std::string& key, const std::string& defaultValue);
    // GetString with the default written "%ld", read as atoi reads it: so an
    // empty value gives 0, not the default.
    int32_t GetInt(const std::string& section, const std::string& key, int32_t defaultValue);

    // Writes through to the file and drops the key's cache entry. False when
    // the file could not be written (it is then unchanged).
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    // WriteString of "%ld" of the value.
    bool WriteInt(const std::string& section, const std::string& key, int32_t value);

private:
    std::string m_fileName = "./Log.INI"; // every user sets its own file
    std::unordered_map<std::string, std::string> m_cache;
};
