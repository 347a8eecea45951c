/*
 * Serves the drawing view inside the running program. The constructor fills the frame's three list
 * panes with their dialogs and registers every popup command with the frame's router. After that,
 * the view reaches the panes, article drags, splash, caption bar, popups and modal dialogs through
 * this object. Popup menus are rebuilt on each request by the same fill functions that
 * PopupCommandIds walks, so the registered ids and the shown items stay in step. Calls that need
 * the view do nothing, or answer false, until SetView supplies one.
 */
#include "ProgramViewHost.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/LanguageText.h"
#include "dialogs/CDlgDynWidth.h"
#include "dialogs/CDlgImage2D.h"
#include "dialogs/CDlgObjectProperties.h"
#include "dialogs/CDlgObjectWarning.h"
#include "dialogs/CDlgRectToClipboard.h"
#include "dialogs/CDlgRotate.h"
#include "dialogs/CDlgTextProperties.h"
#include "panes/CPaneDlgPieces.h"
#include "panes/CPaneDlgShapes.h"
#include "platform/DefaultApplication.h"
#include "view/wx/BlueprintClipboard.h"
#include "view/wx/CBrenvikCADView.h"

#include <wx/menu.h>

namespace {

// The pane's dialog, or null (and no dialog) when its resource is missing.
template <typename Dialog, typename... Arguments>
Dialog* FillPane(wxWindow* pane, Arguments&... arguments)
{
    auto* dialog = new Dialog(arguments...);
    if (dialog->Create(pane))
        return dialog;
    // On success the dialog is not deleted here; only a dialog that failed Create is freed.
    delete dialog;
    return nullptr;
}

// A double click on a row opens the properties of what it selected.
const unsigned kRowDoubleClick = ID_OBJECT_PROPERTIES;

} // namespace

ProgramViewHost::ProgramViewHost(CMainFrame& frame, CBrenvikCADDoc& drawing, std::function<void()> endStartPhase,
                                 std::function<void()> checkForUpdate)
    : m_frame(frame),
      m_endStartPhase(std::move(endStartPhase)),
      m_checkForUpdate(std::move(checkForUpdate)),
      m_shapes(FillPane<CPaneDlgShapes>(frame.CataloguePane(), drawing, static_cast<ArticleDragHost&>(*this))),
      m_parts(FillPane<CPaneDlgParts>(frame.PartsPane(), drawing, kRowDoubleClick)),
      m_connections(FillPane<CPaneDlgConnections>(frame.ConnectionsPane(), drawing, kRowDoubleClick))
{
    // This must run before the menus are used, so the router knows every popup command even before
    // a handler answers it.
    m_frame.Commands().AddKnownIds(PopupCommandIds());
}

void ProgramViewHost::UpdateContent(Pane pane, platform::DocumentListener* sender, int32_t hint)
{
    // Any pane other than Shapes or Parts is taken as the connections list.
    IPaneContent* dialog = pane == Pane::Shapes ? static_cast<IPaneContent*>(m_shapes)
                           : pane == Pane::Parts ? m_parts
                                                 : m_connections;
    // The dialog is null when FillPane could not create it; that pane's updates are then dropped.
    if (dialog)
        dialog->UpdateContent(sender, hint);
}

bool ProgramViewHost::BeginArticleDrag(CLibraryObject& article)
{
    if (!m_view)
        return false;
    // The view's controller takes the article by pointer, so the article must outlive the drag.
    m_view->Controller().BeginArticleDrag(&article);
    return true;
}

// With no view there is no controller, so no drag can be running.
bool ProgramViewHost::IsDragActive() const { return m_view && m_view->Controller().IsDragActive(); }

void ProgramViewHost::CancelDrag()
{
    if (m_view)
        m_view->Controller().EndDrag();
}

bool ProgramViewHost::IsSplashVisible() const { return m_frame.IsSplashVisible(); }

void ProgramViewHost::HideSplash() { m_frame.HideSplash(); }

void ProgramViewHost::UpdateCaptionBar() { m_frame.UpdateCaptionBar(); }

