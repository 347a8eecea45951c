/*
 * Restores and stores the displayed column widths of a list as one comma-joined entry in the user
 * INI file, read through GetIniString and written through PrivateProfile.
 */
#include "support/ListColumnWidths.h"

#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"
#include "support/ccListBox.h"
#include "support/ccText.h"

#include <cstdlib>

namespace {
constexpr const char* kSection = "Lists";
}

void LoadListColumnWidths(ccListBox& list, const std::string& key)
{
    const std::string stored = GetIniString(kSection, key);
    // A missing entry would split into one empty width and hide the only
    // column of a one-column list.
    if (stored.empty())
        return;
    std::vector<std::string> parts;
    ccSplitString(parts, stored, ",");
    const std::vector<ccListBoxColumn*>& columns = list.GetDisplayedColumns();
    // A count that differs, such as three stored widths for four displayed columns, leaves every
    // width unchanged rather than giving them to the wrong columns.
    if (parts.size() != columns.size())
        return;
    for (std::size_t i = 0; i < parts.size(); ++i)
        columns[i]->width = std::atoi(parts[i].c_str());
    list.Resort(false);
}

bool SaveListColumnWidths(const ccListBox& list, const std::string& key)
{
    std::vector<std::string> widths;
    for (const ccListBoxColumn* column : list.GetDisplayedColumns())
        widths.push_back(ccLongToString(column->width));
    return PrivateProfile(GetUserIniPath()).WriteString(kSection, key, ccJoinStringArray(widths, ","));
}
