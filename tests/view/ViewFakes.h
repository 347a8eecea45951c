#pragma once
// Fakes for the view's seams: the window (ViewUi) and the program around it
// (ViewHost with its panes). Both write into one log, so a test sees the
// order of everything the view asked for. Also the drawing with those fakes
// around it that the headless view tests start from, and the catalogue
// articles several of them drag about.

#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include "view/BlueprintPicture.h"
#include "view/ViewController.h"
#include "view/ViewHost.h"
#include "view/ViewUi.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/NumberFormat.h"

#include <memory>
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
    std::optional<double> rotationAnswer;  // the rotate dialog's step (none: Cancel)
    std::string copiedSvg;                 // the picture last put on the clipboard
    // The properties dialog's comment and (article id, count) accessories
    // (none: Cancel).
    std::optional<std::pair<std::string, std::vector<std::pair<int32_t, int32_t>>>> propertiesAnswer;
    // Senders the panes were given, in order.
    std::vector<const platform::DocumentListener*> paneSenders;

    PaneSink& Panes() override { return *this; }
    void UpdateContent(Pane pane, platform::DocumentListener* sender, int32_t hint) override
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
    std::optional<double> AskRotation() override
    {
        m_log.push_back("rotate dialog");
        return rotationAnswer;
    }
    void CopyPicture(const BlueprintPicture& picture) override
    {
        m_log.push_back("copy picture");
        copiedSvg = picture.Svg();
    }
    void ShowPicture(const std::string& path) override { m_log.push_back("picture dialog " + path); }
    void OpenWithDefaultApplication(const std::string& path) override { m_log.push_back("open " + path); }
    std::optional<ObjectPropertiesAnswer> EditObjectProperties(const CBrenvikCADDoc&, const CCadObject* object,
                                                               const CConnectionEntry* connection) override
    {
        m_log.push_back(object ? "object dialog " + object->m_strComment
                               : platform::FormatText("connection dialog %d", connection->m_nNumber));
        if (!propertiesAnswer)
            return std::nullopt;
        ObjectPropertiesAnswer answer{propertiesAnswer->first, {}};
        for (const auto& [article, count] : propertiesAnswer->second) {
            answer.accessories.emplace_back();
            answer.accessories.back().m_nArticleId = article;
            answer.accessories.back().m_nCount = count;
        }
        return answer;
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

// A drawing past loading with a document host of defaults and the view's
// faked seams, in a home of its own (drops read the user's options). For the
// parts of the view that work without the controller.
struct ViewSeams {
    ViewSeams()
    {
        DrawingBuilder::SetLoading(doc, false);
        doc.SetHost(&docHost);
    }

    testing_support::TemporaryHome home;
    document_fixtures::FakeHost docHost;
    CBrenvikCADDoc doc;
    Log log;
    RecordingViewUi window{log};
    RecordingViewHost host{log};
};

// The same with the view's controller listening to the drawing. Fixtures
// inherit it.
struct ViewUnderTest : ViewSeams {
    // Zoom 1 and a window of `client` pixels, with the log empty again.
    void Show(platform::Size client)
    {
        doc.m_dZoom = 1.0;
        view.SetClientSize(client);
        log.clear();
    }
    // A connection entry at (x, y), without sides.
    CConnectionEntry& AddEntry(double x, double y)
    {
        DrawingBuilder::AppendConnection(doc);
        doc.Connections().back()->m_dX = x;
        doc.Connections().back()->m_dY = y;
        return *doc.Connections().back();
    }

    ViewController view{doc, window, host};
    DragState& drag = view.State().drag;
};

// The hints the document sends to a listener the test adds.
class HintRecorder final : public platform::DocumentListener {
public:
    void OnUpdate(platform::DocumentListener*, int32_t hint) override { hints.push_back(hint); }
    std::vector<int32_t> hints;
};

// The hints the drawing sends while the recorder lives, each marked "view"
// when the view sent it.
class ViewHintRecorder final : public platform::DocumentListener {
public:
    ViewHintRecorder(CBrenvikCADDoc& doc, const platform::DocumentListener& view) : m_doc(doc), m_view(view)
    {
        m_doc.AddListener(this);
    }
    ~ViewHintRecorder() override { m_doc.RemoveListener(this); }
    ViewHintRecorder(const ViewHintRecorder&) = delete;
    ViewHintRecorder& operator=(const ViewHintRecorder&) = delete;

    void OnUpdate(platform::DocumentListener* sender, int32_t hint) override
    {
        hints.push_back(platform::FormatText(sender == &m_view ? "%d view" : "%d", hint));
    }
    std::vector<std::string> hints;

private:
    CBrenvikCADDoc& m_doc;
    const platform::DocumentListener& m_view;
};

// Catalogue pipe 101, 1000 x 100, with a type 0 point at the left and a
// type 1 point at the right of its lower edge: a pipe placed 1000 right of
// another joins it.
inline CLibraryObject& AddJoiningPipe()
{
    CLibraryObject& pipe = document_fixtures::AddLibrary(101, 1000, 100, 10, "Rohr");
    document_fixtures::AddBottomPoint(pipe, 0, 0);
    document_fixtures::AddBottomPoint(pipe, 1, 1000);
    return pipe;
}

// Catalogue pipe 101, 1000 x 100, with a type 0 point in the middle of its
// right end, and stub 102, 200 x 100, with a type 1 point in the middle of
// its left end: dropped near the pipe's point, the stub snaps on turned by
// 270 degrees.
struct PipeAndStub {
    CLibraryObject& pipe;
    CLibraryObject& stub;
};
inline PipeAndStub AddPipeAndStub()
{
    CLibraryObject& pipe = document_fixtures::AddLibrary(101, 1000, 100, -1, "Rohr");
    symbol_fixtures::AddPoint(pipe, 0, 1000, 50, 90);
    CLibraryObject& stub = document_fixtures::AddLibrary(102, 200, 100, -1, "Stutzen");
    symbol_fixtures::AddPoint(stub, 1, 0, 50, 0);
    return {pipe, stub};
}

// The joining pipe in the catalogue, the view around an empty drawing and
// a hint recorder listening: what the command tests start from.
class ViewCommandsTest : public document_fixtures::DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        m_pipe = &AddJoiningPipe();
        Show({800, 600});
        doc.AddListener(&recorder);
    }
    void TearDown() override
    {
        doc.RemoveListener(&recorder);
        DocumentTest::TearDown();
    }
    std::size_t Snapshots() const { return doc.SnapshotCount(); }

    HintRecorder recorder;
    CLibraryObject* m_pipe = nullptr;
};

} // namespace view_fakes
