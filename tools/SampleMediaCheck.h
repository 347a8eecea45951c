#pragma once
// Whether the shipped sample drawings can be drawn from the catalogue: every
// piece of a sample must be an article the catalogue pane shows in the
// sample's medium, or a new user could not draw the same network. The build
// checks the demo against the samples, so an edit of either cannot quietly
// hide a piece the samples use.

#include "CatalogueContent.h"

#include <string>
#include <vector>

class SampleMediaCheck {
public:
    // `samplesFolder` holds the sample drawings ("*.bv2").
    SampleMediaCheck(const CatalogueContent& content, std::string samplesFolder);

    // One line per piece of a sample that the catalogue lacks or hides in
    // the sample's medium, and per sample that cannot be read; empty when
    // every sample can be drawn.
    std::vector<std::string> FindHiddenPieces() const;

private:
    const CatalogueContent& m_content;
    std::string m_samplesFolder;
};
