#pragma once
// Prints a printout through GTK's print operation: to a printer chosen in
// GTK's print dialog, straight to the printer of the last job (or the
// default one; the print dialog when none answers), or into a PDF file.
//
// The order of a print job: the print dialog; then `makePrintout` builds the
// printout for the paper chosen there (the place for questions asked before
// the first page); a measuring walk over a canvas that draws nowhere gives
// the page count and every page's orientation; then each page is set up in
// its own orientation and drawn. All pages are drawn in device units of one
// virtual resolution (PrintDevice::dotsPerInch) whatever the printer's, and
// every text is measured by one measurer, the preview's too. From the
// printout's making to the job's end the busy cursor shows.

#include "view/PrintPages.h"
#include "view/wx/PrintSetup.h"

#include <functional>
#include <memory>
#include <string>

class wxWindow;

namespace view {

enum class PrintAction { Dialog, Direct, ExportPdf };

enum class PrintResult { Printed, Cancelled, Failed };

struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    std::string error;       // the print system's reason (UTF-8) when failed
    int32_t pageCount = 0;   // pages handed to the print system
};

// Builds the printout for the paper of the job; null cancels the job.
using PrintoutMaker = std::function<std::unique_ptr<PrintPages>(const PrintDevice& device)>;

// Runs one print job and returns when the print system has the pages (or
// the user cancelled). `pdfPath` names the file of ExportPdf; `jobName`
// (UTF-8) the job in the printer's queue, GTK's default name when empty.
// The settings chosen in the print dialog are kept in `setup`.
PrintOutcome RunPrintJob(PrintSetup& setup, PrintAction action, const PrintoutMaker& makePrintout, wxWindow* parent,
                         const std::string& pdfPath = {}, const std::string& jobName = {});

// A print job the user started from a command: `job` runs it (RunPrintJob,
// or what a test puts in its place); a job the print system refused is
// reported with the print system's reason (the text of
// "LID_MSG_PRINT_FAILED", an error box). The outcome goes back to the
// command, which decides what follows.
PrintOutcome RunUserPrintJob(const std::function<PrintOutcome()>& job);

} // namespace view
