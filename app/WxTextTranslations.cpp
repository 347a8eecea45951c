#include "WxTextTranslations.h"

#include "platform/CodePage.h"

#include <utility>

namespace {

struct WxText {
    const char* original;
    const char* key;
};

constexpr WxText kWxTexts[] = {
    // Buttons: wx asks for both forms, with and without the mnemonic.
    {"&Yes", "LID_WX_YES"},
    {"Yes", "LID_WX_YES"},
    {"&No", "LID_WX_NO"},
    {"No", "LID_WX_NO"},
    {"&OK", "DLG_OK"},
    {"OK", "DLG_OK"},
    {"&Cancel", "DLG_CANCEL"},
    {"Cancel", "DLG_CANCEL"},
    {"&Retry", "LID_WX_RETRY"},
    // The file dialog's title.
    {"Select a file", "LID_WX_SELECT_FILE"},
    // Titles of wx's message boxes for its own errors ("%s" is the program).
    {"%s Error", "LID_WX_ERROR_TITLE"},
    {"%s Warning", "LID_WX_WARNING_TITLE"},
    {"%s Information", "LID_WX_INFORMATION_TITLE"},
};

// The characters after each '%', in order ("%s %%" -> "s%").
std::string FormatDirectives(const std::string& text)
{
    std::string directives;
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 2))
        directives.push_back(i + 1 < text.size() ? text[i + 1] : '\0');
    return directives;
}

} // namespace

std::map<std::string, std::string> WxTextTranslations(
    const std::unordered_map<std::string, std::string>& languageTexts)
{
    std::map<std::string, std::string> translations;
    for (const WxText& text : kWxTexts) {
        const auto found = languageTexts.find(text.key);
        if (found == languageTexts.end())
            continue;
        std::string translated = platform::EncodeUtf8(platform::DisplayTextToUnicode(found->second));
        const std::string original = text.original;
        if (original.find('&') == std::string::npos)
            std::erase(translated, '&');
        if (translated.empty() || FormatDirectives(translated) != FormatDirectives(original))
            continue;
        translations.emplace(original, std::move(translated));
    }
    return translations;
}
