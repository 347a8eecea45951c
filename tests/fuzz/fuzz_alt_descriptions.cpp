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
    for (auto [key, text] : entries) {
        std::replace(key.begin(), key.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\r', ' ');
        blanked[key] = text;
    }
    std::map<std::string, std::string> again;
    ParseAltDescriptions(FormatAltDescriptions(entries), again);
    if (again != blanked)
        std::abort();
    return 0;
}
