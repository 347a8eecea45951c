#pragma once
// A dimension line: the two measured points (the positions of two
// connection entries when it was made) and the point that places the line.
// It does not follow the connections afterwards.

#include "catalog/Archive.h"

class CDimensionEntry {
public:
    // Record version 1; reading ignores the version value.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    double m_dX1 = 0;
    double m_dY1 = 0;
    double m_dX2 = 0;
    double m_dY2 = 0;
    double m_dX3 = 0;
    double m_dY3 = 0;
};
