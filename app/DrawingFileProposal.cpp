/*
 * Proposes the drawing's file from its path, its title and the desktop's documents folder, passed
 * as UTF-8.
 */
#include "DrawingFileProposal.h"

#include "platform/DocumentBase.h"

#include <wx/stdpaths.h>

FileProposal ProposeDrawingFile(const platform::DocumentBase& document, const std::string& extension)
{
    return ProposeFile(document.GetPathName(), document.GetTitle(), extension,
                       wxStandardPaths::Get().GetDocumentsDir().utf8_string());
}
