#pragma once
// The file list of the combination print dialog: one column with each
// chosen file's full path. An entry's data is its CCombinationFile.

#include "support/ccListBox.h"

class CListCombinationFiles final : public ccListBox {
public:
    void InitColumns() override;
    ccVariant GetCellValue(unsigned columnId, void* data) override;
};
