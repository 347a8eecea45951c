#pragma once
// The big drawings of the benchmarks of the program's own paths (opening,
// editing) and of the derivation's stored cases: the Wasserleitung sample
// (16 pieces, one network with its joints, open ends and hydrant branch)
// opened and pasted again and again on a square grid, as a planner copying
// a street's network would, until the drawing holds the pieces asked for.
// The copies keep their distance, so each is a network of its own. The demo
// catalogue must be loaded.

#include "document/CBrenvikCADDoc.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace sample_grid {

// Free drawing units between two copies.
constexpr int32_t kGap = 1500;

// Fills the empty `doc` with ceil(pieces / 16) copies of the sample at
// `samplePath`: the opened sample, then one paste of all other copies.
inline void Build(CBrenvikCADDoc& doc, const std::string& samplePath, int pieces)
{
    if (!doc.OnOpenDocument(samplePath) || doc.Objects().empty())
        throw std::runtime_error("the sample " + samplePath + " cannot be opened");
    const std::size_t perCopy = doc.Objects().size();
    const auto copies = (static_cast<std::size_t>(pieces) + perCopy - 1) / perCopy;
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(copies))));
    const platform::Rect cell = doc.GetDrawingExtents(false);
    std::vector<CBrenvikCADDoc::ObjectMove> moves;
    moves.reserve((copies - 1) * perCopy);
    for (std::size_t copy = 1; copy < copies; ++copy) {
        const double dx = static_cast<double>(copy % columns) * (cell.Width() + kGap);
        const double dy = static_cast<double>(copy / columns) * (cell.Height() + kGap);
        for (std::size_t i = 0; i < perCopy; ++i)
            moves.push_back({doc.Objects()[i].get(), dx, dy, 0});
    }
    doc.AddMovedCopies(moves);
    // The sample's file is no concern of the drawing made from it.
    doc.SetModifiedFlag(false);
}

} // namespace sample_grid
