/*
 * Carries out the drawing-wide commands by calling the document for changes, the view controller
 * for drag and dimension state, the host for dialogs and a functor for the pointer position. The
 * clipboard owns its copies, while a paste lends raw pointers to them into the view's drag, so
 * each path that empties the clipboard must end that drag first. Delete and properties end or
 * respect any running drag before the document changes.
 */
#include "view/DocumentCommands.h"

#include "view/ViewController.h"
#include "view/ViewHost.h"

#include "catalog/CCadObject.h"
#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"
#include "support/UserNumber.h"
#include "support/ccText.h"

#include <algorithm>

namespace {

// Zoom in multiplies by this step and zoom out divides by it, so a zoom of 2 becomes 3 and then
// returns to 2.
constexpr double kZoomStep = 1.5;
constexpr double kTextSizeStep = 10.0;
// Text smaller never goes below this height: a height of 15 becomes max(5, 10) = 10.
constexpr double kSmallestTextSize = 10.0;

} // namespace

DocumentCommands::DocumentCommands(CBrenvikCADDoc& doc, ViewController& view, ViewHost& host, PointerPosition pointer)
    : m_doc(doc), m_view(view), m_host(host), m_pointer(std::move(pointer))
{
}

DocumentCommands::~DocumentCommands() = default;

// --- enable rules ---------------------------------------------------------------

bool DocumentCommands::CanCopy() const { return !m_doc.SelectedObjects().empty(); }

bool DocumentCommands::CanPaste() const { return !m_ObjectClipboard.empty(); }

bool DocumentCommands::CanDelete() const
{
    // A selected text enables Delete in either mode, before the mode is looked at.
    if (!m_doc.SelectedTexts().empty())
        return true;
    if (m_doc.m_bDimensionMode)
        return m_doc.SelectedDimension() != nullptr;
    return !m_doc.SelectedObjects().empty();
}

bool DocumentCommands::CanObjectProperties() const
{
    return SingleSelectedText() != nullptr || m_doc.SelectedObjects().size() == 1 ||
           m_doc.SelectedConnections().size() == 1;
}

bool DocumentCommands::CanChangeTextSize() const { return SingleSelectedText() != nullptr; }

CTextObject* DocumentCommands::SingleSelectedText() const
{
    // Only an exact count of one yields a text; zero or several yield null.
    return m_doc.SelectedTexts().size() == 1 ? *m_doc.SelectedTexts().begin() : nullptr;
}

// --- clipboard ------------------------------------------------------------------

void DocumentCommands::ClearObjectClipboard()
{
    // The paste's drag holds the clipboard's objects.
    if (m_view.State().drag.bPasteActive)
        m_view.EndDrag();
    // This runs only after the drag above has ended, because the drag's object list points into
    // these copies.
    m_ObjectClipboard.clear();
}

void DocumentCommands::OnEditCopy()
{
    ClearObjectClipboard();
    // Walking the document's objects rather than the selection keeps the clipboard in drawing
    // order.
    for (const auto& object : m_doc.Objects()) {
        if (m_doc.SelectedObjects().count(object.get()) == 0)
            continue;
        auto copy = std::make_unique<CCadObject>();
        copy->CopyFrom(*object);
        m_ObjectClipboard.push_back(std::move(copy));
    }
}

void DocumentCommands::OnEditCut()
{
    if (m_doc.SelectedObjects().empty()) {
        ClearObjectClipboard();
        return;
    }
    // The copy must come before the delete, which removes the objects being copied.
    OnEditCopy();
    OnObjectDelete();
}

