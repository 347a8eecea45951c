/*
 * Runs one GTK print operation for a printout and turns its end into a PrintOutcome. RunPrintJob
 * picks the printer for a direct print, builds the operation from the kept settings and page
 * setup, and connects three signals to a JobState on its own stack. On begin-print the state
 * builds the printout for the chosen paper and paginates it with one text measurer.
 * request-page-setup then gives each page its orientation, and draw-page draws it into GTK's cairo
 * context. The first exception in any handler records a reason and cancels the operation, and
 * every later handler then does nothing.
 */
#include "PrintJob.h"

#include "document/FileErrorText.h"
#include "platform/CodePage.h"
#include "platform/IUi.h"
#include "platform/wx/CairoPageDc.h"
#include "platform/wx/PrintTextMeasurer.h"
#include "platform/wx/WxCanvas.h"
#include "support/ccLanguage.h"
#include "view/wx/PrinterLookup.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace view {
namespace {

// How long a direct print waits for its printer to answer.
constexpr std::chrono::seconds kPrinterWait{5};

// What the signal handlers of one operation share.
class JobState {
public:
    // Only a reference to the maker is kept, so the maker must outlive the state; in RunPrintJob
    // both live through the whole gtk_print_operation_run call.
    explicit JobState(const PrintoutMaker& makePrintout) : m_makePrintout(makePrintout) {}

    static void OnBeginPrint(GtkPrintOperation* op, GtkPrintContext* context, gpointer self)
    {
        static_cast<JobState*>(self)->Guarded(op, [&](JobState& s) { s.Begin(op, context); });
    }
    static void OnRequestPageSetup(GtkPrintOperation* op, GtkPrintContext*, gint pageNr, GtkPageSetup* pageSetup,
                                   gpointer self)
    {
        static_cast<JobState*>(self)->Guarded(op, [&](JobState& s) {
            // GTK counts pages from 0 and the printout from 1, hence pageNr + 1. Without a
            // printout the page keeps the default setup's orientation.
            if (s.m_pages)
                gtk_page_setup_set_orientation(pageSetup, s.m_pages->IsLandscape(pageNr + 1)
                                                              ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                              : GTK_PAGE_ORIENTATION_PORTRAIT);
        });
    }
    static void OnDrawPage(GtkPrintOperation* op, GtkPrintContext* context, gint pageNr, gpointer self)
    {
        static_cast<JobState*>(self)->Guarded(op, [&](JobState& s) { s.Draw(context, pageNr + 1); });
    }

    const std::string& Error() const { return m_error; }
    int32_t PageCount() const { return m_pageCount; }

private:
    // Exceptions are caught here, before they reach GTK's C signal emission. Once m_error holds a
    // reason, every later signal returns at once, so the first reason is never overwritten.
    template <class Action>
    void Guarded(GtkPrintOperation* op, Action action)
    {
        if (!m_error.empty())
            return;
        try {
            action(*this);
        } catch (const std::exception& e) {
            Fail(op, e.what());
        }
    }

    void Fail(GtkPrintOperation* op, std::string reason)
    {
        // An empty what() still leaves a non-empty error, because an empty m_error is what marks a
        // job without failure.
        m_error = reason.empty() ? "error" : std::move(reason);
        gtk_print_operation_cancel(op);
    }

    void Begin(GtkPrintOperation* op, GtkPrintContext* context)
    {
        const PrintDevice device = PrintSetupOf(context);
        m_pages = m_makePrintout(device);
        // A null printout is the maker's way to cancel: the operation is cancelled but no error is
        // recorded, so the job is not reported as Failed unless GTK itself reports an error.
        if (!m_pages) {
            gtk_print_operation_cancel(op);
            return;
        }
        // The questions are answered: laying out and drawing the pages of a
        // large drawing takes seconds, and the desktop shows it.
        m_busy.emplace();
        m_measurer = std::make_unique<platform::PrintTextMeasurer>(device.dotsPerInch);
        m_dotsPerInch = device.dotsPerInch;
        // Draw uses this same measurer, so the page breaks found here are the ones drawn. A count
        // below 1 is raised to 1, so GTK always gets at least one page.
        m_pageCount = std::max<int32_t>(1, m_pages->Paginate(m_measurer->Canvas()));
        gtk_print_operation_set_n_pages(op, m_pageCount);
    }

    // The paper the print dialog settled on.
    PrintDevice PrintSetupOf(GtkPrintContext* context)
    {
        // A fresh PrintSetup that gets only the context's page setup gives the device for the
        // paper settled on in the dialog, leaving the caller's setup alone.
        PrintSetup chosen;
        chosen.Keep(nullptr, gtk_print_context_get_page_setup(context));
        return chosen.Device();
    }

