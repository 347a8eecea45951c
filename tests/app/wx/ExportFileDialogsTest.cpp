// The DXF and PDF exports of the drawing ask for their file where the
// drawing is, under the drawing's name, and in the user's documents folder
// for a drawing never saved.

#include "app/DxfSaveAs.h"
#include "app/PrintCommands.h"

#include "TemporaryHome.h"
#include "document/CBrenvikCADDoc.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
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

// Cancels GTK's print dialog as soon as it is up.
gboolean CancelPrintDialog(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    bool cancelled = false;
    for (GList* w = windows; w; w = w->next) {
        if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
            gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
            cancelled = true;
        }
    }
    g_list_free(windows);
    return cancelled ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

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
        g_timeout_add(50, CancelPrintDialog, nullptr);
        commands.Print(view::PrintAction::Dialog);
        const gchar* uri = gtk_print_settings_get(commands.Setup().Settings(), GTK_PRINT_SETTINGS_OUTPUT_URI);
        return uri ? uri : "";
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
    gchar* expected = g_filename_to_uri((m_home.Path() + "/Netz Süd.pdf").c_str(), nullptr, nullptr);
    EXPECT_EQ(PdfProposed(), expected);
    g_free(expected);

    m_doc.SetPathName("");
    m_doc.SetTitle("Unbenannt");
    expected = g_filename_to_uri((m_home.Path() + "/Dokumente/Unbenannt.pdf").c_str(), nullptr, nullptr);
    EXPECT_EQ(PdfProposed(), expected);
    g_free(expected);
}

} // namespace
