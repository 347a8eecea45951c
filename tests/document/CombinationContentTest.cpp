// Reading the drawings chosen for the combination print: every file into a
// document of its own, one at a time; files that cannot be read are named
// and left out; the catalogue question is asked once per file and its
// answer holds when the file is read again for its overview.

#include "DocumentFixtures.h"
#include "TempFolder.h"

#include "document/CombinationContent.h"

#include <gtest/gtest.h>

using namespace document_fixtures;

namespace {

class CombinationContentTest : public DocumentTest {
protected:
    void SetUp() override
    {
        AddLibrary(5, 100, 50).m_strOrderNumber = "500";
        g_LanguageTable["LID_MSG_COMBINED_FILE_ERROR"] = "Cannot read {0}.";
        g_LanguageTable["LID_MSG_REASON_IS_FOLDER"] = "It is a folder.";
    }

    // A drawing of `pieces` objects of library object 5, saved as `name`.
    std::string Drawing(const std::string& name, int pieces)
    {
        CBrenvikCADDoc doc;
        for (int i = 0; i < pieces; ++i)
            Place(doc, *FindLibraryObject(5), i * 200.0, 0);
        return Write(name, DrawingBytes(doc));
    }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        EXPECT_TRUE(WriteFile(folder / name, bytes));
        return folder / name;
    }

    testing_support::TempFolder folder;
};

std::vector<std::string> PathsOf(const CombinationContent& content)
{
    std::vector<std::string> paths;
    for (const CCombinationFile& file : content.files)
        paths.push_back(file.GetPath());
    return paths;
}

TEST_F(CombinationContentTest, UnreadableFilesAreNamedAndLeftOutAndTheOthersCount)
{
    const std::string first = Drawing("first.bv2", 3);
    std::vector<uint8_t> truncated;
    {
        CBrenvikCADDoc doc;
        Place(doc, *FindLibraryObject(5), 0, 0);
        truncated = DrawingBytes(doc);
        truncated.resize(truncated.size() / 2);
    }
    const std::string damaged = Write("damaged.bv2", truncated);
    // Version 8, no stored records, then two thousand million objects that
    // the file has no bytes for.
    const std::string hostile = Write("hostile.bv2", {8, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
    const std::string missing = folder / "missing.bv2";
    const std::string second = Drawing("second.bv2", 2);

    const CombinationContent content = CombinationContent::Read(
        {CCombinationFile(first), CCombinationFile(damaged), CCombinationFile(hostile), CCombinationFile(missing),
         CCombinationFile(folder.Path()), CCombinationFile(second), CCombinationFile(first)},
        "EN");

    EXPECT_EQ(PathsOf(content), (std::vector<std::string>{first, second, first}));
    EXPECT_EQ(content.totals, (std::vector<CCombinationArticle>{{-5, 8, "500", ""}}));
    ASSERT_EQ(ui.Messages().size(), 4u);
    EXPECT_EQ(ui.Messages()[0].text, "UTF8_Cannot read " + damaged + ".");
    EXPECT_EQ(ui.Messages()[1].text, "UTF8_Cannot read " + hostile + ".");
    EXPECT_EQ(ui.Messages()[2].text, "UTF8_Cannot read " + missing + ".");
    EXPECT_EQ(ui.Messages()[3].text, "UTF8_Cannot read " + folder.Path() + ". It is a folder.");
    EXPECT_EQ(ui.Messages()[3].icon, platform::UiIcon::Warning);
}

TEST_F(CombinationContentTest, TheCatalogueAnswerOfTheFirstReadHoldsWhenTheFileIsReadAgain)
{
    const std::string path = Drawing("old.bv2", 1);
    FindLibraryObject(5)->m_strOrderNumber = "501";  // the catalogue changed since

    ui.QueueAnswer(platform::UiAnswer::No);  // keep the stored articles
    CombinationContent content = CombinationContent::Read({CCombinationFile(path)}, "EN");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(content.totals.at(0).m_strOrderNumber, "500");

    CBrenvikCADDoc again;
    ASSERT_TRUE(content.files.at(0).Read(again));
    EXPECT_EQ(ui.Messages().size(), 1u);
    ASSERT_EQ(again.m_Objects.size(), 1u);
    EXPECT_EQ(again.m_Objects[0]->GetLibraryObject()->m_strOrderNumber, "500");

    // A new choice of the same file asks again.
    CombinationContent::Read({CCombinationFile(path)}, "EN");
    EXPECT_EQ(ui.Messages().size(), 2u);
}

} // namespace
