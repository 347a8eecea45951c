#include "CBrenvikCADApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandLine.h"
#include "app/DocumentShell.h"
#include "app/LanguageText.h"
#include "app/ManualFile.h"
#include "app/Profile.h"
#include "app/ProgramDocument.h"
#include "app/RestartLock.h"
#include "app/ShellRegistration.h"
#include "app/SingleInstance.h"
#include "app/StartLanguage.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/CVersionInfo.h"
#include "platform/DataFolders.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "resources/Resources.h"
#include "support/CurrentLanguage.h"
#include "support/ProgramOptions.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"

#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// The start-up is over this long after the main window appeared.
constexpr int kStartupMilliseconds = 1000;

std::string ExecutablePath() { return wxStandardPaths::Get().GetExecutablePath().utf8_string(); }

// The choice of the program's language among the catalogue's languages ("SI"
// is never offered). Stands in for the language dialog until the program's
// own dialog exists. False when the user cancelled.
bool ChooseLanguage(wxWindow* parent, std::string& code)
{
    std::vector<std::pair<std::string, std::string>> languages; // name, code
    for (const auto& language : g_Languages) {
        if (language->m_strCode != "SI")
            languages.emplace_back(language->m_strName, language->m_strCode);
    }
    if (languages.empty())
        return false;
    std::sort(languages.begin(), languages.end());
    wxArrayString names;
    int selection = 0;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        names.Add(ToWx(languages[i].first));
        if (languages[i].second == code)
            selection = static_cast<int>(i);
    }
    wxSingleChoiceDialog dialog(parent, LanguageText("DLG_LANGUAGE_CHOOSE"), LanguageText("DLG_LANGUAGE_CAPTION"),
                                names);
    dialog.SetSelection(selection);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    code = languages[static_cast<std::size_t>(dialog.GetSelection())].second;
    return true;
}

} // namespace

CBrenvikCADApp::CBrenvikCADApp() : m_profile(std::string()) {}

CBrenvikCADApp::~CBrenvikCADApp() = default;

bool CBrenvikCADApp::OnInit()
{
    // GTK took the session's locale; numbers stay "C" everywhere.
    platform::ResetNumericLocale();
    // A UI installed before the start (a test's) stays.
    if (platform::IUi* previous = platform::SetUi(&m_ui))
        platform::SetUi(previous);
    else
        m_installedUi = true;
    platform::InstallWxMessagePump();
    SetAppName("BrenvikCAD");
    SetAppDisplayName("BrenvikCAD");
    SetVendorName("Brenvik");
    SetClassName("BrenvikCAD");

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].utf8_string());
    const CommandLine commandLine = ParseCommandLine(arguments);

    // A restarted instance waits for the one that started it before it
    // looks for a running instance: that one's window is still there.
    if (commandLine.restart)
        WaitForPreviousInstance();
    m_singleInstance = std::make_unique<SingleInstance>([this] { ActivateMainWindow(); });
    if (m_singleInstance->IsAnotherRunning()) {
        m_singleInstance->ActivateRunningInstance();
        m_exitWithoutRunning = 0;
        return true;
    }

    m_profile = OpenProfile();
    const StartLanguage language = SelectStartLanguage(OpenInstallationSettings(), PrivateProfile(GetUserIniPath()),
                                                       m_profile, commandLine.language);
    g_strLanguage = language.code;
    ccLoadLanguageFile(g_strLanguage);
    LoadProgramResources();

    // The one document of the run: New and Open empty and refill it.
    m_document = std::make_unique<ProgramDocument>([this] { return m_startupPhase; });
    if (!LoadLibraryDatabase()) {
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_LIBRARY_ERROR"), platform::UiButtons::Ok,
                                  platform::UiIcon::Warning);
        return false;
    }
    RegisterShellFileTypes(ExecutablePath(), GetUserAppDataPath(""));

    m_frame = new CMainFrame(*this, *m_document, m_profile);
    m_document->SetFrame(m_frame);
    m_frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == m_frame) {
            m_document->SetFrame(nullptr);
            m_frame = nullptr;
        }
        event.Skip();
    });
    SetTopWindow(m_frame);
    AddApplicationCommands();
    if (!ProcessShellCommand(commandLine.fileToOpen)) {
        m_frame->CloseWithoutAsking();
        m_frame = nullptr;
        return false;
    }
    m_frame->Show();

    // What the drawing view does once it exists: after its first update the
    // caption bar follows the update notice, and a second later the start
    // picture goes and the start-up is over.
    m_frame->UpdateCaptionBar();
    m_startupTimer = std::make_unique<wxTimer>(this);
    Bind(wxEVT_TIMER, &CBrenvikCADApp::OnStartupTimer, this);
    m_startupTimer->StartOnce(kStartupMilliseconds);
    return true;
}

