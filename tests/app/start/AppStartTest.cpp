// The application object's start-up, in a process of its own: the
// application under test is wxTheApp. Started with "/LNG:<code>" it starts
// in that language from the built program folder (catalogue, language files,
// installation settings); AppStartWithoutCatalogue starts from a program
// folder without the catalogue.

#include "ProgramUnderTest.h"

#include "app/CBrenvikCADApp.h"
#include "app/CMainFrame.h"
#include "app/CMainRibbon.h"
#include "app/DocumentShell.h"
#include "app/SingleInstance.h"
#include "dialogs/CDlgProperties.h"
#include "document/CBrenvikCADDoc.h"

#include "PrintToFileProposal.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "platform/DataFolders.h"
#include "platform/DocumentBase.h"
#include "platform/wx/WxText.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"

#include "MenuLabels.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

namespace fs = std::filesystem;

namespace {

// The language the command line asks for.
std::string RequestedLanguage()
{
    for (int i = 1; i < wxTheApp->argc; ++i) {
        const std::string argument = wxTheApp->argv[i].utf8_string();
        if (argument.starts_with("/LNG:"))
            return argument.substr(5);
    }
    return "DE";
}

// The end of the start-up opens the project properties of the drawing, a
// modal dialog; the test notes what it shows and answers Cancel, as a user
// closing it would. `whileShown`, when set, runs once with the dialog on
// the screen, before the Cancel.
class StartDialogs : public wxModalDialogHook {
public:
    std::vector<ProjectProperties> propertiesShown;
    std::function<void()> whileShown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* properties = dynamic_cast<CDlgProperties*>(dialog);
        if (!properties)
            return wxID_CANCEL;
        propertiesShown.push_back(properties->m_properties);
        if (!whileShown)
            return wxID_CANCEL;
        dialog->CallAfter([this, dialog] {
            program_test::Settle();
            std::exchange(whileShown, {})();
            dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

StartDialogs g_dialogs;

const fs::path kSample = fs::path(BRENVIK_PROGRAM_DIR) / "samples" / "Wasserleitung.bv2";

CBrenvikCADDoc& Drawing() { return g_pCadView->GetDocument(); }

bool LooksUntranslated(const wxString& text)
{
    for (const char* prefix : {"LID_", "MENU_", "DLG_", "!("})
        if (text.StartsWith(prefix))
            return true;
    return text.empty();
}

using testing_support::CollectMenuLabels;

using AppStart = program_test::ProgramTest;

TEST_F(AppStart, StartsWithTranslatedRibbon)
{
    ASSERT_TRUE(s_started);
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(g_strLanguage, RequestedLanguage());
    EXPECT_FALSE(frame->IsSplashVisible());
    EXPECT_FALSE(wxGetApp().IsStartupPhase());

    std::vector<wxString> texts;
    CMainRibbon* ribbon = frame->Ribbon();
    for (size_t p = 1; p < ribbon->GetPageCount(); ++p) {
        wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
        texts.push_back(page->GetLabel());
        for (wxWindow* panelWindow : page->GetChildren()) {
            auto* panel = wxDynamicCast(panelWindow, wxRibbonPanel);
            if (!panel)
                continue;
            texts.push_back(panel->GetLabel());
            for (wxWindow* child : panel->GetChildren()) {
                auto* bar = wxDynamicCast(child, wxRibbonButtonBar);
                for (size_t b = 0; bar && b < bar->GetButtonCount(); ++b) {
                    auto* data = dynamic_cast<RibbonButtonData*>(bar->GetItemClientObject(bar->GetItem(b)));
                    ASSERT_NE(data, nullptr);
                    texts.push_back(data->Label());
                    // The label is the language file's text of the key.
                    EXPECT_EQ(data->Label(), ToWx(ccGetLngText(data->Item().key.c_str()))) << data->Item().key;
                }
            }
        }
    }
    std::unique_ptr<wxMenu> menu(frame->BuildApplicationMenu());
    CollectMenuLabels(*menu, texts);
    std::unique_ptr<wxMenu> styles(CMainRibbon::BuildItemMenu(GetRibbonModel().style));
    CollectMenuLabels(*styles, texts);
    texts.push_back(frame->DockManager().GetPane("catalogue").caption);
    EXPECT_GT(texts.size(), 60u);
    for (const wxString& text : texts)
        EXPECT_FALSE(LooksUntranslated(text)) << text;
}

TEST_F(AppStart, TheTitleNamesTheDocument)
{
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_NE(frame, nullptr);
    const wxString document = ToWx(frame->Shell().Document().GetTitle());
    EXPECT_FALSE(document.empty());
    EXPECT_FALSE(LooksUntranslated(document));
    EXPECT_EQ(frame->GetTitle(), document + " - BrenvikCAD");
}

// Outside the tests a failed wx assertion reaches the application: it is
// logged, and the program goes on without a box that could end it.
TEST_F(AppStart, AFailedAssertionIsLoggedAndTheProgramGoesOn)
{
    ASSERT_TRUE(s_started);
    wxSetDefaultAssertHandler();
    testing::internal::CaptureStderr();
    wxFAIL_MSG("a drawn arc is too small");
    const std::string logged = testing::internal::GetCapturedStderr();
    wxSetAssertHandler(testing_support::FailOnAssert);
    EXPECT_NE(logged.find("a drawn arc is too small"), std::string::npos) << logged;
    EXPECT_NE(logged.find("AppStartTest.cpp"), std::string::npos) << logged;
    EXPECT_NE(wxGetApp().MainFrame(), nullptr);
}

// Stands for a pane that runs out of memory while it follows an edit.
class FailingListener : public platform::DocumentListener {
public:
    bool armed = true;
    void OnUpdate(platform::DocumentListener*, int32_t) override
    {
        if (std::exchange(armed, false))
            throw std::bad_alloc();
    }
};

// An edit that runs out of memory half-way reaches the event loop: it is
// refused with a message, the drawing is as before and the program goes on.
TEST_F(AppStart, AnEditThatRunsOutOfMemoryIsRefusedAndTheProgramGoesOn)
{
    ASSERT_TRUE(s_started);
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_TRUE(frame->Shell().OpenFile(kSample.string()));
    ASSERT_FALSE(Drawing().Objects().empty());
    CCadObject& object = *Drawing().Objects().front();
    const double x = object.m_dX;
    wxEvtHandler commands;
    commands.Bind(wxEVT_MENU, [&object](wxCommandEvent&) { Drawing().MoveObjects({{&object, 500, 0, 0}}); });
    FailingListener pane;
    Drawing().AddListener(&pane);
    testing_support::ScriptedUi ui;

    wxCommandEvent edit(wxEVT_MENU);
    commands.SafelyProcessEvent(edit);

    Drawing().RemoveListener(&pane);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, ccGetLngText("LID_MSG_OUT_OF_MEMORY"));
    ASSERT_FALSE(Drawing().Objects().empty());
    EXPECT_EQ(Drawing().Objects().front()->m_dX, x);
    EXPECT_NE(wxGetApp().MainFrame(), nullptr);
}

// Without its catalogue the program says so in its language and ends: no
// main window, and the start fails (the process ends with a non-zero code).
TEST(AppStartWithoutCatalogue, EndsWithTheTranslatedMessage)
{
    testing_support::TempFolder folder;
    for (const char* name : {"DE.LNG", "EN.LNG", "Installation.ini"})
        fs::copy_file(fs::path(BRENVIK_PROGRAM_DIR) / name, folder / name);
    platform::SetProgramFolderForTesting(folder.Path());
    testing_support::ScriptedUi ui;

    EXPECT_FALSE(wxTheApp->CallOnInit());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, ccGetLngText("LID_MSG_LIBRARY_ERROR"));
    EXPECT_FALSE(ui.Messages()[0].text.starts_with("!("));
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::Ok);
    EXPECT_EQ(wxGetApp().MainFrame(), nullptr);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}


// A drawing on the command line that cannot be read is reported, and the
// program starts with a new drawing, as after File Open of such a file.
TEST(AppStartWithADamagedDrawing, ShowsTheMessageAndANewDrawing)
{
    testing_support::TempFolder folder;
    const std::string damaged = folder / "damaged.bv2";
    std::ofstream(damaged, std::ios::binary) << "no drawing";
    CBrenvikCADApp::SetArgumentBytes({damaged});
    testing_support::ScriptedUi ui;

    ASSERT_TRUE(program_test::StartProgram());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find("damaged.bv2"), std::string::npos) << ui.Messages()[0].text;
    EXPECT_EQ(ui.Messages()[0].icon, platform::UiIcon::Error);
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Drawing().GetTitle(), ccGetLngText("LID_UNNAMED"));
    EXPECT_TRUE(Drawing().GetPathName().empty());
    EXPECT_TRUE(Drawing().Objects().empty());
    EXPECT_FALSE(Drawing().IsModified());
    // The start-up ended as usual, with the new drawing's properties.
    EXPECT_EQ(g_dialogs.propertiesShown.size(), 1u);
    frame->CloseWithoutAsking();
}

