/*
 * Binds the four print commands to the router. Printing, direct printing and preview each build
 * their pages through MakePrintout, using the one PrintSetup kept for the run.
 */
#include "PrintCommands.h"

#include "app/CBrenvikCADApp.h"
#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DrawingFileProposal.h"
#include "dialogs/CDlgAdditionalPrintProperties.h"
#include "document/CBrenvikCADDoc.h"
#include "document/OleDate.h"
#include "view/DocumentPrintout.h"
#include "view/wx/PrintPreviewFrame.h"

PrintCommands::PrintCommands(wxWindow* parent, CBrenvikCADDoc& doc) : m_parent(parent), m_doc(doc) {}

void PrintCommands::AddTo(CommandRouter& router)
{
    router.Add(ID_FILE_PRINT, [this] { Print(view::PrintAction::Dialog); });
    router.Add(ID_FILE_PRINT_DIRECT, [this] { Print(view::PrintAction::Direct); });
    router.Add(ID_FILE_PRINT_PREVIEW, [this] { Preview(); });
    router.Add(ID_FILE_PRINT_SETUP, [this] { PrinterSetup(); });
}

std::unique_ptr<view::PrintPages> PrintCommands::MakePrintout(const view::PrintDevice& device)
{
    // Runs only when m_nPrintDrawing is set; the dialog's result is not checked, so the printout
    // is made either way.
    if (m_doc.m_nPrintDrawing)
        RunDrawingAreaDialog(m_parent, m_doc, device);
    return std::make_unique<view::DocumentPrintout>(
        m_doc, device, view::PrintFrameInputs::ForDocument(m_doc, CBrenvikCADApp::GetVersionString(),
                                                       OleDateCalendarDay(OleDateToday()).value()),
        view::PrintLogo::FromProgramFolder());
}

void PrintCommands::Print(view::PrintAction action)
{
    // A print to a file goes beside the drawing, named after it.
    if (action == view::PrintAction::Dialog) {
        const FileProposal pdf = ProposeDrawingFile(m_doc, ".pdf");
        // Only the dialog path proposes an output file; a direct print uses m_setup as it stands.
        m_setup.ProposeOutputFile(pdf.folder + pdf.name);
    }
    view::RunUserPrintJob([&] {
        return view::RunPrintJob(
            m_setup, action, [this](const view::PrintDevice& device) { return MakePrintout(device); }, m_parent);
    });
}

void PrintCommands::Preview()
{
    const view::PrintDevice device = m_setup.Device();
    // The preview gets its own printout for the current device; the frame is not deleted here.
    auto* frame = new view::PrintPreviewFrame(m_parent, MakePrintout(device), device);
    frame->Show();
}

void PrintCommands::PrinterSetup() { m_setup.EditPageSetup(m_parent); }
