#pragma once
// The program's panes, one name each for the document, the view and the
// main window.

enum class Pane {
    Shapes,      // the catalogue
    Parts,       // the parts list
    Connections  // the connection list
};
