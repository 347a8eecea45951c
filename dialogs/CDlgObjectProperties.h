#pragma once
// The properties of one placed object (dialog resource 324): the catalogue's
// accessory lines of its library object, ticked where the object carries
// them, and its comment. For a connection the lines of the two connection
// points it joins, without a comment: the comment part is hidden and the
// dialog is shorter. The dialog changes nothing: after wxID_OK the caller
// hands m_strComment and Accessories() to the document.

#include "dialogs/CListAdditionalObjects.h"
#include "dialogs/CSizedListDialog.h"

#include "document/AccessoryCandidate.h"

#include <string>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;

class CDlgObjectProperties : public CSizedListDialog {
public:
    // Exactly one of `object` and `connection` is given; both and the
    // document must stay unchanged while the dialog lives.
    CDlgObjectProperties(wxWindow* parent, const CBrenvikCADDoc& doc, const CCadObject* object,
                         const CConnectionEntry* connection);

    std::string m_strComment;

    // Copies of the ticked lines, in catalogue order.
    AdditionalObjectList Accessories() const { return TickedAccessories(m_candidates); }
    CListAdditionalObjects& List() { return m_list; }
    const AccessoryCandidateList& Candidates() const { return m_candidates; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    // Connection mode: the buttons move up under the accessory group, the
    // comment goes and the dialog shrinks by what it gave.
    void RepositionControls();

    const bool m_bConnection;
    AccessoryCandidateList m_candidates;
    CListAdditionalObjects m_list{m_candidates};
};
