#pragma once
// The drawing's print commands: print through GTK's print dialog, print
// straight to the printer of the last job, the print preview, and the
// printer set-up, whose paper holds for the rest of the run. Before the
// pages of a printout with the drawing sheet are laid out, the drawing-area
// dialog comes up (its answer does not stop the job). A job that fails is
// reported with the print system's reason.

#include "view/wx/PrintJob.h"

#include <memory>

class CBrenvikCADDoc;
class CommandRouter;
class wxWindow;

class PrintCommands {
public:
    // `parent` owns the dialogs and the preview; it and `doc` must outlive
    // the commands.
    PrintCommands(wxWindow* parent, CBrenvikCADDoc& doc);
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void AddTo(CommandRouter& router);

    // The paper and printer of this run, for other printouts.
    view::PrintSetup& Setup() { return m_setup; }

    void Print(view::PrintAction action);
    void Preview();
    void PrinterSetup();

    // The drawing's printout for the paper of a job, as every print command
    // makes it (the drawing-area dialog first when the drawing sheet
    // prints).
    std::unique_ptr<view::PrintPages> MakePrintout(const view::PrintDevice& device);

private:

    wxWindow* m_parent;
    CBrenvikCADDoc& m_doc;
    view::PrintSetup m_setup;
};
