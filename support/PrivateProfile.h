#pragma once
// One INI file, read and written the way Windows' private-profile functions
// do it, over Windows-1252 bytes (never re-encoded).
//
// Reading: section and key names compare case-insensitively; the first
// section of a name and the first key in it win (a key that only a later
// duplicate section holds is not found); blanks around names and values are
// dropped, and so is one pair of enclosing quotes ('...' or "..."); lines
// without '=' and ';' comment lines are skipped; CR LF and LF lines both
// read. A missing file, section or key gives the default.
//
// Writing changes the value of the key in place, appends a new key after the
// last key of its section and a new section at the end of the file; every
// other byte of the file stays as it was. New lines follow the file's line
// ends (LF for a new file). The file is created when missing, its folder is
// not. Saves go through platform::SafeFileWriter; a file holding a secret
// passes 0600 as its mode.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class PrivateProfile {
public:
    // `mode`: the permissions of a new file (less the umask); an existing
    // file keeps its own, narrowed to `mode`.
    explicit PrivateProfile(std::string path, mode_t mode = 0666) : m_path(std::move(path)), m_mode(mode) {}

    const std::string& Path() const { return m_path; }

    // GetPrivateProfileString: the value, or the default, cut to
    // `bufferSize` - 1 bytes as the caller's buffer would cut it.
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          std::size_t bufferSize) const;

    // GetPrivateProfileInt: the value's leading number (blanks, an optional
    // sign, digits; 0 without digits); the default when the key is missing
    // or its value empty.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;

    // WritePrivateProfileString. A value holding a line break is cut there,
    // since the file could not hold the rest as one value. False when the
    // file could not be read or saved; it is then unchanged.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;

    // GetPrivateProfileSectionNames: the names of the sections in file order,
    // a name that the file repeats only once (as first written).
    std::vector<std::string> GetSectionNames() const;

    // WritePrivateProfileString without a key: removes the section with all
    // its lines (every section of the name, when the file repeats it). True
    // when no such section is left; false when the file could not be read or
    // saved, which leaves it unchanged.
    bool DeleteSection(std::string_view section) const;

private:
    std::string m_path;
    mode_t m_mode;
};
