#pragma once
// What the drawing view asks of the running program: the main window's
// start picture and caption bar, the list panes, the update check, the end
// of the start-up and the view's popup menus (built here, where the command
// ids live; the chosen command takes the frame's command route).

#include "view/ViewHost.h"

#include <functional>

class CMainFrame;
class wxWindow;

class ProgramViewHost final : public ViewHost, private PaneSink {
public:
    // `endStartPhase` ends the application's start-up; `checkForUpdate`
    // starts the application's update check.
    ProgramViewHost(CMainFrame& frame, std::function<void()> endStartPhase, std::function<void()> checkForUpdate);

    // The window the popup menus open over; null while there is none.
    void SetView(wxWindow* view) { m_view = view; }

    PaneSink& Panes() override { return *this; }
    bool IsSplashVisible() const override;
    void HideSplash() override;
    void UpdateCaptionBar() override;
    void CheckForUpdate() override { m_checkForUpdate(); }
    void EndStartPhase() override { m_endStartPhase(); }
    void ShowPopupMenu(int32_t menu, int32_t popup, platform::Point client) override;
    void SendCommand(int32_t number) override;
    // The crop dialog comes with the program's dialogs; until then the band
    // is dropped.
    void RectToClipboard(const platform::Rect&) override {}
    std::optional<std::string> AskLength(double initial, double minimum, double maximum) override;
    int32_t ShowWarningDialog(const std::string& warning) override;
    bool EditTextProperties(std::string& text, std::string& size) override;
    std::optional<double> AskRotation() override;

private:
    // The parts and connection lists come with the panes; until then the
    // hints reach no list.
    void UpdateContent(Pane, platform::DocumentListener*, int32_t) override {}

    CMainFrame& m_frame;
    std::function<void()> m_endStartPhase;
    std::function<void()> m_checkForUpdate;
    wxWindow* m_view = nullptr;
};
