#pragma once
// The drawing document of the running program, and what it asks of the
// program around it: the main window's Save command and panes, the start
// phase, the view's size and the project properties dialog.

#include "app/FrameDocument.h"
#include "document/CBrenvikCADDoc.h"
#include "document/IDocumentHost.h"

#include <functional>

class CBrenvikCADView;
class CMainFrame;

class ProgramDocument : public FrameDocument, public IDocumentHost {
public:
    // `inStartPhase` tells whether the program is still starting.
    explicit ProgramDocument(std::function<bool()> inStartPhase);
    ~ProgramDocument() override;

    CBrenvikCADDoc& Drawing() { return m_drawing; }
    // The main window that answers the document; null while there is none.
    void SetFrame(CMainFrame* frame) { m_frame = frame; }
    // The drawing view whose size the document fits to; null while there is
    // none.
    void SetView(CBrenvikCADView* view) { m_view = view; }

    // FrameDocument
    platform::DocumentBase& Document() override { return m_drawing; }
    void SetPaneVisible(Pane pane, bool visible) override { m_drawing.SetPaneVisible(pane, visible); }
    void SetDoNotAskToSave() override { m_drawing.SetDoNotAskToSave(); }

    // IDocumentHost
    void FileSave() override;
    bool IsPaneVisible(Pane pane) const override;
    bool InStartPhase() const override { return m_inStartPhase(); }
    std::optional<platform::Size> ViewClientSize() const override;
    bool EditProjectProperties(ProjectProperties& properties) override;

private:
    CBrenvikCADDoc m_drawing;
    CMainFrame* m_frame = nullptr;
    CBrenvikCADView* m_view = nullptr;
    std::function<bool()> m_inStartPhase;
};
