#include "CBrenvikCADApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandLine.h"
#include "app/DocumentCommandRoutes.h"
#include "app/DocumentShell.h"
#include "app/FileDisplayName.h"
#include "app/LanguageText.h"
#include "app/ManualFile.h"
#include "app/Profile.h"
#include "app/ProgramDocument.h"
#include "app/ProgramViewHost.h"
#include "app/RestartLock.h"
#include "app/ShellRegistration.h"
#include "app/SingleInstance.h"
#include "app/StartLanguage.h"
#include "app/UiLanguage.h"
#include "catalog/CTenderTextFile.h"
#include "net/CUpdateTools.h"
#include "net/UpdateCheck.h"
#include "catalog/CatalogueDatabase.h"
#include "dialogs/CDlgAltBezeichnungen.h"
#include "dialogs/CDlgChooseLanguage.h"
#include "dialogs/CDlgOptionen.h"
#include "document/DocumentHints.h"
#include "platform/CVersionInfo.h"
#include "platform/DataFolders.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "resources/Resources.h"
#include "support/CurrentLanguage.h"
#include "support/ProgramOptions.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"
#include "view/wx/CBrenvikCADView.h"

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <utility>

namespace {

// A later start's drawing waits this long while a dialog is open.
constexpr int kRequestRetryMs = 300;

std::optional<std::vector<std::string>> g_argumentBytes;

std::string ExecutablePath() { return wxStandardPaths::Get().GetExecutablePath().utf8_string(); }

bool LanguageFileExists(const std::string& code)
{
    ccLoadLanguageFile(code);
    return !g_LanguageTable.empty();
}

// Where the program was started: relative names on its command line mean
// this folder; empty when it is gone.
std::string StartFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

} // namespace

CBrenvikCADApp::CBrenvikCADApp() : m_uiLanguage(std::make_unique<UiLanguage>()), m_profile(std::string())
{
    m_requestTimer.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OpenRequestedFiles(); });
}

void CBrenvikCADApp::SetArgumentBytes(std::vector<std::string> arguments) { g_argumentBytes = std::move(arguments); }

std::vector<std::string> CBrenvikCADApp::Arguments() const
{
    if (g_argumentBytes)
        return *g_argumentBytes;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i].utf8_string());
    return arguments;
}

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

    const CommandLine commandLine = ParseCommandLine(Arguments(), StartFolder());

    // A restarted instance waits for the one that started it before it
    // looks for a running instance: that one's window is still there.
    if (commandLine.restart)
        WaitForPreviousInstance();
    m_singleInstance =
        std::make_unique<SingleInstance>([this](const std::string& path) { OnInstanceRequest(path); });
    if (m_singleInstance->IsAnotherRunning()) {
        const bool answered = m_singleInstance->PassToRunningInstance(commandLine.fileToOpen);
        if (!answered || !commandLine.filesNotOpened.empty())
            LoadLanguageWithoutStoring(commandLine.language);
        if (!answered)
            platform::Ui().MessageBox(ccGetLngText("LID_MSG_INSTANCE_NOT_ANSWERING"), platform::UiButtons::Ok,
                                      platform::UiIcon::Warning);
        else
            TellFilesNotOpened(commandLine.filesNotOpened);
        m_exitWithoutRunning = answered ? 0 : 1;
        return true;
    }

    m_profile = OpenProfile();
    CQVFTP::Options ftpOptions;
    ftpOptions.stop = &m_updateCheck.StopFlag();
    m_updateTools = std::make_shared<const CUpdateTools>(net::ReadUpdateAccount(OpenInstallationSettings()),
                                                         m_profile.Path(), ftpOptions);
    const StartLanguage language = SelectStartLanguage(OpenInstallationSettings(), PrivateProfile(GetUserIniPath()),
                                                       m_profile, commandLine.language, LanguageFileExists);
    g_strLanguage = language.code;
    ccLoadLanguageFile(g_strLanguage);
    m_uiLanguage->Apply(g_strLanguage);
    LoadProgramResources();
    if (language.refused)
        platform::Ui().MessageBox(LanguageTextWith("LID_MSG_LANGUAGE_MISSING", ToWx(*language.refused)),
                                  platform::UiButtons::Ok, platform::UiIcon::Warning);

    // The one document of the run: New and Open empty and refill it.
    m_document = std::make_unique<ProgramDocument>([this] { return m_startupPhase; });
    if (!LoadLibraryDatabase()) {
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_LIBRARY_ERROR"), platform::UiButtons::Ok,
                                  platform::UiIcon::Warning);
        return false;
    }
    // Without the file the program runs without tender texts.
    g_TenderTexts.Load(CTenderTextFile::FileName(GetProgramFolder(), g_strLanguage));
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
    CreateDrawingView();
    AddApplicationCommands();
    if (!ProcessShellCommand(commandLine.fileToOpen)) {
        m_frame->CloseWithoutAsking();
        m_frame = nullptr;
        return false;
    }
    m_frame->Show();
    if (!commandLine.filesNotOpened.empty())
        CallAfter([this, files = commandLine.filesNotOpened] { TellFilesNotOpened(files); });
    return true;
}