int CBrenvikCADApp::OnRun()
{
    if (m_exitWithoutRunning)
        return *m_exitWithoutRunning;
    return wxApp::OnRun();
}

int CBrenvikCADApp::OnExit()
{
    m_startupTimer.reset();
    FreeLibraryDatabase();
    ccReleaseDialogFont();
    if (m_installedUi)
        platform::SetUi(nullptr);
    // The restart lock, when this instance took one, stays held until the
    // process is gone: the new instance waits for that.
    return wxApp::OnExit();
}

bool CBrenvikCADApp::ProcessShellCommand(const std::string& fileToOpen)
{
    DocumentShell& shell = m_frame->Shell();
    return fileToOpen.empty() ? shell.FileNew() : shell.OpenFile(fileToOpen);
}

void CBrenvikCADApp::OnStartupTimer(wxTimerEvent&)
{
    if (m_frame)
        m_frame->HideSplash();
    m_startupPhase = false;
}

void CBrenvikCADApp::AddApplicationCommands()
{
    CommandRouter& commands = m_frame->Commands();
    commands.Add(ID_APP_ABOUT, [this] { OnAppAbout(); });
    commands.Add(ID_SHOW_HOMEPAGE, [this] { OnShowHomepage(); });
    commands.Add(
        ID_ONLINE_HANDBUCH, [this] { OnOnlineHandbuch(); },
        [](wxUpdateUIEvent& event) { event.Enable(IsManualAvailable(GetProgramFolder())); });
    commands.Add(ID_APP_LANGUAGE, [this] { OnAppLanguage(); });
}

void CBrenvikCADApp::ActivateMainWindow()
{
    if (!m_frame)
        return;
    m_frame->Iconize(false);
    m_frame->Show();
    m_frame->Raise();
    // A dialog open on the window comes first.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal())
            dialog->Raise();
    }
    // The window manager may refuse to hand over the focus.
    m_frame->RequestUserAttention();
}

std::string CBrenvikCADApp::GetVersionString() const
{
    CVersionInfo info;
    info.Load("");
    return info.GetProductVersion("040704b0", "%s", true, false);
}

void CBrenvikCADApp::RunUpdater()
{
    // The update check (downloading and verifying the updater) comes with
    // the update tools; until then no update is ever announced.
}

void CBrenvikCADApp::OnAppAbout()
{
    CAboutDlg dialog(m_frame, GetVersionString());
    dialog.ShowModal();
}

void CBrenvikCADApp::OnShowHomepage()
{
    const std::string homepage = OpenInstallationSettings().GetString(kInstallationSection, "Homepage", "", 2048);
    if (!homepage.empty())
        wxLaunchDefaultBrowser(wxString::FromUTF8(homepage));
}

void CBrenvikCADApp::OnOnlineHandbuch()
{
    wxLaunchDefaultApplication(wxString::FromUTF8(ManualPath(GetProgramFolder(), g_strLanguage)));
}

void CBrenvikCADApp::OnAppLanguage()
{
    std::string code = g_strLanguage;
    if (!ChooseLanguage(m_frame, code))
        return;
    const PrivateProfile userIni(GetUserIniPath());
    userIni.WriteString("Configuration", "LanguageOld", userIni.GetString("Configuration", "Language", "DE", 256));
    userIni.WriteString("Configuration", "Language", code);
    platform::Ui().MessageBox(ccGetLngText("LID_TXT_LANGUAGE_RESTART"), platform::UiButtons::Ok,
                              platform::UiIcon::Information);
    // The save question comes before the new instance starts: with the
    // document kept, this instance stays and no new one waits for it. The
    // new language is stored for the next start either way.
    if (!m_frame->Shell().SaveModified())
        return;
    if (!LaunchRestart(ExecutablePath())) {
        platform::Ui().MessageBox("Failed to prepare application for automatic restart!", platform::UiButtons::Ok,
                                  platform::UiIcon::Error);
        return;
    }
    m_frame->CloseWithoutAsking();
}
