// Feeds arbitrary bytes to the alternative-descriptions reader; whatever it
// takes must come back unchanged through a save and a new read, but for a CR
// inside a text, which the save writes as a blank.
#include "catalog/AltDescriptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::map<std::string, std::string> entries;
    ParseAltDescriptions(std::string(reinterpret_cast<const char*>(data), size), entries);
    std::map<std::string, std::string> blanked;
    for (const auto& [key, text] : entries) {
        std::string savedKey = key, savedText = text;
        std::replace(savedKey.begin(), savedKey.end(), '\r', ' ');
        std::replace(savedText.begin(), savedText.end(), '\r', ' ');
        blanked[savedKey] = savedText;
    }
    std::map<std::string, std::string> again;
    ParseAltDescriptions(FormatAltDescriptions(entries), again);
    if (again != blanked)
        std::abort();
    return 0;
}
