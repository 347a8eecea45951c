/*
 * Connects the drawing document to the main window and the view. The drawing calls back through
 * IDocumentHost, and each call is passed on to the frame or view once it is set, with a neutral
 * answer while it is null.
 */
#include "ProgramDocument.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/DocumentShell.h"
#include "dialogs/CDlgProperties.h"
#include "view/wx/CBrenvikCADView.h"

ProgramDocument::ProgramDocument(std::function<bool()> inStartPhase) : m_inStartPhase(std::move(inStartPhase))
{
    m_drawing.SetHost(this);
}

// The drawing member is destroyed after this body runs, so it is left with no host to call back
// into.
ProgramDocument::~ProgramDocument() { m_drawing.SetHost(nullptr); }

void ProgramDocument::FileSave()
{
    if (m_frame)
        m_frame->Shell().FileSave();
}

bool ProgramDocument::IsPaneVisible(Pane pane) const
{
    return m_frame && m_frame->IsPaneVisible(pane);
}

std::optional<platform::Size> ProgramDocument::ViewClientSize() const
{
    if (!m_view)
        return std::nullopt;
    return m_view->ClientSize();
}

bool ProgramDocument::EditProjectProperties(ProjectProperties& properties)
{
    CDlgProperties dialog(m_frame);
    dialog.m_properties = properties;
    // The caller's properties change only on OK; Cancel leaves them untouched.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    properties = dialog.m_properties;
    return true;
}
