#pragma once
// How the drawing view tells a pane dialog of a document change: the update
// hints of DocumentHints.h, with the sender the document gave (may be null).

#include "platform/DocumentBase.h"

#include <cstdint>

class IPaneContent {
public:
    virtual ~IPaneContent() = default;
    virtual void UpdateContent(platform::DocumentListener* sender, int32_t hint) = 0;
};
