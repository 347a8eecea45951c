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
#include <string>

class CCadObject;
class CLibraryObject;

class CCadObjectConnectionPoint {
public:
    // Stores version 5, loads versions 1 to 5. The accessories are replaced
    // whatever the version (older versions have none).
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Where this point, one of the points of the object's (possibly
    // mirrored) library object, lies in the drawing: turned, mirrored and
    // moved with the object, and for a variable-length object shifted by the
    // object's extra width when it lies right of the symbol's middle. An
    // object without a library object gives its own position.
    void GetWorldPosition(double& x, double& y, const CCadObject& object) const;
    // The point's x, plus the object's extra width when the object's own
    // library object is variable-length and x lies right of its middle.
    double GetDynamicX(const CCadObject& object) const;

    // Whether this point (A, of library object A) may be joined with point
    // B (of library object B): a pure function of the two points, their
    // library objects and the names, and of nothing placed. Either library
    // object may be null (a placed object whose record is missing): the
    // article rules then pass. The names are the "DE" short names of the
    // library objects (empty when missing). Not symmetric: one article rule
    // looks at point B only.
    bool CanConnect(const CCadObjectConnectionPoint& pointB, const CLibraryObject* libraryA,
                    const CLibraryObject* libraryB, std::string_view nameA, std::string_view nameB) const;
    // The same with the library objects' own "DE" short names, as the
    // derivation and the snap ask it.
    bool CanConnect(const CCadObjectConnectionPoint& pointB, const CLibraryObject* libraryA,
                    const CLibraryObject* libraryB) const;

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