void CBrenvikCADApp::LoadLanguageWithoutStoring(const std::optional<std::string>& commandLineLanguage)
{
    g_strLanguage =
        ReadStartLanguage(OpenInstallationSettings(), PrivateProfile(GetUserIniPath()), commandLineLanguage,
                          LanguageFileExists)
            .code;
    ccLoadLanguageFile(g_strLanguage);
    m_uiLanguage->Apply(g_strLanguage);
}

void CBrenvikCADApp::TellFilesNotOpened(const std::vector<std::string>& paths) const
{
    if (paths.empty())
        return;
    wxString names;
    for (const std::string& path : paths)
        names += (names.empty() ? "" : "\n") + FileDisplayName(path);
    platform::Ui().MessageBox(LanguageTextWith("LID_MSG_ONLY_ONE_FILE", names), platform::UiButtons::Ok,
                              platform::UiIcon::Information);
}

// A later start passed its drawing (or nothing): the window comes to the
// front and opens it as File Open would, with the save question.
void CBrenvikCADApp::OnInstanceRequest(const std::string& path)
{
    ActivateMainWindow();
    if (path.empty())
        return;
    m_requestedFiles.push_back(path);
    OpenRequestedFiles();
}

void CBrenvikCADApp::OpenRequestedFiles()
{
    if (!m_frame || m_requestedFiles.empty())
        return;
    // A dialog open on the window runs a loop of its own: the drawing must
    // not change under it.
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive(); active && active != GetMainLoop()) {
        m_requestTimer.StartOnce(kRequestRetryMs);
        return;
    }
    for (const std::string& path : std::exchange(m_requestedFiles, {}))
        m_frame->Shell().OpenFile(path);
}

// A later start handed over its drawing while the start-up asked for the
// new drawing's properties: that drawing replaces the new one now, and the
// start-up ends by asking for its properties instead.
void CBrenvikCADApp::EndStartPhase()
{
    m_startupPhase = false;
    if (m_requestedFiles.empty())
        return;
    const std::string before = m_document->Drawing().GetPathName();
    OpenRequestedFiles();
    if (m_document->Drawing().GetPathName() != before)
        m_document->Drawing().OnEditProperties();
}

int CBrenvikCADApp::OnRun()
{
    if (m_exitWithoutRunning)
        return *m_exitWithoutRunning;
    return wxApp::OnRun();
}

int CBrenvikCADApp::OnExit()
{
    m_updateCheck.Stop();
    // No later start is answered from here on.
    m_singleInstance.reset();
    m_requestTimer.Stop();
    FreeLibraryDatabase();
    ccReleaseDialogFont();
    if (m_installedUi)
        platform::SetUi(nullptr);
    // The restart lock, when this instance took one, stays held until the
    // process is gone: the new instance waits for that.
    return wxApp::OnExit();
}

void CBrenvikCADApp::OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                                     const wxChar* message)
{
    std::fprintf(stderr, "wx assertion failed at %s:%d in %s(): %s %s\n", wxString(file).utf8_str().data(), line,
                 wxString(function).utf8_str().data(), wxString(condition).utf8_str().data(),
                 wxString(message).utf8_str().data());
}

bool CBrenvikCADApp::OnExceptionInMainLoop()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        if (!m_document)
            return false;
        m_document->Drawing().RecoverFromFailedStep();
        return true;
    } catch (...) {
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_FATAL_ERROR"), platform::UiButtons::Ok,
                                  platform::UiIcon::Error);
        if (m_document && m_frame)
            m_frame->Shell().SaveModified();
        return false;
    }
}

