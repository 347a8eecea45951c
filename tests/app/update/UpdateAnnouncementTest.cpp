// The update check in the running program (its own process: the
// application under test is wxTheApp): a newer version on a local FTP
// server reaches the caption bar while the window stays usable, the caption
// bar's button starts the fetched updater with the program's path, and the
// program, running on, still asks about what is changed afterwards.

#include "tests/app/start/ProgramUnderTest.h"

#include "FtpTestServer.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "UpdateSigningKey.h"
#include "app/CommandIds.h"
#include "net/FileChecksum.h"
#include "platform/DataFolders.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/stdpaths.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

namespace fs = std::filesystem;
using testing_support::FtpTestServer;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start-up's project properties: answered Cancel.
class CancelModalDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override { return wxID_CANCEL; }
};

// The built program folder, but with installation settings that name the
// test server, its certificate and the update key.
class ProgramFolder {
public:
    ProgramFolder(const FtpTestServer& server, const std::string& publicKey)
    {
        for (const auto& entry : fs::directory_iterator(BRENVIK_PROGRAM_DIR)) {
            if (entry.path().filename() != "Installation.ini")
                fs::create_symlink(entry.path(), fs::path(m_folder.Path()) / entry.path().filename());
        }
        std::ofstream(m_folder / "Installation.ini")
            << "[Installation]\nLanguage=DE\n[Update]\nHost=127.0.0.1\nPort=" << server.Port()
            << "\nUser=" << FtpTestServer::kUser << "\nPassword=" << FtpTestServer::kPassword
            << "\nCAFile=" << server.CaFile() << "\nPublicKey=" << publicKey << "\n";
        platform::SetProgramFolderForTesting(m_folder.Path());
    }

private:
    testing_support::TempFolder m_folder;
};

// This test program carries version 1.0.9.0; the server offers 1.0.10.0.
TEST(UpdateAnnouncement, ANewerVersionReachesTheCaptionBarAndItsButtonStartsTheUpdater)
{
    FtpTestServer server;
    const std::string updater = ReadAll(BRENVIK_FIXTURE_VERSIONED);
    server.Put("UpdateSource/BVKStart", updater);
    const std::string control = "[Settings]\r\nHeader=040704b0\r\nVersion=2.1.0.3\r\nSize=" +
                                std::to_string(updater.size()) + "\r\nCRC=" +
                                *net::FileSha256Hex(BRENVIK_FIXTURE_VERSIONED) + "\r\n[APP]\r\nVersion=1.0.10.0\r\n";
    const testing_support::UpdateSigningKey key;
    server.Put("UpdateSource/BVDlt.txt", control);
    server.Put("UpdateSource/BVDlt.txt.sig", key.Sign(control));
    const ProgramFolder folder(server, key.PublicKeyBase64());

    ASSERT_TRUE(wxTheApp->CallOnInit());
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_NE(frame, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!frame->IsCaptionBarVisible() && std::chrono::steady_clock::now() < deadline)
        program_test::Settle(50);
    EXPECT_TRUE(frame->IsCaptionBarVisible());
    EXPECT_TRUE(wxGetApp().IsUpdateAvailable());

    const std::string data = GetUserAppDataPath("BrenvikCAD");
    const std::string installed = platform::JoinPath(data, "BVKStart");
    EXPECT_EQ(ReadAll(installed), updater);
    struct stat status {};
    ASSERT_EQ(::stat(installed.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // The fetched updater records its arguments in its working folder.
    wxCommandEvent press(wxEVT_MENU, ID_CAPTION_BAR_BUTTON);
    frame->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(frame->IsCaptionBarVisible());
    const std::string recorded = platform::JoinPath(data, "argv.out");
    for (int i = 0; i < 100 && !fs::exists(recorded); ++i)
        program_test::Settle(50);
    program_test::Settle(100);
    EXPECT_EQ(ReadAll(recorded), wxStandardPaths::Get().GetExecutablePath().utf8_string() + std::string(1, '\0'));

    // The program runs on: a change made now is asked about on New and on
    // closing (both answered Cancel, so the change stays).
    testing_support::ScriptedUi ui;
    g_pCadView->GetDocument().DeleteSelection();
    ui.QueueAnswer(platform::UiAnswer::Cancel);
    program_test::RunCommand(*frame, ID_FILE_NEW);
    ui.QueueAnswer(platform::UiAnswer::Cancel);
    frame->Close();
    program_test::Settle();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::YesNoCancel);
    EXPECT_EQ(ui.Messages()[1].buttons, platform::UiButtons::YesNoCancel);
    EXPECT_EQ(wxGetApp().MainFrame(), frame);
    EXPECT_TRUE(g_pCadView->GetDocument().IsModified());

    frame->CloseWithoutAsking();
    wxTheApp->ProcessIdle();
}

} // namespace

int main(int argc, char** argv)
{
    CancelModalDialogs cancelDialogs;
    return program_test::RunTests(argc, argv, cancelDialogs);
}
