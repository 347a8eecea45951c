#pragma once
// The version block of an executable.
//
// Linux executables have no version resource. Our build embeds one as the
// ELF section ".bvk_verinfo" (cmake/VersionInfo.cmake): NUL-terminated pairs
// of query path and value, e.g. "\StringFileInfo\040704b0\ProductVersion"
// and "1, 0, 0, 1". Values are UTF-8 there (they come from CMake files) and
// are returned as program text (Windows-1252).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CVersionInfo {
public:
    // Reads the version block of `file` (its headers and that section
    // only), or of the running program when `file` is empty. A file that cannot be
    // read, is no ELF file, is damaged or has no block leaves no version
    // data. Replaces earlier data.
    void Load(const std::string& file);
    // The same for a whole file already in memory.
    void LoadFromImage(std::string_view fileBytes);

    // The block's "ProductVersion", or "unknown" when there is none. With
    // `dotted`, ',' becomes '.' and blanks are dropped ("1, 0, 5, 1" gives
    // "1.0.5.1"). The text is then put through `format`, which holds one
    // "%s" (formats come from code). With `withComments` and a "Comments"
    // value in the block, " - " and the comment follow.
    std::string GetProductVersion(const std::string& block, const std::string& format, bool dotted,
                                  bool withComments) const;

private:
    // Fills the values from the block's NUL-terminated pairs.
    void ReadPairs(std::string_view section);
    // The value of `name` in `block`; null when there is none.
    const std::string* FindValue(const std::string& block, const char* name) const;

    std::vector<std::pair<std::string, std::string>> m_values; // query path, value
};
