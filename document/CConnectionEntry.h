#pragma once
// One entry of the derived connection list: a connection point of a placed
// object (the from side) and the point it is joined to (the to side), or an
// open end when the to side is (0, 0). Sides are (piece number, point index):
// the piece number is the 1-based index in the document's objects, the point
// index the 0-based index among its library object's connection points.
// The entry owns the accessories of the connection.

#include "catalog/Archive.h"
#include "catalog/CAdditionalObject.h"

#include <cstdint>

class CCadObjectConnectionPoint;

class CConnectionEntry {
public:
    // Record version 2 (a placeholder DWORD, the sides, the accessories);
    // version 1 records have no accessories. Number, position and
    // connection point are derived again after loading and not stored.
    // Reading replaces the accessories and takes the number from a counter
    // of all entries read in this run.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Copies every field and makes the accessories copies of the other's;
    // base x becomes the other's base x, or its x when that is 0.
    void CopyFrom(const CConnectionEntry& other);
    // x := base x, plus delta when base x lies beyond the threshold.
    void AdjustPosition(double threshold, double delta);

    // True for a point with no partner.
    bool IsOpenEnd() const { return m_nToObject == 0 && m_nToPoint == 0; }

    int32_t m_nNumber = 0;  // position in the list after the last derivation
    int32_t m_nFromObject = 0;
    int32_t m_nFromPoint = 0;
    int32_t m_nToObject = 0;
    int32_t m_nToPoint = 0;
    AdditionalObjectList m_Accessories;
    double m_dX = 0;  // drawing position of the from point
    double m_dBaseX = 0;
    double m_dY = 0;
    // Not owned: the library point of the from side.
    const CCadObjectConnectionPoint* m_pConnectionPoint = nullptr;
};
