#pragma once
// The columns of the printed parts list, connection list, combined list and
// tender texts.

#include "platform/Canvas.h"
#include "view/CPMTable.h"
#include "view/PrintLayout.h"

namespace view {

// Adds the section's columns to an empty table, titled in the current
// language and measured in the canvas's current font. In the parts and
// connection lists the two text columns share the width the others leave.
// The drawing sheet gets no columns.
void AddListColumns(platform::Canvas& canvas, CPMTable& table, PrintSection section);

} // namespace view
