#pragma once
// The drawing's print commands: print through GTK's print dialog, print
// straight to the printer of the last job, the print preview, and the
// printer set-up, whose paper holds for the rest of the run. A job that
// fails is reported with the print system's reason.

#include "view/wx/PrintJob.h"

#include <functional>

class CommandRouter;
class wxWindow;

class PrintCommands {
public:
    // The drawing's printout for the paper of a job (after the questions to
    // ask before the first page); null: nothing is printed.
    using Printout = view::PrintoutMaker;

    // `parent` owns the dialogs and the preview; it must outlive the
    // commands, as must what `printout` uses.
    PrintCommands(wxWindow* parent, Printout printout);
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void AddTo(CommandRouter& router);

    void Print(view::PrintAction action);
    void Preview();
    void PrinterSetup();

private:
    wxWindow* m_parent;
    Printout m_printout;
    view::PrintSetup m_setup;
};
