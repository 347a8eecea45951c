/*
 * Builds a freedesktop desktop entry and a shared-mime-info package for drawings and writes both
 * under the user's data folder. RegisterShellFileTypes first turns the program path into a quoted
 * Exec argument and refuses paths with control characters. It then writes each file only when its
 * content changed and runs the matching cache tool only for a file it wrote.
 */
#include "ShellRegistration.h"

#include "platform/CSubProcess.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Writes `text` unless the file already holds exactly that.
bool WriteWhenDifferent(const std::string& path, const std::string& text)
{
    // Returns false when the file already holds the text, so an unchanged start writes nothing and
    // refreshes no cache; a file that cannot be read is written again.
    std::string current;
    if (platform::ReadFileBytes(path, current) && current == text)
        return false;
    std::error_code ec;
    // A failure to create the folders is not reported here; the write that follows decides the
    // result.
    fs::create_directories(platform::FolderOfPath(path), ec);
    return platform::WriteFileSafely(path, text, 0644);
}

// Refreshes a desktop cache; the tool is looked up on PATH, and nothing
// happens when it is not installed.
void RunTool(const char* name, const std::string& folder)
{
    CSubProcess process;
    process.Start(name, {folder}, "");
}

} // namespace

std::optional<std::string> DesktopExecArgument(const std::string& program)
{
    std::string quoted = "\"";
    for (const char c : program) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::nullopt;
        switch (c) {
        // Quoting escapes a backslash once; the string escape of the key's
        // value doubles every backslash again.
        case '"':
        case '`':
        // For example, the path /opt/a$b becomes "/opt/a\\$b" in the entry, and a quote or
        // backtick gets the same two backslashes before it.
        case '$': quoted += "\\\\"; quoted += c; break;
        case '\\': quoted += "\\\\\\\\"; break;
        // '%' starts a field code such as the %f that DesktopEntryText appends, so a literal one
        // is doubled.
        case '%': quoted += "%%"; break;
        default: quoted += c;
        }
    }
    return quoted + "\"";
}

std::optional<std::string> DesktopEntryText(const std::string& program)
{
    const std::optional<std::string> exec = DesktopExecArgument(program);
    if (!exec)
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=BrenvikCAD\n"
           "Comment=Pipe network planning\n"
           "Exec=" + *exec + " %f\n"
           "Terminal=false\n"
           "Categories=Graphics;Engineering;\n"
           "MimeType=" + std::string(kDrawingMimeType) + ";\n"
           "StartupWMClass=BrenvikCAD\n";
}

std::string MimePackageText()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + std::string(kDrawingMimeType) + "\">\n"
           "    <comment>BrenvikCAD drawing</comment>\n"
           "    <glob pattern=\"*.bv2\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

bool RegisterShellFileTypes(const std::string& program, const std::string& dataHome)
{
    if (dataHome.empty())
        return false;
    const std::optional<std::string> entry = DesktopEntryText(program);
    if (!entry)
        return false;
    const std::string applications = platform::JoinPath(dataHome, "applications");
    const std::string mime = platform::JoinPath(dataHome, "mime");
    // Both files are checked and written before either tool runs, and each tool runs only for the
    // folder whose file changed.
    const bool mimeWritten = WriteWhenDifferent(platform::JoinPath(mime, "packages/BrenvikCAD.xml"), MimePackageText());
    const bool entryWritten = WriteWhenDifferent(platform::JoinPath(applications, "BrenvikCAD.desktop"), *entry);
    if (mimeWritten)
        RunTool("update-mime-database", mime);
    if (entryWritten)
        RunTool("update-desktop-database", applications);
    return mimeWritten || entryWritten;
}
