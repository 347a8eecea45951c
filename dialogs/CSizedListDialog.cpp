/*
 * Binds its size handler at construction. SetUpList stores the window key, the list and the
 * placeholder, and OnSize and EndModal then use them, so RestoreSize comes after it. Each resize
 * moves the anchored controls first. Only then is the list window fitted to the placeholder's new
 * rectangle.
 */
#include "CSizedListDialog.h"

#include "support/ListColumnWidths.h"
#include "support/StoredWindowSize.h"
#include "support/ccListBox.h"

CSizedListDialog::CSizedListDialog() { Bind(wxEVT_SIZE, &CSizedListDialog::OnSize, this); }

void CSizedListDialog::SetUpList(ccListBox& list, unsigned placeholder,
                                 std::initializer_list<std::pair<unsigned, const char*>> anchors,
                                 const std::string& windowKey)
{
    m_windowKey = windowKey;
    m_layout.SetDialog(this);
    for (const auto& [id, letters] : anchors)
        m_layout.AddControl(id, letters);
    list.CreateInPlaceholder(placeholder, this, true);
    m_list = &list;
    m_placeholder = placeholder;
    LoadListColumnWidths(list, m_windowKey + "V1");
}

void CSizedListDialog::RestoreSize()
{
    if (const auto size = LoadWindowSize(m_windowKey))
        SetSize(size->width, size->height);
    CentreOnParent();
}

void CSizedListDialog::OnSize(wxSizeEvent& event)
{
    // Skipped so wx's own handling of the size event still runs after this handler.
    event.Skip();
    m_layout.Reposition();
    wxWindow* placeholder = FindWindow(static_cast<int>(m_placeholder));
    // Does nothing before SetUpList gave a list, or when the list has no window or the placeholder
    // id names no control.
    if (m_list && m_list->GetWindow() && placeholder) {
        m_list->GetWindow()->SetSize(placeholder->GetRect());
        m_list->GetWindow()->Refresh();
    }
}

void CSizedListDialog::EndModal(int code)
{
    // A dialog whose list was never set up has an empty key and stores nothing.
    if (!m_windowKey.empty()) {
        const wxSize size = GetSize();
        SaveWindowSize(m_windowKey, {size.x, size.y});
        if (m_list)
            SaveListColumnWidths(*m_list, m_windowKey + "V1");
    }
    wxDialog::EndModal(code);
}
