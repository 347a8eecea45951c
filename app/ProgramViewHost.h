#pragma once
// What the drawing view asks of the running program: the main window's
// start picture and caption bar, the list panes, the update check, the end
// of the start-up and the view's popup menus (built here, where the command
// ids live; the chosen command takes the frame's command route).

#include "panes/ArticleDragHost.h"
#include "view/ViewHost.h"

#include <functional>
#include <vector>

class CBrenvikCADDoc;
class CBrenvikCADView;
class CMainFrame;
class CPaneDlgPieces;
class CPaneDlgShapes;
class wxWindow;

class ProgramViewHost final : public ViewHost, private PaneSink, private ArticleDragHost {
public:
    // Puts the catalogue and the parts and connection lists of `drawing`
    // into the frame's panes; `endStartPhase` ends the application's start-up;
    // `checkForUpdate` starts the application's update check. The popups'
    // commands become known to the frame's router, so those nobody answers
    // yet are disabled there as everywhere.
    ProgramViewHost(CMainFrame& frame, CBrenvikCADDoc& drawing, std::function<void()> endStartPhase,
                    std::function<void()> checkForUpdate);

    // Every command the popup menus hold.
    static std::vector<int> PopupCommandIds();

    // The view the popup menus open over and the catalogue's articles are
    // dragged into; null while there is none.
    void SetView(CBrenvikCADView* view) { m_view = view; }

    PaneSink& Panes() override { return *this; }
    bool IsSplashVisible() const override;
    void HideSplash() override;
    void UpdateCaptionBar() override;
    void CheckForUpdate() override { m_checkForUpdate(); }
    void EndStartPhase() override { m_endStartPhase(); }
    void ShowPopupMenu(int32_t menu, int32_t popup, platform::Point client) override;
    void SendCommand(int32_t number) override;
    void RectToClipboard(const platform::Rect& band) override;
    std::optional<std::string> AskLength(double initial, double minimum, double maximum) override;
    int32_t ShowWarningDialog(const std::string& warning) override;
    bool EditTextProperties(std::string& text, std::string& size) override;
    std::optional<double> AskRotation() override;
    void CopyPicture(const BlueprintPicture& picture) override;
    void ShowPicture(const std::string& path) override;
    void OpenWithDefaultApplication(const std::string& path) override;
    std::optional<ObjectPropertiesAnswer> EditObjectProperties(const CBrenvikCADDoc& doc, const CCadObject* object,
                                                               const CConnectionEntry* connection) override;

private:
    void UpdateContent(Pane pane, platform::DocumentListener* sender, int32_t hint) override;

    bool BeginArticleDrag(CLibraryObject& article) override;
    bool IsDragActive() const override;
    void CancelDrag() override;

    CMainFrame& m_frame;
    std::function<void()> m_endStartPhase;
    std::function<void()> m_checkForUpdate;
    CBrenvikCADView* m_view = nullptr;
    // Owned by their panes; null when the pane could not be filled.
    CPaneDlgShapes* m_shapes = nullptr;
    CPaneDlgPieces* m_parts = nullptr;
    CPaneDlgPieces* m_connections = nullptr;
};
