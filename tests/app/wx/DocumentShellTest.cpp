// The file commands on a test document: the file chooser answers from a
// script, the recent files are read back from the profile.

#include "app/CommandRouter.h"
#include "app/DocumentShell.h"

#include "TemporaryHome.h"
#include "TestDocument.h"
#include "platform/FileBytes.h"
#include "support/ccLanguage.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>

using testing_support::TemporaryHome;

namespace {

class DocumentShellTest : public ::testing::Test {
protected:
    DocumentShellTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "test"))
    {
        m_shell.SetFileChooser([this](DocumentShell::FileChoice choice, const std::string& folder,
                                      const std::string& name) {
            m_asked.push_back({choice, folder, name});
            return m_answer;
        });
    }
    ~DocumentShellTest() override { m_frame->Destroy(); }

    std::string MakeDrawing(const std::string& name, const std::string& content)
    {
        const std::string path = m_home.Path() + "/" + name;
        std::ofstream(path, std::ios::binary) << "DOC:" << content;
        return path;
    }

    std::string Profile(const char* key) const
    {
        return m_profile.GetString("Recent File List", key, "(none)", 4096);
    }

    struct Question {
        DocumentShell::FileChoice choice;
        std::string folder;
        std::string name;
    };
    std::vector<Question> m_asked;
    std::optional<std::string> m_answer; // nothing: the user cancels

    TemporaryHome m_home;
    PrivateProfile m_profile{m_home.Path() + "/profile.ini"};
    wxFrame* m_frame;
    TestDocument m_document;
    DocumentShell m_shell{m_frame, m_document, m_profile};
};

TEST_F(DocumentShellTest, SaveAsAddsTheExtensionAndHeadsTheRecentFiles)
{
    m_document.OnNewDocument();
    m_document.content = "pipes";
    m_document.SetModifiedFlag(true);
    m_answer = m_home.Path() + "/Netz Süd";
    EXPECT_TRUE(m_shell.FileSaveAs());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].choice, DocumentShell::FileChoice::Save);
    EXPECT_EQ(m_asked[0].name, "Unbenannt.bv2");
    const std::string path = m_home.Path() + "/Netz Süd.bv2";
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "DOC:pipes");
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_EQ(m_document.GetTitle(), "Netz S\xFC" "d.bv2");
    EXPECT_EQ(Profile("File1"), path);

    // Save writes to the same file without asking.
    m_document.content = "more pipes";
    EXPECT_TRUE(m_shell.FileSave());
    EXPECT_EQ(m_asked.size(), 1u);
    ASSERT_TRUE(platform::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "DOC:more pipes");

    // Save As proposes the file's own name in its folder.
    m_answer = std::nullopt;
    EXPECT_FALSE(m_shell.FileSaveAs());
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[1].folder, m_home.Path() + "/");
    EXPECT_EQ(m_asked[1].name, "Netz Süd.bv2");
}

// Save As proposes an open file's name as it is, also in a script the
// drawing's code page cannot hold.
TEST_F(DocumentShellTest, SaveAsProposesTheOpenFilesOwnName)
{
    const std::string path = MakeDrawing("水道管.bv2", "pipes");
    ASSERT_TRUE(m_shell.OpenFile(path));
    EXPECT_FALSE(m_shell.FileSaveAs());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].folder, m_home.Path() + "/");
    EXPECT_EQ(m_asked[0].name, "水道管.bv2");
}

// A drawing never saved is proposed in the user's documents folder as the
// desktop names it, never in the folder the program was started from.
TEST_F(DocumentShellTest, SaveAsOfANewDrawingOpensInTheDocumentsFolder)
{
    std::filesystem::create_directories(m_home.Path() + "/.config");
    std::filesystem::create_directories(m_home.Path() + "/Dokumente");
    std::ofstream(m_home.Path() + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    m_document.OnNewDocument();
    EXPECT_FALSE(m_shell.FileSaveAs());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].folder, m_home.Path() + "/Dokumente/");
    EXPECT_EQ(m_asked[0].name, "Unbenannt.bv2");

    // Without the desktop's folder names: the home folder.
    std::filesystem::remove(m_home.Path() + "/.config/user-dirs.dirs");
    EXPECT_FALSE(m_shell.FileSaveAs());
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[1].folder, m_home.Path() + "/");
}

