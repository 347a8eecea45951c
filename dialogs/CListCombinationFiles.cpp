/*
 * One auto-fitted column shows each entry's CCombinationFile path, prefixed to mark it as UTF-8
 * text; the double-click command is set to 0.
 */
#include "dialogs/CListCombinationFiles.h"

#include "document/CCombinationFile.h"

#include "platform/CodePage.h"
#include "support/ccLanguage.h"

void CListCombinationFiles::InitColumns()
{
    SetDoubleClickCommand(0);
    SetAutoFitColumns(true);
    AddColumn(0, ccGetLngText("LID_LIST_COMMON_FILE").c_str(), 120, 10, 0, nullptr, true, nullptr, -1);
}

ccVariant CListCombinationFiles::GetCellValue(unsigned columnId, void* data)
{
    // Other columns, or an entry without data, give an empty value.
    if (columnId != 0 || !data)
        return {};
    // Paths are native UTF-8.
    return ccVariant::FromText(std::string(platform::kUtf8TextPrefix) +
                               static_cast<const CCombinationFile*>(data)->GetPath());
}