// A drawing named relative to the start's folder is known by its whole
// path: the recent files open it from anywhere, and a print to a file goes
// beside it.
TEST(AppStartWithARelativeDrawing, KnowsTheDrawingByItsWholePath)
{
    fs::current_path(BRENVIK_PROGRAM_DIR);
    CBrenvikCADApp::SetArgumentBytes({"samples/Wasserleitung.bv2"});

    ASSERT_TRUE(program_test::StartProgram());
    const testing_support::TempFolder elsewhere;
    fs::current_path(elsewhere.Path());
    CMainFrame* frame = wxGetApp().MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Drawing().GetPathName(), kSample.string());
    EXPECT_EQ(frame->Shell().RecentFiles(), std::vector<std::string>{kSample.string()});
    PrintCommands printing(frame, Drawing());
    EXPECT_EQ(testing_support::PrintToFileProposal(printing),
              testing_support::FileUri((fs::path(BRENVIK_PROGRAM_DIR) / "samples" / "Wasserleitung.pdf").string()));
    frame->CloseWithoutAsking();
}

// A later start hands its drawing over while the start-up asks for the new
// drawing's properties: the drawing opens once that dialog is closed, and
// the start-up then asks for that drawing's properties.
TEST(AppStartWithAHandedOverDrawing, TheStartUpAsksForThatDrawingsProperties)
{
    g_dialogs.whileShown = [] {
        SingleInstance later([](const std::string&) {});
        ASSERT_TRUE(later.IsAnotherRunning());
        ASSERT_TRUE(later.PassToRunningInstance(kSample.string()));
        // The dialog's own loop runs on meanwhile; the drawing waits for it.
        program_test::Settle(700);
        EXPECT_TRUE(Drawing().GetPathName().empty());
    };

    ASSERT_TRUE(program_test::StartProgram());
    EXPECT_FALSE(g_dialogs.whileShown) << "the start-up asked for no properties";
    EXPECT_EQ(Drawing().GetPathName(), kSample.string());
    EXPECT_FALSE(Drawing().Objects().empty());
    ASSERT_EQ(g_dialogs.propertiesShown.size(), 2u);
    EXPECT_TRUE(g_dialogs.propertiesShown[0].projectName.empty());
    EXPECT_FALSE(Drawing().m_strProjectName.empty());
    EXPECT_EQ(g_dialogs.propertiesShown[1].projectName, Drawing().m_strProjectName);
    EXPECT_EQ(g_dialogs.propertiesShown[1].author, Drawing().m_strAuthor);
    EXPECT_FALSE(wxGetApp().IsStartupPhase());
    wxGetApp().MainFrame()->CloseWithoutAsking();
}

} // namespace

int main(int argc, char** argv)
{
    return program_test::RunTests(argc, argv, g_dialogs);
}
