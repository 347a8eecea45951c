#pragma once
// A piece a printout draws alike on many of its pages, such as its logo,
// with what a backend kept of it (see Canvas::DrawRepeated). A page of
// vector output records the piece's drawing calls once for each box and
// device mapping and refers to that record from every later page: a PDF
// then holds the calls once instead of on every page, and writing a
// printout's pages no longer pays for them page by page.

#include "platform/Rect.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class RepeatedPiece {
public:
    // What a backend made of the piece for one box and mapping.
    class Record {
    public:
        virtual ~Record() = default;
    };
    // The affine map from the canvas's units to the backend's device:
    // x' = m[0] x + m[2] y + m[4], y' = m[1] x + m[3] y + m[5].
    using Mapping = std::array<double, 6>;

    RepeatedPiece() = default;
    // Records belong to the pages they were made for: a copy starts
    // without any.
    RepeatedPiece(const RepeatedPiece&) {}
    RepeatedPiece& operator=(const RepeatedPiece&);
    RepeatedPiece(RepeatedPiece&&) noexcept = default;
    RepeatedPiece& operator=(RepeatedPiece&&) noexcept = default;

    // The record kept for `box` under `mapping`; null when there is none.
    Record* Find(const Rect& box, const Mapping& mapping) const;
    // Keeps `record` for `box` under `mapping` and returns it. Only the
    // latest few are kept: a printout's pages come in a few orientations.
    Record& Keep(const Rect& box, const Mapping& mapping, std::unique_ptr<Record> record);

private:
    struct Entry {
        Rect box;
        Mapping mapping;
        std::unique_ptr<Record> record;
    };
    std::vector<Entry> m_entries;
};

} // namespace platform
