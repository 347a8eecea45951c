#pragma once
// What the combination print prints: the chosen files and their article
// totals. Reading asks the catalogue question per file where it applies.
// A summary that lacked a file's articles would mislead the order made from
// it, so the first file that cannot be read is named with its reason and
// nothing is printed.

#include "document/CCombinationArticle.h"
#include "document/CCombinationFile.h"

#include <optional>
#include <string>
#include <vector>

struct CombinationContent {
    std::vector<CCombinationFile> files;     // in the order chosen
    std::vector<CCombinationArticle> totals; // sorted by order number

    // Reads each file once, one at a time; captions in `language`. None
    // when a file cannot be read (after the message naming it).
    static std::optional<CombinationContent> Read(std::vector<CCombinationFile> chosen, const std::string& language);
};
