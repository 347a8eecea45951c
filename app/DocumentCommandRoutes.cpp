/*
 * Wires the drawing's commands into the command router. The constructor builds the command objects
 * over the document, the view's controller and the host, and takes the view's top-level window as
 * the parent for dialogs. It then registers the document commands, the print commands and the
 * object commands. Handlers capture references to this object's members and to the document, so
 * the object must stay at one address while the router holds them; copying is deleted. AddEnabled
 * and AddChecked wrap a plain bool rule into an update handler.
 */
#include "DocumentCommandRoutes.h"

#include "app/CommandIds.h"
#include "app/CombinationPrintCommand.h"
#include "app/CommandRouter.h"
#include "app/DxfSaveAs.h"
#include "app/MailCommands.h"
#include "dialogs/CDlgPrintProperties.h"
#include "document/CBrenvikCADDoc.h"
#include "view/wx/CBrenvikCADView.h"

#include <wx/event.h>

#include <functional>

namespace {

using Rule = std::function<bool()>;

// A command that is enabled, and runs (the router asks the rule), only
// while `enabled` holds.
void AddEnabled(CommandRouter& router, int id, CommandRouter::Handler run, Rule enabled)
{
    // The rule runs on every UI update, and Execute runs it again before the handler, so a key of
    // a disabled command does nothing.
    router.Add(id, std::move(run), [enabled = std::move(enabled)](wxUpdateUIEvent& event) { event.Enable(enabled()); });
}

// A switch, checked while `checked` holds.
void AddChecked(CommandRouter& router, int id, CommandRouter::Handler run, Rule checked)
{
    // Sets only the check mark; the router enables the item because it has a handler, so a switch
    // stays available whatever its state.
    router.Add(id, std::move(run), [checked = std::move(checked)](wxUpdateUIEvent& event) { event.Check(checked()); });
}

} // namespace

// m_parent is declared before m_print, so it is already set when m_print is built from it;
// reordering the members would hand m_print an unset parent.
DocumentCommandRoutes::DocumentCommandRoutes(CommandRouter& router, CBrenvikCADDoc& doc, CBrenvikCADView& view,
                                             ViewHost& host)
    : m_commands(doc, view.Controller(), host, [&view] { return view.PointerPosition(); }),
      m_objects(doc, view.Controller(), host),
      m_mail(doc),
      m_parent(wxGetTopLevelParent(&view)),
      m_print(m_parent, doc)
{
    // Add replaces an earlier handler of the same id, so if two of these calls registered one id,
    // the later call would win.
    AddTo(router, doc);
    m_print.AddTo(router);
    AddObjectCommands(router);
}

