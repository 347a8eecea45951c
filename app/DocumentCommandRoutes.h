#pragma once
// The drawing's commands on the main window's command route: the document
// commands of the view (clipboard, delete, text size and properties, zoom,
// modes, display switches), the object commands (rotate, mirror, info
// boxes, pictures, new text, the drawing to the clipboard), undo, redo,
// zoom to fit and the project properties of the document, the print
// properties, printing, the print preview and the printer set-up, "Save as
// DXF", the inquiry and error report mails, "File Send Mail" and the
// combination print.
//
// A command runs only while its update rule enables it, as the ribbon shows
// it: a key such as Ctrl+V with an empty clipboard does nothing.

#include "app/PrintCommands.h"
#include "net/MailDocument.h"
#include "view/DocumentCommands.h"
#include "view/ObjectCommands.h"

class CBrenvikCADDoc;
class CBrenvikCADView;
class CommandRouter;
class ViewHost;
class wxWindow;

class DocumentCommandRoutes {
public:
    // Adds the commands to `router`, whose handlers use this object: it must
    // live as long as the router can run them. The view and the host must
    // outlive every command that runs.
    DocumentCommandRoutes(CommandRouter& router, CBrenvikCADDoc& doc, CBrenvikCADView& view, ViewHost& host);
    DocumentCommandRoutes(const DocumentCommandRoutes&) = delete;
    DocumentCommandRoutes& operator=(const DocumentCommandRoutes&) = delete;

    DocumentCommands& Commands() { return m_commands; }
    PrintCommands& Printing() { return m_print; }

private:
    void AddTo(CommandRouter& router, CBrenvikCADDoc& doc);
    void AddObjectCommands(CommandRouter& router);

    DocumentCommands m_commands;
    ObjectCommands m_objects;
    MailDocument m_mail;
    wxWindow* m_parent;  // of the file dialogs
    PrintCommands m_print;
};