void DocumentCommands::OnEditPaste()
{
    // Any earlier drag ends before this one's flags and objects are set.
    m_view.EndDrag();
    DragState& drag = m_view.State().drag;
    drag.bDragActive = true;
    drag.bPasteActive = true;
    platform::Rect bounds;
    // The bounds grow over every clipboard object, and the anchor is their middle, summed in 64
    // bits. Left -3 and right 0 give -3 / 2 = -1.
    for (const auto& object : m_ObjectClipboard) {
        bounds = platform::UnionRect(bounds, object->GetBoundingRect());
        drag.DragObjects.push_back(object.get());
    }
    // Integer division truncates toward zero, as the anchor must.
    drag.ptDragAnchor = {static_cast<int32_t>((static_cast<int64_t>(bounds.left) + bounds.right) / 2),
                         static_cast<int32_t>((static_cast<int64_t>(bounds.top) + bounds.bottom) / 2)};
    // Three moves show the ghost at once, before the pointer moves.
    const platform::Point pointer = m_pointer();
    // The last move returns to the pointer's own x, so the ghost ends where the pointer is.
    for (const int32_t dx : {0, 1, -1})
        m_view.OnMouseMove({pointer.x + dx, pointer.y});
}

// --- delete and properties ----------------------------------------------------------

void DocumentCommands::OnObjectDelete()
{
    // A drag may hold what goes now.
    m_view.EndDrag();
    // In dimension mode only the selected dimension goes; a selected text there is left to
    // DeleteSelection outside the mode.
    if (m_doc.m_bDimensionMode)
        m_doc.DeleteSelectedDimension();
    else
        m_doc.DeleteSelection();
}

void DocumentCommands::OnObjectProperties()
{
    if (CTextObject* text = SingleSelectedText()) {
        // The dialog edits these copies; Cancel returns before anything changes and also skips the
        // object and connection dialogs.
        std::string value = text->m_strText;
        std::string size = ccDoubleToString(text->m_dHeight);
        if (!m_host.EditTextProperties(value, size))
            return;
        m_doc.ChangeText(*text, value, ParseUserNumber(size));
    }
    if (m_doc.SelectedObjects().size() == 1) {
        CCadObject& object = **m_doc.SelectedObjects().begin();
        // A null connection asks for the object's dialog; an empty answer means Cancel.
        auto answer = m_host.EditObjectProperties(m_doc, &object, nullptr);
        if (!answer)
            return;
        m_doc.ChangeObjectProperties(object, answer->comment, std::move(answer->accessories));
    }
    // The edit above took snapshots only: the connection entries still stand.
    if (m_doc.SelectedConnections().size() == 1) {
        CConnectionEntry& connection = **m_doc.SelectedConnections().begin();
        if (auto answer = m_host.EditObjectProperties(m_doc, nullptr, &connection))
            m_doc.ChangeConnectionAccessories(connection, std::move(answer->accessories));
    }
}

void DocumentCommands::OnTextSmaller()
{
    if (CTextObject* text = SingleSelectedText())
        m_doc.ChangeText(*text, text->m_strText, std::max(text->m_dHeight - kTextSizeStep, kSmallestTextSize));
}

void DocumentCommands::OnTextBigger()
{
    if (CTextObject* text = SingleSelectedText())
        m_doc.ChangeText(*text, text->m_strText, text->m_dHeight + kTextSizeStep);
}

// --- zoom, modes and switches ------------------------------------------------------

void DocumentCommands::OnZoomIn() { m_doc.SetZoom(m_doc.m_dZoom * kZoomStep); }

void DocumentCommands::OnZoomOut() { m_doc.SetZoom(m_doc.m_dZoom / kZoomStep); }

void DocumentCommands::OnZoomWindow() { m_doc.SetZoomWindowMode(!m_doc.m_bZoomWindowMode); }

void DocumentCommands::OnViewRectToClipboard()
{
    // The zoom-window mode takes the new value, so both modes end up on or off together.
    m_doc.SetRectToClipboardMode(!m_doc.m_bRectToClipboardMode);
    m_doc.SetZoomWindowMode(m_doc.m_bRectToClipboardMode);
}

void DocumentCommands::OnModeBemassung()
{
    m_doc.SetDimensionMode(!m_doc.m_bDimensionMode);
    // The choices and selection are dropped in both directions of the toggle, before the repaint.
    m_doc.SelectDimension(nullptr);
    m_view.State().dimension = DimensionState{};
    m_doc.UpdateAllViews(nullptr, kHintRedraw);
}
