#pragma once
// The list panes as the view reaches them: the view hands document hints on
// to them. The program implements it with its panes; tests record the calls.

#include "document/Pane.h"
#include "platform/DocumentBase.h"

#include <cstdint>

class PaneSink {
public:
    virtual ~PaneSink() = default;
    // `sender` as the document gave it (may be null).
    virtual void UpdateContent(Pane pane, platform::DocumentListener* sender, int32_t hint) = 0;
};
