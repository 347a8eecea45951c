/*
 * Opens the support mail dialog modally. It is filled with the project name taken from the
 * document title and with the installation's support mailbox, which is empty when none is named.
 */
#include "SupportMailCommand.h"

#include "app/Profile.h"
#include "dialogs/CDlgSupportMail.h"

namespace {

constexpr std::size_t kAddressBuffer = 256;

} // namespace

void ShowSupportMail(wxWindow* parent, const std::string& documentTitle)
{
    CDlgSupportMail dialog(parent);
    dialog.m_strDocumentTitle = ProjectNameOfTitle(documentTitle);
    dialog.m_strMailbox = OpenInstallationSettings().GetString(kInstallationSection, "SupportMailbox", "", kAddressBuffer);
    dialog.ShowModal();
}