    void Draw(GtkPrintContext* context, int32_t page)
    {
        if (!m_pages)
            return;
        cairo_t* cr = gtk_print_context_get_cairo_context(context);
        // The context's real resolution and the virtual m_dotsPerInch both go to the DC, so the
        // printout draws in virtual device units whatever the printer's resolution.
        platform::CairoPageDc dc(cr, gtk_print_context_get_dpi_x(context), m_dotsPerInch);
        platform::WxCanvas canvas(dc.Dc(), platform::WxCanvas::PageUnits{m_dotsPerInch, &m_measurer->Canvas()});
        m_pages->DrawPage(canvas, page);
        // Cairo keeps errors on the context instead of throwing, so the status is checked after
        // the page and turned into an exception for Guarded to record.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(cairo_status_to_string(cairo_status(cr)));
    }

    const PrintoutMaker& m_makePrintout;
    std::unique_ptr<PrintPages> m_pages;
    std::unique_ptr<platform::PrintTextMeasurer> m_measurer;
    // Only a default until Begin stores the device's resolution.
    int32_t m_dotsPerInch = 600;
    int32_t m_pageCount = 0;
    std::string m_error;
    std::optional<wxBusyCursor> m_busy;
};

GtkPrintOperationAction GtkAction(PrintAction action)
{
    switch (action) {
    case PrintAction::Direct:
        return GTK_PRINT_OPERATION_ACTION_PRINT;
    case PrintAction::ExportPdf:
        return GTK_PRINT_OPERATION_ACTION_EXPORT;
    case PrintAction::Dialog:
        break;
    }
    // Dialog, and any value outside the enum, falls through to the print dialog.
    return GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
}

} // namespace

PrintOutcome RunPrintJob(PrintSetup& setup, PrintAction action, const PrintoutMaker& makePrintout, wxWindow* parent,
                         const std::string& pdfPath, const std::string& jobName)
{
    // A direct print goes to the printer of the last job or the default
    // printer; when neither answers, the print dialog lets the user choose,
    // as it does where no default printer is set up.
    if (action == PrintAction::Direct) {
        // A settings object with no printer gives null, which is searched as an empty name. On
        // success the found printer is written into the caller's settings.
        const char* last = gtk_print_settings_get_printer(setup.Settings());
        if (const auto printer = FindPrinter(last ? last : "", kPrinterWait))
            gtk_print_settings_set_printer(setup.Settings(), printer->c_str());
        else
            action = PrintAction::Dialog;
    }
    // The handlers get the address of this stack object. The operation is not set to run
    // asynchronously, so the run call below blocks until the job has ended.
    JobState state(makePrintout);
    GtkPrintOperation* op = gtk_print_operation_new();
    gtk_print_operation_set_print_settings(op, setup.Settings());
    gtk_print_operation_set_default_page_setup(op, setup.PageSetup());
    if (action == PrintAction::ExportPdf)
        gtk_print_operation_set_export_filename(op, pdfPath.c_str());
    if (!jobName.empty())
        gtk_print_operation_set_job_name(op, jobName.c_str());
    g_signal_connect(op, "begin-print", G_CALLBACK(JobState::OnBeginPrint), &state);
    g_signal_connect(op, "request-page-setup", G_CALLBACK(JobState::OnRequestPageSetup), &state);
    g_signal_connect(op, "draw-page", G_CALLBACK(JobState::OnDrawPage), &state);

    // The print dialog gets the parent's top-level window as its transient parent; a null parent
    // gives it none.
    wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(op, GtkAction(action), top ? GTK_WINDOW(top->GetHandle()) : nullptr, &error);

    PrintOutcome outcome;
    outcome.pageCount = state.PageCount();
    // A handler's reason makes the job Failed even when GTK returns APPLY. When both exist, GTK's
    // own message is reported.
    if (result == GTK_PRINT_OPERATION_RESULT_ERROR || error || !state.Error().empty()) {
        outcome.result = PrintResult::Failed;
        outcome.error = error ? error->message : state.Error();
    } else if (result == GTK_PRINT_OPERATION_RESULT_APPLY) {
        outcome.result = PrintResult::Printed;
        // Only the dialog's choices are stored back. A direct print that fell back to the dialog
        // counts as Dialog here.
        if (action == PrintAction::Dialog)
            setup.Keep(gtk_print_operation_get_print_settings(op), nullptr);
    } else {
        outcome.result = PrintResult::Cancelled;
    }
    // outcome.error already holds a std::string copy of the message, so the GError can be freed.
    if (error)
        g_error_free(error);
    g_object_unref(op);
    return outcome;
}

PrintOutcome RunUserPrintJob(const std::function<PrintOutcome()>& job)
{
    const PrintOutcome outcome = job();
    // Printed and Cancelled outcomes go back silently; only Failed shows the box.
    if (outcome.result == PrintResult::Failed)
        platform::Ui().MessageBox(InsertIntoText(ccGetLngText("LID_MSG_PRINT_FAILED"),
                                                 std::string(platform::kUtf8TextPrefix) + outcome.error),
                                  platform::UiButtons::Ok, platform::UiIcon::Error);
    return outcome;
}

} // namespace view