void DocumentCommandRoutes::AddTo(CommandRouter& router, CBrenvikCADDoc& doc)
{
    // The lambdas hold a reference to the member, so they are valid only while this object lives.
    DocumentCommands& c = m_commands;
    // Cut uses Copy's rule: both need something to copy.
    AddEnabled(router, ID_EDIT_CUT, [&c] { c.OnEditCut(); }, [&c] { return c.CanCopy(); });
    AddEnabled(router, ID_EDIT_COPY, [&c] { c.OnEditCopy(); }, [&c] { return c.CanCopy(); });
    AddEnabled(router, ID_EDIT_PASTE, [&c] { c.OnEditPaste(); }, [&c] { return c.CanPaste(); });
    AddEnabled(router, ID_OBJECT_DELETE, [&c] { c.OnObjectDelete(); }, [&c] { return c.CanDelete(); });
    AddEnabled(
        router, ID_OBJECT_PROPERTIES, [&c] { c.OnObjectProperties(); }, [&c] { return c.CanObjectProperties(); });
    AddEnabled(router, ID_TEXT_SMALLER, [&c] { c.OnTextSmaller(); }, [&c] { return c.CanChangeTextSize(); });
    AddEnabled(router, ID_TEXT_BIGGER, [&c] { c.OnTextBigger(); }, [&c] { return c.CanChangeTextSize(); });
    // Undo and redo go straight to the document and its own history.
    AddEnabled(router, ID_EDIT_UNDO, [&doc] { doc.OnEditUndo(); }, [&doc] { return doc.CanUndo(); });
    AddEnabled(router, ID_EDIT_REDO, [&doc] { doc.OnEditRedo(); }, [&doc] { return doc.CanRedo(); });
    // With no rule, this and the other plain Add calls stay enabled as long as they are
    // registered.
    router.Add(ID_EDIT_PROPERTIES, [&doc] { doc.OnEditProperties(); });
    // Captures this to reach m_parent when the command runs.
    router.Add(ID_PRINT_PROPERTIES, [&doc, this] { EditPrintProperties(m_parent, doc); });

    router.Add(ID_ZOOM_FIT, [&doc] { doc.OnZoomFit(); });
    router.Add(ID_ZOOM_IN, [&c] { c.OnZoomIn(); });
    router.Add(ID_ZOOM_OUT, [&c] { c.OnZoomOut(); });
    // The check mark shows the document's flag; the command stays enabled in both states.
    AddChecked(router, ID_ZOOM_WINDOW, [&c] { c.OnZoomWindow(); }, [&doc] { return doc.m_bZoomWindowMode; });
    AddChecked(
        router, ID_VIEW_RECT_TO_CLIPBOARD, [&c] { c.OnViewRectToClipboard(); },
        [&doc] { return doc.m_bRectToClipboardMode; });
    AddChecked(router, ID_MODE_BEMASSUNG, [&c] { c.OnModeBemassung(); }, [&doc] { return doc.m_bDimensionMode; });
    AddChecked(router, ID_TOGGLE_NR, [&doc] { doc.ToggleShowNumbers(); }, [&doc] { return doc.m_bShowNumbers; });
    AddChecked(router, ID_TOGGLE_INFOBOXES, [&doc] { doc.ToggleShowInfoBoxes(); }, [&doc] { return doc.m_bShowInfoBoxes; });
    AddChecked(
        router, ID_TOGGLE_CONNECTIONSPOINTS, [&doc] { doc.ToggleShowConnectionPoints(); },
        [&doc] { return doc.m_bShowConnectionPoints; });
    AddChecked(
        router, ID_TOGGLE_DESCRIPTION, [&doc] { doc.ToggleShowDescriptions(); }, [&doc] { return doc.m_bShowDescriptions; });

    router.Add(ID_DXF_SAVE_AS, [&doc, this] { DxfSaveAs(m_parent, doc); });
    router.Add(ID_MAIL_INQUIRY, [&doc, this] { ShowInquiryMail(m_parent, doc); });
    // The error report is given only the drawing's title.
    router.Add(ID_MAIL_ERRORREPORT, [&doc, this] { ShowSupportMail(m_parent, doc.GetTitle()); });
    // Uses the same setup object as m_print, so the printer and paper chosen for normal printing
    // apply here too.
    router.Add(ID_EXTRAS_COMBINATION_PRINT, [this] { ShowCombinationPrint(m_parent, m_print.Setup()); });
    // Enabled only while MailDocument::IsAvailable() holds; the rule is static and does not look
    // at the drawing.
    AddEnabled(router, ID_FILE_SEND_MAIL, [this] { m_mail.Send(); }, [] { return MailDocument::IsAvailable(); });
}

void DocumentCommandRoutes::AddObjectCommands(CommandRouter& router)
{
    ObjectCommands& o = m_objects;
    // All three rotate commands share one rule.
    AddEnabled(router, ID_OBJECT_ROTATE, [&o] { o.OnObjectRotate(); }, [&o] { return o.CanRotate(); });
    AddEnabled(router, ID_OBJECT_ROTATE_LEFT, [&o] { o.OnObjectRotateLeft(); }, [&o] { return o.CanRotate(); });
    AddEnabled(router, ID_OBJECT_ROTATE_RIGHT, [&o] { o.OnObjectRotateRight(); }, [&o] { return o.CanRotate(); });
    AddEnabled(router, ID_OBJECT_MIRROR_HORZ, [&o] { o.OnObjectMirrorHorz(); }, [&o] { return o.CanMirror(); });
    AddEnabled(router, ID_OBJECT_MIRROR_VERT, [&o] { o.OnObjectMirrorVert(); }, [&o] { return o.CanMirror(); });
    router.Add(ID_TEXT_NEW, [&o] { o.OnTextNew(); });
    router.Add(ID_BLUEPRINT_COPY, [&o] { o.OnBlueprintCopy(); });
    // false asks about the 2-D picture, true about the 3-D file.
    AddEnabled(router, ID_VIEWPIC_2D, [&o] { o.OnViewpic2d(); }, [&o] { return o.CanViewPicture(false); });
    AddEnabled(router, ID_VIEWPIC_3D, [&o] { o.OnViewpic3d(); }, [&o] { return o.CanViewPicture(true); });
    // wx menus have no third check state: a mixed selection shows unchecked.
    router.Add(
        ID_OBJECT_INFOBOX, [&o] { o.OnObjectInfobox(); },
        [&o](wxUpdateUIEvent& event) {
            // Execute reads this Enable as well, so the key is blocked when CanSwitchInfoBoxes is
            // false.
            event.Enable(o.CanSwitchInfoBoxes());
            // Only Shown checks the item; every other state shows unchecked.
            event.Check(o.InfoBoxState() == ObjectCommands::InfoBoxCheck::Shown);
        });
}
