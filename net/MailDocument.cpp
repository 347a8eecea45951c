/*
 * Sends the open drawing to the desktop mail program: IsAvailable searches PATH for it, and Send
 * gets a file from Attachment and starts the program with that file attached. A saved, unchanged
 * document goes as its own file; otherwise a copy is written into a private runtime folder.
 */
#include "net/MailDocument.h"

#include "platform/CSubProcess.h"
#include "platform/DataFolders.h"
#include "platform/DocumentBase.h"
#include "platform/IUi.h"
#include "support/ccLanguage.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

namespace {

constexpr const char* kMailProgram = "xdg-email";
constexpr const char* kCopyFolder = "BrenvikCAD-mail";
constexpr std::string_view kExtension = ".bv2";

// The copy's file name: the title as native text, '/' being no part of a
// name, with the drawing's extension.
std::string CopyName(const std::string& title)
{
    // An empty name falls back to a fixed one; the extension is added only when missing, so "plan"
    // becomes "plan.bv2" and "plan.bv2" stays.
    std::string name = platform::FileNameOfText(title);
    if (name.empty())
        name = "BrenvikCAD";
    if (!name.ends_with(kExtension))
        name += kExtension;
    return name;
}

void ReportFailure()
{
    platform::Ui().MessageBox(ccGetLngText("LID_MSG_SEND_MAIL_FAILED"), platform::UiButtons::Ok,
                              platform::UiIcon::Error);
}

} // namespace

bool MailDocument::IsAvailable()
{
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::string_view folders(path);
    // E.g. PATH "/usr/bin::/bin" checks /usr/bin, then the current folder, then /bin, stopping at
    // the first executable regular file.
    while (true) {
        const auto colon = folders.find(':');
        // An empty entry names the current folder.
        std::string folder(folders.substr(0, colon));
        if (folder.empty())
            folder = ".";
        const std::string program = platform::JoinPath(folder, kMailProgram);
        std::error_code ec;
        if (std::filesystem::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos)
            return false;
        folders.remove_prefix(colon + 1);
    }
}

std::string MailDocument::Attachment()
{
    const std::string& path = m_document.GetPathName();
    std::error_code ec;
    // Unsaved changes or a missing file force a copy.
    if (!m_document.IsModified() && !path.empty() && std::filesystem::is_regular_file(path, ec))
        return path;
    const std::string folder = platform::GetUserRuntimePath(kCopyFolder);
    if (folder.empty()) {
        ReportFailure();
        return {};
    }
    const std::string copy = platform::JoinPath(folder, CopyName(m_document.GetTitle()));
    // A failed SaveCopy gives empty with no message box here; the document reports that write.
    return m_document.SaveCopy(copy) ? copy : std::string();
}

bool MailDocument::Send()
{
    const std::string attachment = Attachment();
    if (attachment.empty())
        return false;
    // The mail program keeps running on its own; it is reaped when it ends.
    CSubProcess mail;
    if (!mail.Start(kMailProgram, {"--attach", attachment}, "")) {
        ReportFailure();
        return false;
    }
    return true;
}
