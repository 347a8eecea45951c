/*
 * Builds the accessory candidates in one of two modes. For a connection they come from the two
 * connection points it joins and its own accessories. For an object they come from its library
 * object's accessories, its own and the document's medium. A CListAdditionalObjects shows
 * m_candidates, and the comment field is exchanged through line conversion. The constructor picks
 * the mode, sets up the list with per-control anchors and a size key per mode, fills it and
 * restores the saved size.
 */
#include "CDlgObjectProperties.h"

#include "dialogs/DialogExchange.h"
#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "catalog/CLibraryObject.h"
#include "document/CBrenvikCADDoc.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"
#include "platform/wx/WxText.h"

#include <wx/textctrl.h>

namespace {

constexpr int kButtonGap = 5;

} // namespace

CDlgObjectProperties::CDlgObjectProperties(wxWindow* parent, const CBrenvikCADDoc& doc, const CCadObject* object,
                                           const CConnectionEntry* connection)
    : m_bConnection(object == nullptr && connection != nullptr)
{
    LoadDialogResource(this, parent, IDD_OBJECT_PROPERTIES);
    ccTranslateDialog(this);
    if (m_bConnection) {
        m_candidates = BuildConnectionCandidates(doc.GetConnectionPoint(connection->m_nFromObject, connection->m_nFromPoint),
                                                 doc.GetConnectionPoint(connection->m_nToObject, connection->m_nToPoint),
                                                 connection->m_Accessories);
        SetTitle(ToWx(ccGetLngText("DLG_CONNECTIONPROPS_CAPTION")));
        RepositionControls();
    } else if (object) {
        m_strComment = object->m_strComment;
        // An empty list is used when the object has no library object, so only its own accessories
        // count.
        const AdditionalObjectList none;
        const CLibraryObject* library = object->GetLibraryObject();
        m_candidates = BuildObjectCandidates(library ? library->m_Accessories : none, object->m_Accessories,
                                             doc.m_nMedium);
    }
    // The two modes store their dialog sizes under separate keys.
    SetUpList(m_list, IDC_OBJECTPROPS_LIST,
              {{IDC_OBJECTPROPS_LIST, "LTRB"},
               {IDC_OBJECTPROPS_ITEMS_GROUP, "LTRB"},
               {IDC_OBJECTPROPS_COMMENT_GROUP, "LRB"},
               {IDC_OBJECTPROPS_COMMENT, "LRB"},
               {wxID_OK, "RB"},
               {wxID_CANCEL, "RB"}},
              m_bConnection ? "ConnectionProperties" : "ObjectProperties");
    m_list.AddCandidates();
    RestoreSize();
}

void CDlgObjectProperties::RepositionControls()
{
    const wxRect group = DialogControl<wxWindow>(this, IDC_OBJECTPROPS_ITEMS_GROUP)->GetRect();
    wxWindow* ok = DialogControl<wxWindow>(this, wxID_OK);
    wxWindow* cancel = DialogControl<wxWindow>(this, wxID_CANCEL);
    // The space below OK is measured before the move and kept: client height 300 with OK's bottom
    // at 280 keeps 20 below the moved buttons.
    const int below = GetClientSize().y - ok->GetRect().GetBottom();
    // GetBottom is the last pixel row, hence the +1; a group ending at 200 puts the buttons' top
    // at 206.
    const int top = group.GetBottom() + 1 + kButtonGap;
    ok->Move(ok->GetPosition().x, top);
    cancel->Move(cancel->GetPosition().x, top);
    SetClientSize(GetClientSize().x, ok->GetRect().GetBottom() + below);
    DialogControl<wxWindow>(this, IDC_OBJECTPROPS_COMMENT_GROUP)->Hide();
    DialogControl<wxWindow>(this, IDC_OBJECTPROPS_COMMENT)->Hide();
}

bool CDlgObjectProperties::TransferDataToWindow()
{
    // ToFieldLines here and FromFieldLines on the way out are paired, so a comment survives a
    // round trip unchanged in form.
    SetFieldText(DialogControl<wxTextCtrl>(this, IDC_OBJECTPROPS_COMMENT), ToFieldLines(m_strComment));
    return true;
}

bool CDlgObjectProperties::TransferDataFromWindow()
{
    m_strComment = FromFieldLines(GetFieldText(DialogControl<wxTextCtrl>(this, IDC_OBJECTPROPS_COMMENT)));
    return true;
}
