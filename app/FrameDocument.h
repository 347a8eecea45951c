#pragma once
// The drawing document as the main frame sees it: the file operations every
// document has (platform::DocumentBase), and the flags the frame sets on it:
// whether the parts and connection panes are shown (the lists highlight the
// selection only then) and whether closing may skip the save question (set
// when the updater starts; the next change of the drawing clears it).

#include "document/Pane.h"

namespace platform {
class DocumentBase;
}

class FrameDocument {
public:
    virtual ~FrameDocument() = default;

    virtual platform::DocumentBase& Document() = 0;
    // Only the parts and connection panes matter to the document.
    virtual void SetPaneVisible(Pane pane, bool visible) = 0;
    virtual void SetDoNotAskToSave() = 0;
};
