#pragma once
// The application: the start-up sequence (restart hand-over, single
// instance, language, catalogue, shell registration, main window and the
// document), the application's commands (about, homepage, manual, language)
// and the end of the run.
//
// Start-up order: a "--Restart" instance first waits for the instance that
// started it to end; then the single-instance check (a second start hands
// its drawing to the first, which comes to the front and opens it, and ends
// with exit code 0; when the first does not answer in time it says so and
// ends with 1); the language (one without a language file is refused, with
// a message); the catalogue (without it the program shows
// "LID_MSG_LIBRARY_ERROR" and ends with a non-zero code); the file-type
// registration; the main window with a new document or the drawing named
// on the command line (the program ends when it cannot be opened; further
// files named there are listed as not opened).

#include "app/FrameHost.h"
#include "net/BackgroundUpdateCheck.h"
#include "platform/wx/WxUi.h"
#include "support/PrivateProfile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/timer.h>

class CBrenvikCADView;
class CUpdateTools;
class CMainFrame;
class DocumentCommandRoutes;
class ProgramDocument;
class ProgramViewHost;
class SingleInstance;
class UiLanguage;

class CBrenvikCADApp : public wxApp, public FrameHost {
public:
    CBrenvikCADApp();
    ~CBrenvikCADApp() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    // A failed wx assertion goes to stderr and the program goes on: wx's box
    // would offer to end the program with the drawing unsaved.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                         const wxChar* message) override;
    // An exception that escaped a step reaches here. Running out of memory
    // refuses the step (the drawing goes back to how it was before it) and
    // the program goes on; anything else offers to save the drawing before
    // the program ends.
    bool OnExceptionInMainLoop() override;

    // FrameHost
    bool IsUpdateAvailable() const override { return m_updateAvailable; }
    void SetUpdateAvailable(bool available) override { m_updateAvailable = available; }
    bool RunUpdater() override;

    // The program's own product version, dotted ("1.0.0.1"); "unknown"
    // without a version block.
    static std::string GetVersionString();

    // Starts the update check in the background, unless one still runs; a
    // newer version found sets the update notice and updates the caption
    // bar. The window stays usable meanwhile.
    void CheckForUpdate();

    // True from the start until the start-up is over; while it is set, a new
    // document does not open the project properties by itself.
    bool IsStartupPhase() const { return m_startupPhase; }

    CMainFrame* MainFrame() const { return m_frame; }

    // The command line's arguments as the bytes the program got (main sets
    // them); without them the start takes wx's arguments (a test's).
    static void SetArgumentBytes(std::vector<std::string> arguments);

private:
    std::vector<std::string> Arguments() const;
    // The language of a start that hands over: read, applied, not stored.
    void LoadLanguageWithoutStoring(const std::optional<std::string>& commandLineLanguage);
    bool ProcessShellCommand(const std::string& fileToOpen);
    void TellFilesNotOpened(const std::vector<std::string>& paths) const;
    void OnInstanceRequest(const std::string& path);
    void OpenRequestedFiles();
    void EndStartPhase();
    void AddApplicationCommands();
    void ActivateMainWindow();
    void CreateDrawingView();

    void OnAppAbout();
    void OnShowHomepage();
    void OnOnlineHandbuch();
    void OnAppLanguage();
    void OnAppSettings();
    void OnExtrasAlternativeBezeichnungen();
    void AnnounceUpdate(bool newer);

    platform::WxUi m_ui;
    bool m_installedUi = false;
    std::unique_ptr<UiLanguage> m_uiLanguage;
    PrivateProfile m_profile;
    std::unique_ptr<SingleInstance> m_singleInstance;
    // Drawings later starts passed on, opened when no dialog is in the way.
    std::vector<std::string> m_requestedFiles;
    wxTimer m_requestTimer;
    std::unique_ptr<ProgramDocument> m_document;
    std::unique_ptr<ProgramViewHost> m_viewHost;
    // The drawing's commands and the object clipboard, for the whole run.
    std::unique_ptr<DocumentCommandRoutes> m_documentCommands;
    CMainFrame* m_frame = nullptr;
    CBrenvikCADView* m_view = nullptr;  // a child of the frame
    bool m_updateAvailable = false;
    std::shared_ptr<const CUpdateTools> m_updateTools;
    // Stopped in OnExit: no result arrives after that.
    net::BackgroundUpdateCheck m_updateCheck;
    bool m_startupPhase = true;
    // Set when the start ends without a main loop (another instance runs).
    std::optional<int> m_exitWithoutRunning;
};

wxDECLARE_APP(CBrenvikCADApp);
