#pragma once
// One info box as the last paint drew it: its client rectangle and the
// placed object it describes (not owned). The view's table of them is
// emptied at the start of every paint, so a record never outlives the paint
// that drew it and only boxes that can be seen are hit.

#include "platform/Rect.h"
#include "support/ccKeyedCollection.h"

#include <string>

class CCadObject;

class CInfoBoxPosition {
public:
    CInfoBoxPosition(const platform::Rect& box, CCadObject* object) : m_Box(box), m_pObject(object) {}

    // "%ld" of the object's address: one record per object.
    std::string GetKey() const;

    platform::Rect m_Box;
    CCadObject* m_pObject;
};

using InfoBoxTable = ccKeyedCollection<CInfoBoxPosition>;
