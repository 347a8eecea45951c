#pragma once
// One info box as the last paint drew it: its client rectangle and the
// placed object it describes (not owned). The view's table of them is
// refilled by every paint, so a record never outlives the paint that laid
// it out and only boxes of the latest paint are hit.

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

// Refills the table in paint order as if it were emptied first, reusing the
// records of the previous paint while they describe the same objects in the
// same order: a paint of a big drawing then neither allocates nor formats a
// key per box.
class InfoBoxRecorder {
public:
    explicit InfoBoxRecorder(InfoBoxTable& table) : m_table(table) {}

    // The next box of this paint.
    void Record(const platform::Rect& box, CCadObject* object);
    // Drops the records of the previous paint that this one did not reuse.
    void Finish() { DropFrom(m_next); }

private:
    void DropFrom(int index);

    InfoBoxTable& m_table;
    int m_next = 0;
};