namespace {

// Command number `number` as the frame's menus know it.
int Command(int32_t number) { return CommandId(number); }

// Popups of menu 323. Texts in capitals are language keys; the others are
// fixed texts of the program (Windows-1252).
void FillObjectPopup(wxMenu& menu)
{
    menu.Append(ID_OBJECT_ROTATE, LanguageText("MENU_OBJECT_ROTATE"));
    auto* flip = new wxMenu;
    flip->Append(ID_OBJECT_ROTATE_LEFT, LanguageText("MENU_OBJECT_FLIP_LEFT"));
    flip->Append(ID_OBJECT_ROTATE_RIGHT, LanguageText("MENU_OBJECT_FLIP_RIGHT"));
    menu.AppendSubMenu(flip, LanguageText("MENU_OBJECT_FLIP"));
    auto* mirror = new wxMenu;
    mirror->Append(ID_OBJECT_MIRROR_HORZ, LanguageText("MENU_OBJECT_MIRROR_HORZ"));
    mirror->Append(ID_OBJECT_MIRROR_VERT, LanguageText("MENU_OBJECT_MIRROR_VERT"));
    menu.AppendSubMenu(mirror, LanguageText("MENU_OBJECT_MIRROR"));
    menu.AppendSeparator();
    auto* picture = new wxMenu;
    picture->Append(ID_VIEWPIC_2D, LanguageText("MENU_VIEWPIC_2D"));
    picture->Append(ID_VIEWPIC_3D, LanguageText("MENU_VIEWPIC_3D"));
    menu.AppendSubMenu(picture, LanguageText("MENU_VIEWPIC"));
    menu.AppendSeparator();
    menu.Append(ID_EDIT_CUT, LanguageText("MENU_EDIT_CUT"));
    menu.Append(ID_EDIT_COPY, LanguageText("MENU_EDIT_COPY"));
    menu.Append(ID_EDIT_PASTE, LanguageText("MENU_EDIT_PASTE"));
    menu.Append(ID_OBJECT_DELETE, LanguageText("MENU_EDIT_DELETE"));
    menu.AppendSeparator();
    // Its update handler checks it while the selection's info boxes show.
    menu.AppendCheckItem(ID_OBJECT_INFOBOX, LanguageText("MENU_OBJECT_INFOBOX"));
    menu.AppendSeparator();
    menu.Append(ID_TEXT_NEW, LanguageText("MENU_TEXT_NEW"));
    menu.AppendSeparator();
    menu.Append(ID_OBJECT_PROPERTIES, LanguageText("MENU_OBJECT_PROPERTIES"));
}

// The connection popup holds only the properties command, with a fixed text.
void FillConnectionPopup(wxMenu& menu) { menu.Append(ID_OBJECT_PROPERTIES, ToWx("Eigenschaften...")); }

void FillTextPopup(wxMenu& menu)
{
    // Apart from delete, the text popup uses fixed texts rather than language keys.
    menu.Append(ID_OBJECT_ROTATE, ToWx("Drehen..."));
    auto* flip = new wxMenu;
    flip->Append(ID_OBJECT_ROTATE_LEFT, ToWx("nach Links"));
    flip->Append(ID_OBJECT_ROTATE_RIGHT, ToWx("nach Rechts"));
    menu.AppendSubMenu(flip, ToWx("Kippen"));
    menu.Append(ID_OBJECT_DELETE, LanguageText("MENU_EDIT_DELETE"));
    menu.AppendSeparator();
    menu.Append(ID_TEXT_NEW, ToWx("Text einf\xFCgen..."));
    menu.AppendSeparator();
    menu.Append(ID_OBJECT_PROPERTIES, ToWx("Eigenschaften..."));
    menu.AppendSeparator();
    auto* size = new wxMenu;
    size->Append(ID_TEXT_SMALLER, ToWx("kleiner"));
    // The literal is split after the escapes because a hex escape would otherwise swallow the
    // following e, which is itself a hex digit.
    size->Append(ID_TEXT_BIGGER, ToWx("gr\xF6\xDF" "er"));
    menu.AppendSubMenu(size, ToWx("Gr\xF6\xDF" "e anpassen"));
}

// A submenu contributes only its own items, recursively, and separators contribute nothing.
// Duplicates are kept.
void CollectIds(const wxMenu& menu, std::vector<int>& ids)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu())
            CollectIds(*item->GetSubMenu(), ids);
        else if (!item->IsSeparator())
            ids.push_back(item->GetId());
    }
}

} // namespace

