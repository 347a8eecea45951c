// Writes the language files the program ships, and the first of them in the
// UTF-16 form the reader takes too, as seeds for the language-file fuzzer:
//   language_seeds <folder> <file.LNG>...
#include "platform/CodePage.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Byte-order mark and little-endian units; the 8-bit files already end
// their lines in CR LF, as the UTF-16 form needs.
std::string Utf16LittleEndian(const std::string& cp1252)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : platform::EncodeUtf16(platform::DecodeCp1252(cp1252))) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: language_seeds <folder> <file.LNG>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string text;
        const std::string name = std::filesystem::path(argv[i]).filename().string();
        if (!platform::ReadFileBytes(argv[i], text) || !platform::WriteFileSafely(folder + "/" + name, text) ||
            (i == 2 && !platform::WriteFileSafely(folder + "/utf16-" + name, Utf16LittleEndian(text)))) {
            std::fprintf(stderr, "language_seeds: cannot copy %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
