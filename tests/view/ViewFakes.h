#pragma once
// Fakes for the view's seams: the window (ViewUi) and the program around it
// (ViewHost with its panes). Both write into one log, so a test sees the
// order of everything the view asked for.

#include "view/ViewHost.h"
#include "view/ViewUi.h"

#include "platform/NumberFormat.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace view_fakes {

using Log = std::vector<std::string>;

class RecordingViewUi final : public ViewUi {
public:
    explicit RecordingViewUi(Log& log) : m_log(log) {}

    void Invalidate() override { m_log.push_back("invalidate"); }
    void InvalidateRect(const platform::Rect& r) override
    {
        m_log.push_back(platform::FormatText("invalidate %d,%d,%d,%d", r.left, r.top, r.right, r.bottom));
    }
    void UpdateScrollBars() override { m_log.push_back("scroll bars"); }
    void StartTimer(int32_t id, int32_t milliseconds) override
    {
        m_log.push_back(platform::FormatText("start timer %d %d", id, milliseconds));
    }
    void StopTimer(int32_t id) override { m_log.push_back(platform::FormatText("stop timer %d", id)); }
    void SetViewCursor(ViewCursor cursor) override
    {
        m_log.push_back(cursor == ViewCursor::Cross ? "cursor cross" : "cursor normal");
    }
    platform::Point pointer;  // what PointerPosition answers
    platform::Point PointerPosition() const override { return pointer; }

private:
    Log& m_log;
};

class RecordingViewHost final : public ViewHost, public PaneSink {
public:
    explicit RecordingViewHost(Log& log) : m_log(log) {}

    bool splashVisible = false;
    // The dialogs' scripted answers: the length text (none: Cancel), the
    // warning's do-not-show-again value, the text properties (none: Cancel).
    std::optional<std::string> lengthAnswer;
    int32_t warningAnswer = 0;
    bool warningThrows = false;  // the warning dialog fails after logging
    std::optional<std::pair<std::string, std::string>> textAnswer;
    // Senders the panes were given, in order.
    std::vector<const platform::DocumentListener*> paneSenders;

    PaneSink& Panes() override { return *this; }
    void UpdateContent(ViewPane pane, platform::DocumentListener* sender, int32_t hint) override
    {
        static const char* const names[] = {"shapes", "parts", "connections"};
        m_log.push_back(platform::FormatText("%s pane %d", names[static_cast<int>(pane)], hint));
        paneSenders.push_back(sender);
    }
    bool IsSplashVisible() const override { return splashVisible; }
    void HideSplash() override
    {
        splashVisible = false;
        m_log.push_back("hide splash");
    }
    void UpdateCaptionBar() override { m_log.push_back("caption bar"); }
    void CheckForUpdate() override { m_log.push_back("update check"); }
    void EndStartPhase() override { m_log.push_back("start phase over"); }
    void ShowPopupMenu(int32_t menu, int32_t popup, platform::Point client) override
    {
        m_log.push_back(platform::FormatText("popup %d/%d at %d,%d", menu, popup, client.x, client.y));
    }
    void SendCommand(int32_t number) override { m_log.push_back(platform::FormatText("command %d", number)); }
    void RectToClipboard(const platform::Rect& r) override
    {
        m_log.push_back(platform::FormatText("rect to clipboard %d,%d,%d,%d", r.left, r.top, r.right, r.bottom));
    }

    std::optional<std::string> AskLength(double initial, double minimum, double maximum) override
    {
        m_log.push_back(platform::FormatText("length dialog %.0f %.0f %.0f", initial, minimum, maximum));
        return lengthAnswer;
    }
    int32_t ShowWarningDialog(const std::string& warning) override
    {
        m_log.push_back("warning " + warning);
        if (warningThrows)
            throw std::runtime_error("the warning dialog failed");
        return warningAnswer;
    }
    bool EditTextProperties(std::string& text, std::string& size) override
    {
        m_log.push_back("text dialog " + text + " " + size);
        if (!textAnswer)
            return false;
        text = textAnswer->first;
        size = textAnswer->second;
        return true;
    }

private:
    Log& m_log;
};

} // namespace view_fakes
