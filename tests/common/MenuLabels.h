#pragma once
// The visible labels of a menu and all its submenus, for tests that check
// that no raw language key reaches the screen.

#include <vector>
#include <wx/menu.h>

namespace testing_support {

inline void CollectMenuLabels(const wxMenu& menu, std::vector<wxString>& labels)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        labels.push_back(item->GetItemLabelText());
        if (item->GetSubMenu())
            CollectMenuLabels(*item->GetSubMenu(), labels);
    }
}

} // namespace testing_support
