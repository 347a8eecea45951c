/*
 * Keys info box records by object address and refills the view's table through InfoBoxRecorder:
 * one Record per box, and Finish at the end of the paint.
 */
#include "view/CInfoBoxPosition.h"

#include "platform/NumberFormat.h"

#include <cstdint>

std::string CInfoBoxPosition::GetKey() const
{
    return platform::FormatText("%ld", static_cast<long>(reinterpret_cast<uintptr_t>(m_pObject)));
}

void InfoBoxRecorder::Record(const platform::Rect& box, CCadObject* object)
{
    CInfoBoxPosition* reused = m_next < m_table.GetSize() ? m_table.GetAt(m_next) : nullptr;
    // After the first mismatch every later record is dropped, so reuse stops there.
    if (reused && reused->m_pObject == object) {
        reused->m_Box = box;
    } else {
        DropFrom(m_next);
        m_table.Add(new CInfoBoxPosition(box, object));
    }
    ++m_next;
}

void InfoBoxRecorder::DropFrom(int index)
{
    // From the last: each removal is then at the end of the table.
    for (int i = m_table.GetSize() - 1; i >= index; --i)
        m_table.RemoveAt(i);
}
