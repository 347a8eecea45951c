#include "catalog/CTenderTextFile.h"

#include "TempFolder.h"
#include "platform/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two groups; order number "A1" in both (the first wins), a CDATA text, a
// product with missing texts, an empty element as order number, a character
// Windows-1252 lacks and bytes that are not UTF-8.
const std::string kFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root><subproductgroups>\n"
    " <pipes>\n"
    "  <title>Rohre M\xC3\xBCller \xE2\x82\xAC</title>\n"
    "  <TenderText><![CDATA[Rohr <verlegen>]]></TenderText>\n"
    "  <products>\n"
    "   <p><Produktnummer>A1</Produktnummer><SubProdCatSupLab>Lab</SubProdCatSupLab>"
    "<Ausschreibungstext_Produktbezogen>d \xE2\x89\xA4 110</Ausschreibungstext_Produktbezogen></p>\n"
    "   <p><Produktnummer>B\xC3\xA4</Produktnummer><SubProdCatSupLab><b>x</b></SubProdCatSupLab></p>\n"
    "   <p><Produktnummer><empty/></Produktnummer>"
    "<Ausschreibungstext_Produktbezogen>bad \xFF\xFE byte</Ausschreibungstext_Produktbezogen></p>\n"
    "  </products>\n"
    " </pipes>\n"
    " <bends><title>B\xC3\xB6gen</title><products><p><Produktnummer>A1</Produktnummer></p>"
    "<p><Produktnummer>C2</Produktnummer></p></products></bends>\n"
    "</subproductgroups></root>\n";

struct Texts {
    std::string title = "-", tender = "-", label = "-", product = "-";
    friend bool operator==(const Texts&, const Texts&) = default;
};

std::ostream& operator<<(std::ostream& os, const Texts& t)
{
    return os << "[" << t.title << "|" << t.tender << "|" << t.label << "|" << t.product << "]";
}

int Lookup(const CTenderTextFile& file, const std::string& number, Texts& texts)
{
    return file.GetTenderText(number, texts.title, texts.tender, texts.label, texts.product);
}

TEST(CTenderTextFileTest, LooksUpTheFirstProductWithItsGroupsTexts)
{
    CTenderTextFile file;
    ASSERT_EQ(file.LoadBytes(kFile), CTenderTextFile::kLoaded);
    const struct {
        std::string number;
        int result;
        Texts texts;
    } cases[] = {
        {"A1", 0, {"Rohre M\xFCller \x80", "Rohr <verlegen>", "Lab", "d ? 110"}},
        {"C2", 0, {"B\xF6gen", "", "", ""}},
        // A Windows-1252 order number matches its UTF-8 form in the file;
        // a label whose first child is an element gives "".
        {"B\xE4", 0, {"Rohre M\xFCller \x80", "Rohr <verlegen>", "", ""}},
        // The empty element child counts as the empty text; bad bytes still give a text.
        {"", 0, {"Rohre M\xFCller \x80", "Rohr <verlegen>", "", "bad ?? byte"}},
        // Case and blanks count; outputs stay as they were.
        {"a1", -2, {}},
        {"A 1", -2, {}},
    };
    for (const auto& c : cases) {
        Texts texts;
        EXPECT_EQ(Lookup(file, c.number, texts), c.result) << c.number;
        EXPECT_EQ(texts, c.texts) << c.number;
    }
}

// An ASCII text as UTF-16 little-endian with its byte order mark.
std::string Utf16Le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

TEST(CTenderTextFileTest, LoadResultsAndAFailedLoadDiscardsTheOldTree)
{
    testing_support::TempFolder folder;
    const std::string good = folder / "good.xml";
    ASSERT_TRUE(platform::WriteFileSafely(good, kFile));
    const struct {
        std::string name;
        std::string bytes;  // written unless empty
        int result;
    } cases[] = {
        {"missing.xml", "", CTenderTextFile::kUnreadable},
        {"malformed.xml", "<root><subproductgroups></root>", CTenderTextFile::kUnreadable},
        {"noroot.xml", "<other><subproductgroups/></other>", CTenderTextFile::kNoGroups},
        {"nogroups.xml", "<root><groups/></root>", CTenderTextFile::kNoGroups},
        // UTF-16 with a byte order mark is detected.
        {"utf16.xml", Utf16Le("<root><subproductgroups/></root>"),
         CTenderTextFile::kLoaded},
    };
    for (const auto& c : cases) {
        if (!c.bytes.empty()) {
            ASSERT_TRUE(platform::WriteFileSafely(folder / c.name, c.bytes));
        }
        CTenderTextFile file;
        ASSERT_EQ(file.Load(good), CTenderTextFile::kLoaded);
        EXPECT_EQ(file.Load(folder / c.name), c.result) << c.name;
        Texts texts;
        EXPECT_EQ(Lookup(file, "A1", texts), c.result == CTenderTextFile::kLoaded ? -2 : -1) << c.name;
    }
}

TEST(CTenderTextFileTest, FileNameFollowsTheLanguage)
{
    EXPECT_EQ(CTenderTextFile::FileName("/opt/b/", "EN"), "/opt/b/BrenvikCADTTF_EN.xml");
}

} // namespace
