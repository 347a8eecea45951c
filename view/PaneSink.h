#pragma once
// The list panes as the view reaches them: the view hands document hints on
// to them. The program implements it with its panes; tests record the calls.

#include "platform/DocumentBase.h"

#include <cstdint>

enum class ViewPane {
    Shapes,      // the catalogue
    Parts,       // the parts list
    Connections  // the connection list
};

class PaneSink {
public:
    virtual ~PaneSink() = default;
    // `sender` as the document gave it (may be null).
    virtual void UpdateContent(ViewPane pane, platform::DocumentListener* sender, int32_t hint) = 0;
};