// The menus are built only to read their ids and are discarded. The edit popup is not built here,
// because its cut, copy and paste ids already come from the object popup. ID_OBJECT_PROPERTIES is
// collected three times, once per menu.
std::vector<int> ProgramViewHost::PopupCommandIds()
{
    wxMenu object, connection, text;
    FillObjectPopup(object);
    FillConnectionPopup(connection);
    FillTextPopup(text);
    std::vector<int> ids;
    for (const wxMenu* menu : {&object, &connection, &text})
        CollectIds(*menu, ids);
    return ids;
}

void ProgramViewHost::ShowPopupMenu(int32_t menu, int32_t popup, platform::Point client)
{
    if (!m_view)
        return;
    wxMenu shown;
    // The connection and text checks must come before the plain object check, since all three
    // share kObjectPopupMenu. Any other popup number of that menu gets the full object popup, and
    // an unknown menu shows nothing.
    if (menu == kEditPopupMenu) {
        shown.Append(ID_EDIT_CUT, LanguageText("MENU_EDIT_CUT"));
        shown.Append(ID_EDIT_COPY, LanguageText("MENU_EDIT_COPY"));
        shown.Append(ID_EDIT_PASTE, LanguageText("MENU_EDIT_PASTE"));
    } else if (menu == kObjectPopupMenu && popup == kConnectionPopup) {
        FillConnectionPopup(shown);
    } else if (menu == kObjectPopupMenu && popup == kTextPopup) {
        FillTextPopup(shown);
    } else if (menu == kObjectPopupMenu) {
        FillObjectPopup(shown);
    } else {
        return;
    }
    // The local menu can live on the stack because wx returns from PopupMenu only after the menu
    // has closed.
    m_view->PopupMenu(&shown, wxPoint(client.x, client.y));
}

void ProgramViewHost::SendCommand(int32_t number)
{
    // The number is mapped through CommandId first. The event is handled synchronously by the
    // frame's handler, with the frame as its source.
    wxCommandEvent event(wxEVT_MENU, Command(number));
    event.SetEventObject(&m_frame);
    m_frame.GetEventHandler()->ProcessEvent(event);
}

std::optional<std::string> ProgramViewHost::AskLength(double initial, double minimum, double maximum)
{
    CDlgDynWidth dialog(&m_frame);
    dialog.m_dInitialLength = initial;
    dialog.m_dMinimum = minimum;
    dialog.m_dMaximum = maximum;
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // The length comes back as the text the dialog holds, not as a number; nullopt means Cancel.
    return dialog.m_strLength;
}

int32_t ProgramViewHost::ShowWarningDialog(const std::string& warning)
{
    CDlgObjectWarning dialog(&m_frame);
    dialog.m_strWarning = warning;
    dialog.ShowModal();
    // The flag is returned however the dialog was closed.
    return dialog.m_nDoNotShowAgain;
}

bool ProgramViewHost::EditTextProperties(std::string& text, std::string& size)
{
    CDlgTextProperties dialog(&m_frame);
    dialog.m_strText = text;
    dialog.m_strSize = size;
    // Text and size act as in-out values and are written back only on OK.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    text = dialog.m_strText;
    size = dialog.m_strSize;
    return true;
}

std::optional<double> ProgramViewHost::AskRotation()
{
    CDlgRotate dialog(&m_frame);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.m_dAngle;
}

void ProgramViewHost::RectToClipboard(const platform::Rect& band)
{
    // The picture comes from the global g_pCadView, not m_view; with no global view, nothing is
    // shown.
    if (!g_pCadView)
        return;
    CDlgRectToClipboard dialog(&m_frame, g_pCadView->ClientPicture(), band);
    dialog.ShowModal();
}

void ProgramViewHost::CopyPicture(const BlueprintPicture& picture) { CopyBlueprintToClipboard(picture); }

void ProgramViewHost::ShowPicture(const std::string& path)
{
    CDlgImage2D dialog(&m_frame);
    dialog.m_strPath = path;
    dialog.ShowModal();
}

void ProgramViewHost::OpenWithDefaultApplication(const std::string& path)
{
    platform::OpenWithDefaultApplication(path);
}

std::optional<ObjectPropertiesAnswer> ProgramViewHost::EditObjectProperties(const CBrenvikCADDoc& doc,
                                                                            const CCadObject* object,
                                                                            const CConnectionEntry* connection)
{
    CDlgObjectProperties dialog(&m_frame, doc, object, connection);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // On OK the answer carries the edited comment and the dialog's accessories; on Cancel it is
    // nullopt.
    return ObjectPropertiesAnswer{dialog.m_strComment, dialog.Accessories()};
}
