#pragma once
// The commands that act on the drawing as a whole: the object clipboard
// (cut, copy, paste), delete, the text size and text properties, zoom in and
// out and the modes of the left mouse button, with the rules that enable
// them. They change the document and the view's drag and dimension state,
// so they live beside the view; undo, redo, zoom to fit, the display
// switches and the project properties are the document's own.
//
// The object clipboard holds deep copies of placed objects (texts,
// dimensions and connections are never copied). It lives as long as this
// object, one for the run, and survives New and Open: one Copy can be
// pasted any number of times. A paste lends the clipboard's own objects to
// the view's drag; the drop places copies of them.

#include "platform/Rect.h"

#include <functional>
#include <memory>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CTextObject;
class ViewController;
class ViewHost;

class DocumentCommands {
public:
    // Where the pointer is, in the view's client pixels.
    using PointerPosition = std::function<platform::Point()>;

    // None of the arguments is owned; all must outlive this object's use.
    // The destructor leaves the view alone: destroy this object after the
    // view, or while no paste runs.
    DocumentCommands(CBrenvikCADDoc& doc, ViewController& view, ViewHost& host, PointerPosition pointer);
    ~DocumentCommands();
    DocumentCommands(const DocumentCommands&) = delete;
    DocumentCommands& operator=(const DocumentCommands&) = delete;

    const std::vector<std::unique_ptr<CCadObject>>& ObjectClipboard() const { return m_ObjectClipboard; }

    // --- enable rules ------------------------------------------------------
    // Cut and Copy: some object is selected.
    bool CanCopy() const;
    // The clipboard holds objects.
    bool CanPaste() const;
    // A selected text; outside dimension mode a selected object; in
    // dimension mode the selected dimension.
    bool CanDelete() const;
    // Exactly one selected text, object or connection.
    bool CanObjectProperties() const;
    // Text smaller and bigger: exactly one selected text.
    bool CanChangeTextSize() const;

    // --- handlers ------------------------------------------------------------
    // The selected objects, in drawing order, replace the clipboard.
    void OnEditCopy();
    // Copy, then Delete; with no object selected only the clipboard is
    // emptied.
    void OnEditCut();
    // The clipboard's objects follow the pointer until the next click: the
    // drag starts with them, anchored at the middle of their bounding
    // rectangles, and the ghost is shown at the pointer at once.
    void OnEditPaste();
    // Ends any drag first. In dimension mode only the selected dimension
    // goes (modified, hint 1, snapshot); otherwise the selected texts and
    // objects go and the edit cycle runs, also when nothing was selected.
    void OnObjectDelete();
    // In turn: the text dialog for the one selected text (OK takes the text
    // and the height, ',' read as '.', a non-number as 0); the properties
    // dialog of the one selected object, then of the one selected
    // connection. Each OK is one short cycle.
    void OnObjectProperties();
    // The one selected text 10 units smaller (10 when that is less) or
    // bigger (without limit); then the short cycle.
    void OnTextSmaller();
    void OnTextBigger();
    // Zoom times or divided by 1.5, without limits; hint 2.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomWindow();
    // Toggles the rectangle-to-clipboard mode; the zoom-window mode (whose
    // band serves both) follows it.
    void OnViewRectToClipboard();
    // Toggles the dimension mode and forgets its choices and the selected
    // dimension; hint 1.
    void OnModeBemassung();

    // Deletes the clipboard's objects; a paste that shows them ends first.
    void ClearObjectClipboard();

private:
    // The selected text when it is the only one, else null.
    CTextObject* SingleSelectedText() const;

    CBrenvikCADDoc& m_doc;
    ViewController& m_view;
    ViewHost& m_host;
    PointerPosition m_pointer;
    std::vector<std::unique_ptr<CCadObject>> m_ObjectClipboard;
};
