// The inquiry's two list files: the bytes of a small drawing against the
// expected files, an empty drawing, and a folder that cannot be written.

#include "DocumentFixtures.h"
#include "FileText.h"
#include "TempFolder.h"

#include "document/InquiryLists.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CCadObjectArticle.h"
#include "platform/SafeFileWriter.h"
#include "support/CurrentLanguage.h"

using namespace document_fixtures;
using testing_support::FileText;
using testing_support::TempFolder;

namespace {

const std::string kExpected = std::string(BRENVIK_SOURCE_DIR) + "/tests/document/expected/";

class InquiryListsTest : public DocumentTest {
protected:
    InquiryListsTest()
    {
        g_strLanguage = "DE";
        g_LanguageTable["LID_TXT_HEADER_PARTS"] = "Nr.;Anzahl;Bestellnummer;Bezeichnung;Alternativ;Kommentar\n";
        g_LanguageTable["LID_TXT_HEADER_CONN"] = "Von;Nach;Anzahl;Bestellnummer;Bezeichnung;Alternativ\r\n";
        g_LanguageTable["LID_TXT_CREATEPARTSLIST_FAILED"] = "Liste nicht geschrieben";
        g_AltDescriptions = {{"R 110", "Rohr alt"}};
        g_bAltDescriptionsLoaded = true;
    }
    ~InquiryListsTest() override
    {
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
        g_Articles.clear();
    }

    CBrenvikCADDoc doc;
};

// A pipe with a commented gasket joined to a coupling whose other end is
// open: quotes in texts are doubled, the comment is cleaned, the caption
// keeps its Windows-1252 byte, and the open end's connection row has no
// count.
TEST_F(InquiryListsTest, TheListsOfADrawingMatchTheExpectedFiles)
{
    CLibraryObject& pipe = AddLibrary(1, 1000, 100);
    pipe.m_strOrderNumber = "R 110";
    pipe.m_Captions.insert_or_assign("DE", "Rohr \xF8 110");
    CLibraryObject& coupling = AddLibrary(2, 200, 100);
    coupling.m_strOrderNumber = "M 110";
    coupling.m_Captions.insert_or_assign("DE", "Muffe");
    g_Articles.push_back(std::make_unique<CCadObjectArticle>());
    g_Articles.back()->m_nId = 1006;
    g_Articles.back()->m_strOrderNumber = "D 110";
    g_Articles.back()->m_Captions.insert_or_assign("DE", "Dichtung \"DN\"");

    CCadObject& first = Place(doc, pipe, 0, 0);
    first.m_strComment = "one\r\n  two   three \"x\"";
    AddAccessory(first.m_Accessories, 1006, true, 2);
    Place(doc, coupling, 1000, 0);
    DrawingBuilder::AppendConnection(doc);
    doc.Connections().back()->m_nFromObject = 1;
    doc.Connections().back()->m_nFromPoint = 1;
    doc.Connections().back()->m_nToObject = 2;
    AddAccessory(doc.Connections().back()->m_Accessories, 1006, true, 2);
    DrawingBuilder::AppendConnection(doc);
    doc.Connections().back()->m_nFromObject = 2;
    doc.Connections().back()->m_nFromPoint = 1;

    const TempFolder folder;
    const auto files = InquiryLists::Write(doc, folder / "BrenvikCAD", "Halle 3");
    EXPECT_EQ(files.parts, folder / "BrenvikCAD/Halle 3 - Parts.csv");
    EXPECT_EQ(files.connections, folder / "BrenvikCAD/Halle 3 - Connections.csv");
    EXPECT_EQ(FileText(files.parts), FileText(kExpected + "Halle 3 - Parts.csv"));
    EXPECT_EQ(FileText(files.connections), FileText(kExpected + "Halle 3 - Connections.csv"));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(InquiryListsTest, AnEmptyDrawingWritesTheHeadersOnly)
{
    const TempFolder folder;
    const auto files = InquiryLists::Write(doc, folder.Path(), "Unbenannt");
    EXPECT_EQ(FileText(files.parts), "Nr.;Anzahl;Bestellnummer;Bezeichnung;Alternativ;Kommentar\r\n");
    EXPECT_EQ(FileText(files.connections), "Von;Nach;Anzahl;Bestellnummer;Bezeichnung;Alternativ\r\n");
}

// Each file that fails is reported; the paths still go to the mail dialog.
TEST_F(InquiryListsTest, AFolderThatCannotBeMadeReportsBothFiles)
{
    const TempFolder folder;
    ASSERT_TRUE(platform::WriteFileSafely(folder / "file", "x"));
    const auto files = InquiryLists::Write(doc, folder / "file/BrenvikCAD", "Halle 3");
    EXPECT_EQ(files.parts, folder / "file/BrenvikCAD/Halle 3 - Parts.csv");
    ASSERT_EQ(ui.Messages().size(), 2u);
    for (const auto& message : ui.Messages()) {
        EXPECT_EQ(message.text, "Liste nicht geschrieben");
        EXPECT_EQ(message.icon, platform::UiIcon::Error);
    }
}

} // namespace
