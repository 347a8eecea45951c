#include "view/CInfoBoxPosition.h"

#include "platform/NumberFormat.h"

#include <cstdint>

std::string CInfoBoxPosition::GetKey() const
{
    return platform::FormatText("%ld", static_cast<long>(reinterpret_cast<uintptr_t>(m_pObject)));
}
