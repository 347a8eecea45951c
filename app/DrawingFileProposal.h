#pragma once
// The file a dialog about the open drawing proposes (see FileProposal), with
// the user's documents folder as the desktop names it (XDG user dirs, else
// the home folder).

#include "app/FileProposal.h"

namespace platform {
class DocumentBase;
}

FileProposal ProposeDrawingFile(const platform::DocumentBase& document, const std::string& extension);