TEST_F(DocumentShellTest, TheFourNewestFilesAreKept)
{
    std::vector<std::string> paths;
    for (int i = 1; i <= 5; ++i) {
        paths.push_back(MakeDrawing("net" + std::to_string(i) + ".bv2", "n"));
        ASSERT_TRUE(m_shell.OpenFile(paths.back()));
    }
    EXPECT_EQ(m_shell.RecentFiles(), (std::vector<std::string>{paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_EQ(Profile("File1"), paths[4]);
    EXPECT_EQ(Profile("File4"), paths[1]);

    // The list comes back from the profile, and into the application menu.
    DocumentShell again(m_frame, m_document, m_profile);
    EXPECT_EQ(again.RecentFiles(), m_shell.RecentFiles());
    wxMenu menu;
    again.AddRecentFilesTo(menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 4u);
    EXPECT_EQ(menu.FindItemByPosition(0)->GetId(), wxID_FILE1);
    EXPECT_TRUE(menu.FindItemByPosition(0)->GetItemLabelText().EndsWith("net5.bv2"));
}

// A file name that is no UTF-8 (an old Latin-1 name) stays in the list,
// byte for byte, shows with a replacement mark and opens again.
TEST_F(DocumentShellTest, ARecentFileWhoseNameIsNoUtf8OpensAgain)
{
    const std::string path = MakeDrawing("Pl\xE4ne.bv2", "latin");
    ASSERT_TRUE(m_shell.OpenFile(path));
    EXPECT_EQ(Profile("File1"), path);

    DocumentShell again(m_frame, m_document, m_profile);
    ASSERT_EQ(again.RecentFiles(), std::vector<std::string>{path});
    wxMenu menu;
    again.AddRecentFilesTo(menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    EXPECT_TRUE(menu.FindItemByPosition(0)->GetItemLabelText().EndsWith(wxString::FromUTF8("Pl\uFFFDne.bv2")));
    // Its entry opens that very file.
    m_document.OnNewDocument();
    CommandRouter router;
    again.AddCommands(router);
    EXPECT_TRUE(router.Execute(wxID_FILE1));
    EXPECT_EQ(m_document.GetPathName(), path);
    EXPECT_EQ(m_document.content, "latin");
}

TEST_F(DocumentShellTest, ARecentFileThatCannotBeOpenedLeavesTheList)
{
    const std::string good = MakeDrawing("good.bv2", "g");
    const std::string broken = MakeDrawing("broken.bv2", "g");
    ASSERT_TRUE(m_shell.OpenFile(broken));
    ASSERT_TRUE(m_shell.OpenFile(good));
    std::ofstream(broken, std::ios::binary) << "damaged";

    CommandRouter router;
    m_shell.AddCommands(router);
    EXPECT_TRUE(router.Execute(wxID_FILE2));
    EXPECT_EQ(m_document.failedPaths, std::vector<std::string>{broken});
    EXPECT_EQ(m_shell.RecentFiles(), std::vector<std::string>{good});
    EXPECT_EQ(Profile("File2"), "");
}

// Opening an entry of the list moves it to the head, in the menu's list and
// in the stored profile, with every other entry kept as it was.
TEST_F(DocumentShellTest, OpeningFromTheRecentFilesMovesThatEntryToTheHead)
{
    std::vector<std::string> paths; // newest first
    for (const char* name : {"d.bv2", "c.bv2", "b.bv2", "a.bv2"})
        paths.insert(paths.begin(), MakeDrawing(name, name));
    struct Case {
        int command;
        std::size_t index;
    };
    for (const Case c : {Case{wxID_FILE1, 0}, Case{wxID_FILE3, 2}, Case{wxID_FILE4, 3}}) {
        for (auto path = paths.rbegin(); path != paths.rend(); ++path)
            ASSERT_TRUE(m_shell.OpenFile(*path));
        ASSERT_EQ(m_shell.RecentFiles(), paths);
        std::vector<std::string> expected = paths;
        std::rotate(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(c.index),
                    expected.begin() + static_cast<std::ptrdiff_t>(c.index) + 1);

        CommandRouter router;
        m_shell.AddCommands(router);
        EXPECT_TRUE(router.Execute(c.command));
        EXPECT_EQ(m_document.GetPathName(), paths[c.index]);
        EXPECT_EQ(m_shell.RecentFiles(), expected) << "entry " << c.index;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string key = "File" + std::to_string(i + 1);
            EXPECT_EQ(Profile(key.c_str()), expected[i]) << "entry " << c.index << ", " << key;
        }
    }
}

TEST_F(DocumentShellTest, AKeptDocumentStopsNewOpenAndDrop)
{
    const std::string other = MakeDrawing("other.bv2", "o");
    m_document.content = "unsaved";
    m_document.SetModifiedFlag(true);
    m_document.keepWhenAsked = true;
    EXPECT_FALSE(m_shell.FileNew());
    EXPECT_FALSE(m_shell.OpenFile(other));
    EXPECT_FALSE(m_shell.OpenDropped({other}));
    EXPECT_EQ(m_document.saveQuestions, 3);
    EXPECT_EQ(m_document.content, "unsaved");

    m_document.keepWhenAsked = false;
    EXPECT_TRUE(m_shell.OpenDropped({other, MakeDrawing("second.bv2", "s")}));
    EXPECT_EQ(m_document.content, "o");
    EXPECT_EQ(m_document.GetPathName(), other);
}

TEST_F(DocumentShellTest, OpenAsksForTheFileAndCancelChangesNothing)
{
    m_document.OnNewDocument();
    m_document.SetModifiedFlag(true);
    EXPECT_FALSE(m_shell.FileSave());
    EXPECT_FALSE(m_shell.FileOpen());
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[1].choice, DocumentShell::FileChoice::Open);
    EXPECT_TRUE(m_document.IsModified());
    EXPECT_TRUE(m_shell.RecentFiles().empty());

    m_answer = MakeDrawing("chosen.bv2", "c");
    m_document.SetModifiedFlag(false);
    EXPECT_TRUE(m_shell.FileOpen());
    EXPECT_EQ(m_document.content, "c");
}

// A file without write permission goes to Save As; choosing its own name
// again (the chooser's "Replace") does not get round the protection.
TEST_F(DocumentShellTest, AWriteProtectedFileIsNeverReplaced)
{
    const std::string path = MakeDrawing("locked.bv2", "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_TRUE(m_shell.OpenFile(path));
    m_document.content = "new";
    m_document.SetModifiedFlag(true);

    m_answer = path;
    EXPECT_FALSE(m_shell.FileSave());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].choice, DocumentShell::FileChoice::Save);
    EXPECT_EQ(m_document.failedPaths, std::vector<std::string>{path});
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "DOC:old");
    EXPECT_TRUE(m_document.IsModified());
}

} // namespace