bool CBrenvikCADApp::ProcessShellCommand(const std::string& fileToOpen)
{
    DocumentShell& shell = m_frame->Shell();
    // A drawing that cannot be opened has been reported; the program starts
    // with a new drawing, as after File Open of such a file.
    return (!fileToOpen.empty() && shell.OpenFile(fileToOpen)) || shell.FileNew();
}

// The one drawing view of the run fills the frame's drawing area. Its
// initial update follows every New and Open; the first one (the start's)
// starts the view's start-up timer, which ends the start-up.
void CBrenvikCADApp::CreateDrawingView()
{
    m_viewHost = std::make_unique<ProgramViewHost>(
        *m_frame, m_document->Drawing(), [this] { EndStartPhase(); }, [this] { CheckForUpdate(); });
    wxWindow* area = m_frame->ClientArea();
    m_view = new CBrenvikCADView(area, m_document->Drawing(), *m_viewHost);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, 1, wxEXPAND);
    area->SetSizer(sizer);
    area->Layout();
    m_viewHost->SetView(m_view);
    m_document->SetView(m_view);
    m_documentCommands =
        std::make_unique<DocumentCommandRoutes>(m_frame->Commands(), m_document->Drawing(), *m_view, *m_viewHost);
    m_view->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == m_view) {
            m_document->SetView(nullptr);
            m_viewHost->SetView(nullptr);
            m_view = nullptr;
        }
        event.Skip();
    });
    // Files dropped on the drawing open as they do on the frame.
    m_view->DragAcceptFiles(true);
    m_view->Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& event) {
        if (m_frame)
            m_frame->GetEventHandler()->ProcessEvent(event);
    });
    m_frame->Shell().SetAfterNewOrOpen([this] {
        if (m_view)
            m_view->OnInitialUpdate();
    });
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
    commands.Add(ID_APP_SETTINGS, [this] { OnAppSettings(); });
    commands.Add(ID_EXTRAS_ALTERNATIVE_BEZEICHNUNGEN, [this] { OnExtrasAlternativeBezeichnungen(); });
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
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->Raise();
    }
    // The window manager may refuse to hand over the focus.
    m_frame->RequestUserAttention();
}

std::string CBrenvikCADApp::GetVersionString()
{
    CVersionInfo info;
    info.Load("");
    return info.GetProductVersion("040704b0", "%s", true, false);
}

void CBrenvikCADApp::CheckForUpdate()
{
    m_updateCheck.Start(
        [tools = m_updateTools, version = GetVersionString()] {
            return net::RunUpdateCheck(*tools, net::DefaultUpdatePlaces(), version);
        },
        [this](bool newer) { CallAfter([this, newer] { AnnounceUpdate(newer); }); });
}

void CBrenvikCADApp::AnnounceUpdate(bool newer)
{
    // A notice once given stays for the run.
    if (newer)
        m_updateAvailable = true;
    if (m_frame)
        m_frame->UpdateCaptionBar();
}

bool CBrenvikCADApp::RunUpdater()
{
    // A starting updater that fails is not reported, as the shell would
    // not; one that the stored control file no longer vouches for is
    // refused.
    const net::UpdaterStart start =
        net::StartUpdater(*m_updateTools, net::DefaultUpdatePlaces(), GetVersionString(), ExecutablePath());
    if (start == net::UpdaterStart::Refused)
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_UPDATER_REFUSED"), platform::UiButtons::Ok,
                                  platform::UiIcon::Warning);
    return start == net::UpdaterStart::Started;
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

void CBrenvikCADApp::OnAppSettings()
{
    // The dialog stores the options itself; the catalogue's tile texts
    // follow them.
    CDlgOptionen dialog(m_frame);
    if (dialog.ShowModal() == wxID_OK && m_viewHost)
        m_viewHost->Panes().UpdateContent(Pane::Shapes, nullptr, kHintEverything);
}

void CBrenvikCADApp::OnExtrasAlternativeBezeichnungen()
{
    // The dialog saves or rereads the store itself; the lists and the
    // catalogue's tiles show each change at once.
    CDlgAltBezeichnungen dialog(m_frame, [this] {
        if (!m_viewHost)
            return;
        for (const Pane pane : {Pane::Shapes, Pane::Parts, Pane::Connections})
            m_viewHost->Panes().UpdateContent(pane, nullptr, kHintRedraw);
    });
    dialog.ShowModal();
}

void CBrenvikCADApp::OnAppLanguage()
{
    CDlgChooseLanguage dialog(m_frame);
    dialog.m_strLanguage = g_strLanguage;
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string code = dialog.m_strLanguage;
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
