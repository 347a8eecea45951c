#pragma once
// What the object properties dialog offers: the catalogue's accessory lines
// for a placed object (its library object's lines) or for a connection (the
// lines of the two connection points it joins), each with whether the
// object or connection carries it and whether its article suits the
// drawing's medium. The dialog shows the candidates and lets the user tick
// them; on OK the ticked lines become the accessories.

#include "catalog/CAdditionalObject.h"

#include <cstdint>
#include <vector>

class CCadObjectConnectionPoint;

struct AccessoryCandidate {
    const CAdditionalObject* line = nullptr;  // a catalogue line, not owned
    bool ticked = false;
    bool available = true;  // false: the article does not suit the medium
};

using AccessoryCandidateList = std::vector<AccessoryCandidate>;

// The lines of the library object, in catalogue order. A line is ticked by
// the first carried accessory with its article id and count that no earlier
// line took, so each carried accessory ticks at most one line. A line whose
// article does not suit `medium` (1 gas, 2 water, 3 sewage) is unavailable,
// and left out unless carried; lines of unknown articles are available.
AccessoryCandidateList BuildObjectCandidates(const AdditionalObjectList& libraryLines,
                                             const AdditionalObjectList& carried, int32_t medium);
// The lines of the from point, then those of the to point that do not pair
// with one of the from point (same article id and count, each from line
// pairing once): a line both points define is offered once. A missing point
// (null) offers nothing. Ticked as above; all are available.
AccessoryCandidateList BuildConnectionCandidates(const CCadObjectConnectionPoint* from,
                                                 const CCadObjectConnectionPoint* to,
                                                 const AdditionalObjectList& carried);
// Copies of every field of the ticked lines, in candidate order: the new
// accessories. Carried accessories that matched no line are not among them.
AdditionalObjectList TickedAccessories(const AccessoryCandidateList& candidates);
