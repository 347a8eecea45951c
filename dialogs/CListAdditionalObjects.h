#pragma once
// The accessory list of the object properties dialog: one row per
// candidate line with its tick (column 5, flipped by a left click in it),
// count, order number, caption and alternative description. A line whose
// article does not suit the drawing's medium is shown in red.

#include "document/AccessoryCandidate.h"

#include "support/ccListBox.h"

class CListAdditionalObjects final : public ccListBox {
public:
    static constexpr unsigned kColumnSelect = 5;
    static constexpr unsigned kColumnCount = 10;
    static constexpr unsigned kColumnOrderNumber = 20;
    static constexpr unsigned kColumnCaption = 30;
    static constexpr unsigned kColumnAlternate = 40;

    // The candidates are not owned; the list flips their ticks.
    explicit CListAdditionalObjects(AccessoryCandidateList& candidates) : m_candidates(candidates) {}

    // Adds every candidate as an entry.
    void AddCandidates();

    void InitColumns() override;
    void OnCellClicked(int x, int y, unsigned columnId, void* data, int row) override;
    platform::Color GetEntryTextColor(void* data, unsigned columnId, platform::Color normal, bool selected) override;
    ccVariant GetCellValue(unsigned columnId, void* data) override;

private:
    AccessoryCandidateList& m_candidates;
};
