/*
 * Asks for a DXF file name in a save dialog that starts at the drawing's proposed folder and name,
 * then hands the chosen path to DxfExport; cancelling writes nothing.
 */
#include "DxfSaveAs.h"

#include "app/DrawingFileProposal.h"
#include "document/CBrenvikCADDoc.h"
#include "document/DxfExport.h"
#include "platform/FileFilter.h"
#include "platform/IUi.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/translation.h>

void DxfSaveAs(wxWindow* parent, const CBrenvikCADDoc& doc)
{
    const FileProposal proposal = ProposeDrawingFile(doc, ".dxf");
    wxFileDialog dialog(parent, wxGetTranslation(wxFileSelectorPromptStr), wxString::FromUTF8(proposal.folder),
                        wxString::FromUTF8(proposal.name),
                        ToWx(platform::FileDialogWildcard(ccGetLngText("LID_TXT_FILEFILTER_DXF"))),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName name(dialog.GetPath());
    // The dialog asked about the name as typed; a name it did not see is
    // asked about here.
    if (!name.HasExt()) {
        // Example: typing "plan" gives "plan.dxf", which may already exist although the dialog's
        // overwrite prompt only checked "plan".
        name.SetExt("dxf");
        // Any answer but Yes, including closing the box, abandons the export.
        if (name.FileExists() &&
            platform::Ui().MessageBox(ccGetLngText("LID_MSG_DXF_REPLACE"), platform::UiButtons::YesNo,
                                      platform::UiIcon::Question) != platform::UiAnswer::Yes)
            return;
    }
    DxfExport::SaveDxf(doc, name.GetFullPath().utf8_string());
}
