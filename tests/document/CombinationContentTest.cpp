// Reading the drawings chosen for the combination print: every file into a
// document of its own, one at a time; the first file that cannot be read
// is named with its reason and nothing is printed; the catalogue question
// is asked once per file and its answer holds when the file is read again
// for its overview.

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
        g_LanguageTable["LID_MSG_REASON_NOT_FOUND"] = "It does not exist.";
        g_LanguageTable["LID_MSG_REASON_DAMAGED"] = "It is damaged.";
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

TEST_F(CombinationContentTest, EveryFileCountsInTheTotals)
{
    const std::string first = Drawing("first.bv2", 3);
    const std::string second = Drawing("second.bv2", 2);

    const auto content = CombinationContent::Read(
        {CCombinationFile(first), CCombinationFile(second), CCombinationFile(first)}, "EN");

    ASSERT_TRUE(content);
    EXPECT_EQ(PathsOf(*content), (std::vector<std::string>{first, second, first}));
    EXPECT_EQ(content->totals, (std::vector<CCombinationArticle>{{-5, 8, "500", ""}}));
    EXPECT_TRUE(ui.Messages().empty());
}

// A file that cannot be read gives no content: the first one is named with
// its reason, and the files after it are not read.
TEST_F(CombinationContentTest, AnUnreadableFileIsNamedWithItsReasonAndNothingIsPrinted)
{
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
    const std::string first = Drawing("first.bv2", 3);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {damaged, "It is damaged."},
        {hostile, "It is damaged."},
        {missing, "It does not exist."},
        {folder.Path(), "It is a folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::size_t shown = ui.Messages().size();
        const auto content = CombinationContent::Read(
            {CCombinationFile(first), CCombinationFile(c.path), CCombinationFile(missing)}, "EN");
        EXPECT_FALSE(content);
        ASSERT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_EQ(ui.Messages().back().text, "UTF8_Cannot read " + c.path + ". " + c.reason);
        EXPECT_EQ(ui.Messages().back().icon, platform::UiIcon::Warning);
    }
}

TEST_F(CombinationContentTest, TheCatalogueAnswerOfTheFirstReadHoldsWhenTheFileIsReadAgain)
{
    const std::string path = Drawing("old.bv2", 1);
    FindLibraryObject(5)->m_strOrderNumber = "501";  // the catalogue changed since

    ui.QueueAnswer(platform::UiAnswer::No);  // keep the stored articles
    auto content = CombinationContent::Read({CCombinationFile(path)}, "EN");
    ASSERT_TRUE(content);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(content->totals.at(0).m_strOrderNumber, "500");

    CBrenvikCADDoc again;
    ASSERT_TRUE(content->files.at(0).Read(again));
    EXPECT_EQ(ui.Messages().size(), 1u);
    ASSERT_EQ(again.Objects().size(), 1u);
    EXPECT_EQ(again.Objects()[0]->GetLibraryObject()->m_strOrderNumber, "500");

    // A new choice of the same file asks again.
    CombinationContent::Read({CCombinationFile(path)}, "EN");
    EXPECT_EQ(ui.Messages().size(), 2u);
}

} // namespace
