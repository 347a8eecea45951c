/*
 * Fills and shows the two mail dialogs. The inquiry attaches the parts and connection lists
 * written under the user's application-data folder, and the support report takes the
 * installation's mailbox.
 */
#include "MailCommands.h"

#include "app/Profile.h"
#include "dialogs/CDlgMail.h"
#include "dialogs/CDlgSupportMail.h"
#include "document/CBrenvikCADDoc.h"
#include "document/InquiryLists.h"
#include "platform/DataFolders.h"

namespace {

constexpr std::size_t kAddressBuffer = 256;

} // namespace

void ShowInquiryMail(wxWindow* parent, const CBrenvikCADDoc& doc)
{
    const std::string project = ProjectNameOfTitle(doc.GetTitle());
    const InquiryLists::Files files = InquiryLists::Write(doc, GetUserAppDataPath("BrenvikCAD"), project);
    CDlgMail dialog(parent);
    dialog.m_strProjectName = project;
    dialog.m_strAttachment1 = files.parts;
    dialog.m_strAttachment2 = files.connections;
    dialog.ShowModal();
}

void ShowSupportMail(wxWindow* parent, const std::string& documentTitle)
{
    CDlgSupportMail dialog(parent);
    dialog.m_strDocumentTitle = ProjectNameOfTitle(documentTitle);
    // An unset mailbox yields the empty default; kAddressBuffer is passed as the size of the read.
    dialog.m_strMailbox = OpenInstallationSettings().GetString(kInstallationSection, "SupportMailbox", "", kAddressBuffer);
    dialog.ShowModal();
}
