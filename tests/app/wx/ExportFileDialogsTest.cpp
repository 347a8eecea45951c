// The DXF and PDF exports of the drawing ask for their file where the
// drawing is, under the drawing's name, and in the user's documents folder
// for a drawing never saved.

#include "app/DxfSaveAs.h"
#include "app/PrintCommands.h"

#include "PrintToFileProposal.h"
#include "TemporaryHome.h"
#include "document/CBrenvikCADDoc.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>

#include <filesystem>
#include <fstream>

using testing_support::TemporaryHome;

namespace {

// Catches the file dialog before it shows and cancels it.
class RecordFileDialog : public wxModalDialogHook {
public:
    std::string folder;
    std::string name;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (const auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            folder = files->GetDirectory().utf8_string();
            name = files->GetFilename().utf8_string();
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class ExportFileDialogsTest : public ::testing::Test {
protected:
    ExportFileDialogsTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "test"))
    {
        std::filesystem::create_directories(m_home.Path() + "/.config");
        std::filesystem::create_directories(m_home.Path() + "/Dokumente");
        std::ofstream(m_home.Path() + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    }
    ~ExportFileDialogsTest() override { m_frame->Destroy(); }

    // The file GTK's "Print to File" would propose after a cancelled print.
    std::string PdfProposed()
    {
        PrintCommands commands(m_frame, m_doc);
        return testing_support::PrintToFileProposal(commands);
    }

    TemporaryHome m_home;
    wxFrame* m_frame;
    CBrenvikCADDoc m_doc;
};

TEST_F(ExportFileDialogsTest, DxfProposesTheDrawingsNameInItsFolder)
{
    RecordFileDialog dialogs;
    dialogs.Register();
    m_doc.SetPathName(m_home.Path() + "/Netz Süd.bv2");
    DxfSaveAs(m_frame, m_doc);
    EXPECT_EQ(dialogs.folder, m_home.Path() + "/");
    EXPECT_EQ(dialogs.name, "Netz Süd.dxf");

    m_doc.SetPathName("");
    m_doc.SetTitle("Unbenannt");
    DxfSaveAs(m_frame, m_doc);
    dialogs.Unregister();
    EXPECT_EQ(dialogs.folder, m_home.Path() + "/Dokumente/");
    EXPECT_EQ(dialogs.name, "Unbenannt.dxf");
}

TEST_F(ExportFileDialogsTest, PrintToFileProposesTheDrawingsNameInItsFolder)
{
    m_doc.SetPathName(m_home.Path() + "/Netz Süd.bv2");
    EXPECT_EQ(PdfProposed(), testing_support::FileUri(m_home.Path() + "/Netz Süd.pdf"));

    m_doc.SetPathName("");
    m_doc.SetTitle("Unbenannt");
    EXPECT_EQ(PdfProposed(), testing_support::FileUri(m_home.Path() + "/Dokumente/Unbenannt.pdf"));
}

} // namespace
