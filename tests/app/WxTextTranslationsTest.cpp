/*
 * Checks WxTextTranslations, which maps wx's English originals to texts from a language table
 * keyed by LID_WX_ names. The shipped EN, DE and NL files are loaded and compared with one
 * another. Hand-made tables show which texts are dropped: empty ones, and ones whose printf
 * directives or percent signs differ from the original's. They also show how texts reach the map
 * as UTF-8.
 */
#include "app/WxTextTranslations.h"

#include "support/ccLanguage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loading fills the global g_LanguageTable, so each call replaces the table the previous call
// loaded; the map is built from it at once, before the next load.
std::map<std::string, std::string> ShippedTranslations(const char* language)
{
    ccLoadLanguageFileFrom(BRENVIK_SOURCE_DIR "/data/", language);
    return WxTextTranslations(g_LanguageTable);
}

std::string WithoutMnemonic(std::string text)
{
    // Removes every '&', so "&Cancel" and "Cancel" compare equal.
    std::erase(text, '&');
    return text;
}

// English gives back wx's originals (up to the mnemonic, which the shared
// OK and Cancel keys lack), so each original reads the key it belongs to;
// every shipped language fills in the same originals.
TEST(WxTextTranslations, EveryLanguageCoversTheSameOriginalsWithTheirOwnKeys)
{
    const auto english = ShippedTranslations("EN");
    ASSERT_FALSE(english.empty());
    for (const auto& [original, text] : english)
        EXPECT_EQ(WithoutMnemonic(text), WithoutMnemonic(original));
    for (const char* language : {"DE", "NL"}) {
        const auto translations = ShippedTranslations(language);
        // Equal size plus every English original being present means each language covers exactly
        // the English originals.
        ASSERT_EQ(translations.size(), english.size()) << language;
        for (const auto& [original, text] : english)
            EXPECT_TRUE(translations.contains(original)) << language << " " << original;
    }
}

TEST(WxTextTranslations, GermanTextsInUtf8)
{
    const auto german = ShippedTranslations("DE");
    const struct {
        const char* original;
        const char* text;
    } cases[] = {
        {"&Yes", "&Ja"},          {"Yes", "Ja"},
        {"&Cancel", "Abbrechen"}, {"&Retry", "&Wiederholen"},
        {"%s Error", "%s Fehler"}, {"Select a file", "Datei ausw\xC3\xA4hlen"},
    };
    // at() throws when an original is missing, so the test reports an absent entry as well as a
    // wrong text.
    for (const auto& c : cases)
        EXPECT_EQ(german.at(c.original), c.text) << c.original;
}

// A "UTF8_" prefix is stripped and the rest kept as UTF-8 bytes. Texts without it are converted
// from Windows-1252, as the expected bytes show. Any change to the directives drops the entry: a
// directive removed, %s turned into %d, one %s added, or a lone percent sign added. A bare "&" is
// kept.
TEST(WxTextTranslations, TextsThatCannotStandForTheOriginalAreLeftOut)
{
    const struct {
        const char* name;
        std::unordered_map<std::string, std::string> texts;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"no texts", {}, {}},
        {"UTF-16 file text", {{"LID_WX_RETRY", "UTF8_&\xC3\x96nnu"}}, {{"&Retry", "&\xC3\x96nnu"}}},
        {"Windows-1252 text", {{"LID_WX_SELECT_FILE", "\x80 w\xE4hlen"}},
         {{"Select a file", "\xE2\x82\xAC w\xC3\xA4hlen"}}},
        {"empty", {{"LID_WX_RETRY", ""}}, {}},
        {"nothing but the mnemonic", {{"LID_WX_YES", "&"}}, {{"&Yes", "&"}}},
        {"directive missing", {{"LID_WX_ERROR_TITLE", "Fehler"}}, {}},
        {"directive changed", {{"LID_WX_ERROR_TITLE", "%d Fehler"}}, {}},
        {"directive added", {{"LID_WX_WARNING_TITLE", "%s Warnung %s"}}, {}},
        {"percent sign added", {{"LID_WX_SELECT_FILE", "100% Datei"}}, {}},
        {"directives kept", {{"LID_WX_INFORMATION_TITLE", "Info (%s)"}}, {{"%s Information", "Info (%s)"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WxTextTranslations(c.texts), c.expected) << c.name;
}

} // namespace