// The drawing view's initial update follows every New and every Open that
// succeeded, and nothing else.
TEST_F(DocumentShellTest, TheViewIsUpdatedAfterEachNewAndOpen)
{
    int updates = 0;
    m_shell.SetAfterNewOrOpen([&] { ++updates; });
    EXPECT_TRUE(m_shell.FileNew());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(m_shell.OpenFile(MakeDrawing("a.bv2", "a")));
    EXPECT_EQ(updates, 2);
    const std::string damaged = m_home.Path() + "/damaged.bv2";
    std::ofstream(damaged, std::ios::binary) << "junk";
    EXPECT_FALSE(m_shell.OpenFile(damaged));
    EXPECT_FALSE(m_shell.OpenFile(m_home.Path() + "/missing.bv2"));
    EXPECT_EQ(updates, 2);

    m_document.SetModifiedFlag(true);
    m_document.keepWhenAsked = true;
    EXPECT_FALSE(m_shell.FileNew());
    EXPECT_EQ(updates, 2);
}

// Opening shows the busy cursor while the file is read and the view and
// lists are filled for it, not while the save question is asked.
TEST_F(DocumentShellTest, TheBusyCursorShowsWhileADrawingOpens)
{
    bool busyWhenUpdated = false;
    m_shell.SetAfterNewOrOpen([&] { busyWhenUpdated = wxIsBusy(); });
    m_document.SetModifiedFlag(true);
    EXPECT_TRUE(m_shell.OpenFile(MakeDrawing("a.bv2", "a")));
    EXPECT_EQ(m_document.saveQuestions, 1);
    EXPECT_FALSE(m_document.busyWhenAsked);
    EXPECT_TRUE(m_document.busyWhileReading);
    EXPECT_TRUE(busyWhenUpdated);
    EXPECT_FALSE(wxIsBusy());
}

// The real file dialog, caught before it shows: it offers the program's own
// filter text, with the upper-case pattern that drawings from the other
// platform carry.
class RecordFileDialog : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (const auto* files = dynamic_cast<wxFileDialog*>(dialog))
            wildcards.push_back(files->GetWildcard().utf8_string());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

public:
    std::vector<std::string> wildcards;
};

TEST_F(DocumentShellTest, TheFileDialogOffersTheLanguagesFilterInBothCases)
{
    ccLoadLanguageFileFrom(BRENVIK_PROGRAM_DIR "/", "EN");
    RecordFileDialog dialogs;
    dialogs.Register();
    DocumentShell realShell{m_frame, m_document, m_profile};
    m_document.OnNewDocument();
    EXPECT_FALSE(realShell.FileOpen());
    EXPECT_FALSE(realShell.FileSaveAs());
    dialogs.Unregister();
    const std::string expected = "BrenvikCAD drawings (*.bv2)|*.bv2;*.BV2";
    EXPECT_EQ(dialogs.wildcards, (std::vector<std::string>{expected, expected}));
}
