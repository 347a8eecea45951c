#include "view/DimensionMode.h"

#include "view/DimensionState.h"
#include "view/HitGeometry.h"

#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"
#include "platform/NumberFormat.h"

#include <cstdint>

namespace dimension_mode {
namespace {

// The nearest multiple of 50 for positive values; the division truncates
// toward zero. 64 bits, so the largest coordinates do not overflow.
int32_t OnGrid(int32_t value)
{
    return platform::SaturatingToInt(static_cast<double>((int64_t{value} + 25) / 50 * 50));
}

// Chooses or un-chooses `entry`; false when two others are chosen.
bool Choose(DimensionState& state, CConnectionEntry* entry)
{
    if (entry == state.pDimensionFirst)
        state.pDimensionFirst = nullptr;
    else if (entry == state.pDimensionSecond)
        state.pDimensionSecond = nullptr;
    else if (!state.pDimensionFirst)
        state.pDimensionFirst = entry;
    else if (!state.pDimensionSecond)
        state.pDimensionSecond = entry;
    else
        return false;
    return true;
}

} // namespace

bool Press(CBrenvikCADDoc& doc, DimensionState& state, CConnectionEntry* entry, platform::Point p)
{
    if (entry && Choose(state, entry)) {
        doc.UpdateAllViews(nullptr, kHintRedraw);
        return true;
    }
    // The flags are the last paint's: an entry may have been un-chosen or
    // forgotten since.
    const bool preview = state.bDimensionHorizontal || state.bDimensionVertical;
    if (preview && state.pDimensionFirst && state.pDimensionSecond) {
        const CDimensionEntry made{state.pDimensionFirst->m_dX,
                                   state.pDimensionFirst->m_dY,
                                   state.pDimensionSecond->m_dX,
                                   state.pDimensionSecond->m_dY,
                                   static_cast<double>(state.ptDimensionMouse.x),
                                   static_cast<double>(state.ptDimensionMouse.y)};
        state = DimensionState{};
        doc.AddDimension(made);
        return true;
    }
    CDimensionEntry* hit = nullptr;
    for (const auto& dimension : doc.Dimensions()) {
        if (hit::HitDimension(*dimension, p)) {
            hit = dimension.get();
            break;
        }
    }
    doc.SelectDimension(hit);
    doc.UpdateAllViews(nullptr, kHintRedraw);
    return false;
}

bool Track(DimensionState& state, platform::Point p)
{
    if (!state.pDimensionFirst || !state.pDimensionSecond)
        return false;
    state.ptDimensionMouse = {OnGrid(p.x), OnGrid(p.y)};
    return true;
}

} // namespace dimension_mode
