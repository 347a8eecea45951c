#pragma once
// What the demo catalogue is there to exercise: every connection type code,
// the articles and categories the connection rule singles out, the size
// ranges, variable lengths, media, view kinds, warnings, pictures, languages
// (every German text in every language the program offers) and accessory
// kinds. The build checks the demo against this list, so an
// edit of the demo cannot quietly drop a case the program's rules need.

#include "CatalogueContent.h"

#include <string>
#include <vector>

class CatalogueCoverage {
public:
    // `dataFolder` holds the "Images2D" and "Images3D" folders the picture
    // names refer to.
    CatalogueCoverage(const CatalogueContent& content, std::string dataFolder);

    // One line per case the content no longer exercises; empty when it
    // covers them all.
    std::vector<std::string> FindGaps() const;

private:
    bool PictureExists(bool image3D, const std::string& name) const;

    const CatalogueContent& m_content;
    std::string m_dataFolder;
};
