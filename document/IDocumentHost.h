#pragma once
// What the drawing document asks of the program around it: the Save
// command, the panes, the start phase, the view's size and the project
// properties dialog. The application implements it with its frame and
// dialogs; tests give a fake. A document without a host (the combination
// print's, the undo snapshots) gets the cautious answers: no save, no panes,
// no view, dialogs cancelled.

#include "document/OleDate.h"
#include "document/Pane.h"

#include "platform/Rect.h"

#include <cstdint>
#include <optional>
#include <string>

// The values the project properties dialog edits.
struct ProjectProperties {
    std::string author;
    OleDate date;
    std::string description;
    std::string projectName;
    std::string spareText;  // no control edits it; carried through
    int32_t medium = 2;     // 1 gas, 2 water, 3 sewage

    friend bool operator==(const ProjectProperties&, const ProjectProperties&) = default;
};


class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // The program's Save command: a file dialog for a document without a
    // file, then the save. The document's modified flag tells the outcome.
    virtual void FileSave() = 0;
    virtual bool IsPaneVisible(Pane pane) const = 0;
    // True until the view's start-up timer has run: a new document then
    // does not open the project properties by itself.
    virtual bool InStartPhase() const = 0;
    // The client size of the drawing view; none while there is no view.
    virtual std::optional<platform::Size> ViewClientSize() const = 0;
    // Shows the project properties dialog; true on OK, with the entered
    // values in `properties`.
    virtual bool EditProjectProperties(ProjectProperties& properties) = 0;
};
