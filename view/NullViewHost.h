#pragma once
// A program around the view that shows nothing: no start picture, no
// caption bar, no update check, panes that drop every hint, no popup, no
// command route, and every dialog closed at once as Cancel closes it (the
// warning's do-not-show-again box left empty). For the view's rules run
// without a program (the sample drawings, the benchmarks); each overrides
// what it answers otherwise.

#include "view/PaneSink.h"
#include "view/ViewHost.h"

class NullViewHost : public ViewHost, private PaneSink {
public:
    PaneSink& Panes() override { return *this; }
    bool IsSplashVisible() const override { return false; }
    void HideSplash() override {}
    void UpdateCaptionBar() override {}
    void CheckForUpdate() override {}
    void EndStartPhase() override {}
    void ShowPopupMenu(int32_t, int32_t, platform::Point) override {}
    void SendCommand(int32_t) override {}
    void RectToClipboard(const platform::Rect&) override {}
    std::optional<std::string> AskLength(double, double, double) override { return std::nullopt; }
    int32_t ShowWarningDialog(const std::string&) override { return 0; }
    bool EditTextProperties(std::string&, std::string&) override { return false; }
    std::optional<double> AskRotation() override { return std::nullopt; }
    void CopyPicture(const BlueprintPicture&) override {}
    void ShowPicture(const std::string&) override {}
    void OpenWithDefaultApplication(const std::string&) override {}
    std::optional<ObjectPropertiesAnswer> EditObjectProperties(const CBrenvikCADDoc&, const CCadObject*,
                                                               const CConnectionEntry*) override
    {
        return std::nullopt;
    }

private:
    void UpdateContent(Pane, platform::DocumentListener*, int32_t) override {}
};
