#include "PrintCommands.h"

#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/LanguageText.h"
#include "platform/IUi.h"
#include "view/wx/PrintPreviewFrame.h"

PrintCommands::PrintCommands(wxWindow* parent, Printout printout) : m_parent(parent), m_printout(std::move(printout)) {}

void PrintCommands::AddTo(CommandRouter& router)
{
    router.Add(ID_FILE_PRINT, [this] { Print(view::PrintAction::Dialog); });
    router.Add(ID_FILE_PRINT_DIRECT, [this] { Print(view::PrintAction::Direct); });
    router.Add(ID_FILE_PRINT_PREVIEW, [this] { Preview(); });
    router.Add(ID_FILE_PRINT_SETUP, [this] { PrinterSetup(); });
}

void PrintCommands::Print(view::PrintAction action)
{
    const view::PrintOutcome outcome = view::RunPrintJob(m_setup, action, m_printout, m_parent);
    if (outcome.result == view::PrintResult::Failed)
        platform::Ui().MessageBox(LanguageTextWith("LID_MSG_PRINT_FAILED", wxString::FromUTF8(outcome.error)),
                                  platform::UiButtons::Ok, platform::UiIcon::Error);
}

void PrintCommands::Preview()
{
    const view::PrintDevice device = m_setup.Device();
    std::unique_ptr<view::PrintPages> pages = m_printout(device);
    if (!pages)
        return;
    auto* frame = new view::PrintPreviewFrame(m_parent, std::move(pages), device);
    frame->Show();
}

void PrintCommands::PrinterSetup() { m_setup.EditPageSetup(m_parent); }
