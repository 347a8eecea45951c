// Language files come from the installation and may be damaged: loading any
// bytes, in both forms, and translating with the result must not crash.

#include "support/ccLanguage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool eightBitOnly : {false, true}) {
        ccLoadLanguageData(bytes, eightBitOnly);
        for (const char* text : {"LID_A", "LID_MSG_A", "Text [$LID_A$]", "abc [$", ""})
            ccGetLngText(text);
    }
    ccGetKeyValueText(std::string(bytes), "DE");
    g_LanguageTable.clear();
    return 0;
}
