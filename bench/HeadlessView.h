#pragma once
// The drawing view and the program around it without windows, for the
// benchmarks of the program's own paths: the view's rules (ViewController)
// listening to the drawing, the list panes as models (PaneListModels), a
// view of a fixed client size that remembers what it was asked to repaint,
// and a program whose dialogs all answer Cancel. The parts and connection
// panes count as shown, as in the program's first layout.

#include "PaneListModels.h"

#include "document/IDocumentHost.h"
#include "view/NullViewHost.h"
#include "view/ViewController.h"
#include "view/ViewUi.h"

#include "platform/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace bench_program {

class HeadlessView final : private ViewUi, private NullViewHost, private IDocumentHost {
public:
    HeadlessView(CBrenvikCADDoc& doc, platform::Size client) : m_doc(doc), m_client(client), m_panes(doc)
    {
        m_doc.SetHost(this);
        m_controller.SetClientSize(client);
    }
    ~HeadlessView() override { m_doc.SetHost(nullptr); }
    HeadlessView(const HeadlessView&) = delete;
    HeadlessView& operator=(const HeadlessView&) = delete;

    ViewController& Controller() { return m_controller; }
    PaneListModels& Panes() override { return m_panes; }
    void SetPointer(platform::Point client) { m_pointer = client; }

    // Paints what was invalidated since the last paint (the whole client
    // area, or the rectangles asked for); false when nothing was.
    bool PaintInvalidated(platform::Canvas& canvas)
    {
        if (!m_wholeInvalid && m_invalidRects.empty())
            return false;
        std::vector<platform::Rect> update;
        if (!m_wholeInvalid)
            update.swap(m_invalidRects);
        m_controller.Paint(canvas, std::move(update));
        m_wholeInvalid = false;
        m_invalidRects.clear();
        return true;
    }

private:
    // ViewUi
    void Invalidate() override { m_wholeInvalid = true; }
    void InvalidateRect(const platform::Rect& rect) override { m_invalidRects.push_back(rect); }
    void UpdateScrollBars() override {}
    void StartTimer(int32_t, int32_t) override {}
    void StopTimer(int32_t) override {}
    void SetViewCursor(ViewCursor) override {}
    platform::Point PointerPosition() const override { return m_pointer; }

    // IDocumentHost
    void FileSave() override {}
    bool IsPaneVisible(Pane pane) const override { return pane != Pane::Shapes; }
    bool InStartPhase() const override { return false; }
    std::optional<platform::Size> ViewClientSize() const override { return m_client; }
    bool EditProjectProperties(ProjectProperties&) override { return false; }

    CBrenvikCADDoc& m_doc;
    const platform::Size m_client;
    PaneListModels m_panes;
    ViewController m_controller{m_doc, *this, *this};
    platform::Point m_pointer;
    bool m_wholeInvalid = false;
    std::vector<platform::Rect> m_invalidRects;
};

} // namespace bench_program
