/*
 * Proposes a folder and file name for the drawing, taken from its own path when it has one.
 */
#include "FileProposal.h"

#include "platform/DataFolders.h"
#include "support/ccText.h"

namespace {

bool EndsWithIgnoringCase(const std::string& name, const std::string& end)
{
    // Both tails go through ccMakeUpper, so ".BV2" matches ".bv2" and the name is returned
    // unchanged.
    return name.size() >= end.size() && ccMakeUpper(name.substr(name.size() - end.size())) == ccMakeUpper(end);
}

std::string WithExtension(const std::string& name, const std::string& extension, bool replace)
{
    if (EndsWithIgnoringCase(name, extension))
        return name;
    // A leading dot is a hidden file's name, not an extension.
    const auto dot = name.rfind('.');
    // Example with ".pdf": with replacing, "plan.bv2" becomes "plan.pdf" and ".profile" becomes
    // ".profile.pdf"; without replacing, "a.b" becomes "a.b.pdf".
    if (replace && dot != std::string::npos && dot > 0)
        return name.substr(0, dot) + extension;
    return name + extension;
}

} // namespace

FileProposal ProposeFile(const std::string& drawingPath, const std::string& title, const std::string& extension,
                         const std::string& documentsFolder)
{
    if (drawingPath.empty()) {
        std::string folder = documentsFolder;
        // Adds the trailing '/' that FileProposal promises; an empty folder stays empty.
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        return {folder, WithExtension(platform::FileNameOfText(title), extension, false)};
    }
    const std::string folder = platform::FolderOfPath(drawingPath);
    return {folder, WithExtension(drawingPath.substr(folder.size()), extension, true)};
}
