#pragma once
// The list of the alternative descriptions dialog: one row per article
// record with its alternative description, order number and caption; rows
// whose order number has a description are bold. A double click acts like
// the dialog's modify button.

#include "support/ccListBox.h"

class CListAltDescriptions final : public ccListBox {
public:
    static constexpr unsigned kColumnAlternate = 30;
    static constexpr unsigned kColumnOrderNumber = 10;
    static constexpr unsigned kColumnCaption = 20;

    // `modifyCommand`: the dialog's modify button.
    explicit CListAltDescriptions(unsigned modifyCommand) : m_modifyCommand(modifyCommand) {}

    void InitColumns() override;
    bool IsEntryBold(void* data) override;
    ccVariant GetCellValue(unsigned columnId, void* data) override;

private:
    const unsigned m_modifyCommand;
};
