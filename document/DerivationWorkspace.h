#pragma once
// The connection derivation's working memory, kept by the document from one
// derivation to the next. The derivation runs after every edit; the arrays of
// a large drawing, given back to the system and faulted in anew each time,
// cost about as much as the derivation itself.

#include "document/CConnectionEntry.h"
#include "document/ConnectionDerivation.h"
#include "document/ConnectionPointPairing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CCadObject;
class CCadObjectConnectionPoint;
class CLibraryObject;

struct DerivationWorkspace {
    // Every connection point of every object, in order.
    struct Point {
        int32_t piece;
        int32_t index;
        const CCadObjectConnectionPoint* point;
        const CLibraryObject* library;  // the (possibly mirrored) one that holds the point
    };
    std::vector<Point> points;
    std::vector<PointPosition> positions;
    std::vector<std::size_t> kinds;
    ConnectionPointPairing pairing;
    // The old entries by their four numbers.
    std::vector<std::pair<std::array<int32_t, 4>, std::size_t>> oldByKey;
    // The partner rules: pieces and their partners.
    std::vector<std::pair<std::size_t, const CCadObject*>> partnerPairs;
    std::vector<std::size_t> firstPartner;
    std::vector<std::size_t> partnerFill;
    std::vector<const CCadObject*> partners;
    // What the last derivation gave back.
    ConnectionDerivation::Result result;
};
