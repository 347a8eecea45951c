#pragma once
// What the combination print prints: the chosen files that could be read
// and their article totals. Reading asks the catalogue question per file
// where it applies; a file that cannot be read is named in a message and
// left out, and the others still print.

#include "document/CCombinationArticle.h"
#include "document/CCombinationFile.h"

#include <string>
#include <vector>

struct CombinationContent {
    std::vector<CCombinationFile> files;     // in the order chosen
    std::vector<CCombinationArticle> totals; // sorted by order number

    // Reads each file once, one at a time; captions in `language`.
    static CombinationContent Read(std::vector<CCombinationFile> chosen, const std::string& language);
};
