#pragma once
// A connection point of a library object or article: where another article
// may be joined. The type code (0 to 21) and up to three nominal size ranges
// decide which points fit together.
//
// Position in the symbol: x from the left edge, y downwards from the top
// edge (shapes measure y upwards); the angle in degrees.

#include "catalog/Archive.h"
#include "catalog/CAdditionalObject.h"

#include <cstdint>

class CCadObjectConnectionPoint {
public:
    CCadObjectConnectionPoint() = default;
    CCadObjectConnectionPoint(const CCadObjectConnectionPoint& other) { *this = other; }
    // Copies every field; the accessories become copies of the other's.
    CCadObjectConnectionPoint& operator=(const CCadObjectConnectionPoint& other);

    // Stores version 5, loads versions 1 to 5. The accessories are replaced
    // whatever the version (older versions have none).
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    int32_t m_nType = 0;
    // A range takes part in the connection rule while its flag is non-zero;
    // a max size of 0 means the min size alone.
    int32_t m_bRange1On = 1;
    double m_dMinSize = 0;
    double m_dMaxSize = 0;
    int32_t m_bRange2On = 0;
    double m_dMinSize2 = 0;
    double m_dMaxSize2 = 0;
    int32_t m_bRange3On = 0;
    double m_dMinSize3 = 0;
    double m_dMaxSize3 = 0;
    AdditionalObjectList m_Accessories;
    double m_dX = 0;
    double m_dY = 0;
    double m_dAngle = 0;
};
