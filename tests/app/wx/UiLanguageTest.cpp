// wx's and GTK's own texts follow the program's language, not the
// session's (this test program runs under LANG=C): the buttons of a real
// message box and of a file dialog, wx's catalogue texts, ours where wx's
// catalogue has none, and the date format; numbers stay "C".

#include "app/DocumentShell.h"
#include "app/UiLanguage.h"

#include "TemporaryHome.h"
#include "TestDocument.h"
#include "platform/IUi.h"
#include "platform/wx/WxUi.h"
#include "support/ccLanguage.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/translation.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

using testing_support::TemporaryHome;

namespace {

void CollectLabels(GtkWidget* widget, gpointer labels)
{
    if (GTK_IS_LABEL(widget))
        static_cast<std::vector<std::string>*>(labels)->push_back(gtk_label_get_text(GTK_LABEL(widget)));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CollectLabels, labels);
}

// The texts shown on the buttons below `widget`.
void CollectButtonLabels(GtkWidget* widget, gpointer labels)
{
    if (GTK_IS_BUTTON(widget))
        CollectLabels(widget, labels);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CollectButtonLabels, labels);
}

// The dialog of `type` on screen, or null.
GtkDialog* ShownDialog(GType type)
{
    GtkDialog* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item && !shown; item = item->next) {
        if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
            shown = GTK_DIALOG(item->data);
    }
    g_list_free(windows);
    return shown;
}

// The button texts of the message box on screen, which is then cancelled;
// nothing while none is shown.
std::vector<std::string> TakeMessageBoxButtons()
{
    std::vector<std::string> labels;
    if (GtkDialog* dialog = ShownDialog(GTK_TYPE_MESSAGE_DIALOG)) {
        CollectButtonLabels(GTK_WIDGET(dialog), &labels);
        gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    }
    return labels;
}

// The title of the file dialog on screen, which is then cancelled; "" while
// none is shown.
std::string TakeFileDialogTitle()
{
    std::string title;
    if (GtkDialog* dialog = ShownDialog(GTK_TYPE_FILE_CHOOSER_DIALOG)) {
        title = gtk_window_get_title(GTK_WINDOW(dialog));
        gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    }
    return title;
}

class UiLanguageTest : public ::testing::Test {
protected:
    ~UiLanguageTest() override { Use("EN", "EN"); }

    // The program in `code`, with the texts of the language file `texts`.
    void Use(const char* code, const char* texts)
    {
        ccLoadLanguageFileFrom(BRENVIK_SOURCE_DIR "/data/", texts);
        m_language.Apply(code);
    }

    UiLanguage m_language;
};

TEST_F(UiLanguageTest, AMessageBoxSpeaksTheProgramsLanguage)
{
    const struct {
        platform::UiButtons buttons;
        std::vector<std::string> labels; // sorted
    } cases[] = {
        {platform::UiButtons::YesNoCancel, {"Abbrechen", "Ja", "Nein"}},
        // "Retry" is no text of wx's catalogue: the program's own.
        {platform::UiButtons::RetryCancel, {"Abbrechen", "Wiederholen"}},
    };
    Use("DE", "DE");
    for (const auto& c : cases) {
        std::vector<std::string> buttons;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (buttons.empty())
                buttons = TakeMessageBoxButtons();
        });
        look.Start(100);
        platform::WxUi ui;
        const platform::UiAnswer answer = ui.MessageBox("Speichern?", c.buttons, platform::UiIcon::Question);
        look.Stop();
        EXPECT_EQ(answer, platform::UiAnswer::Cancel);
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, c.labels);
    }
}

TEST_F(UiLanguageTest, OurTextsFillOnlyWhatWxsCatalogueLacks)
{
    const struct {
        const char* code;
        const char* texts;
        const char* original;
        const char* shown;
    } cases[] = {
        {"DE", "DE", "&Retry", "&Wiederholen"},
        {"DE", "DE", "Select a file", "Datei ausw\xC3\xA4hlen"},
        {"DE", "DE", "Yes", "Ja"},
        // wx's own text wins over ours ("Abbrechen", "Annuleren").
        {"DE", "DE", "&Cancel", "Ab&brechen"},
        {"NL", "NL", "&Cancel", "&Annuleren"},
        // wx has no Portuguese catalogue: ours serves every text it holds.
        {"PT", "DE", "&Cancel", "Abbrechen"},
        {"PT", "DE", "%s Error", "%s Fehler"},
        {"PT", "DE", "Close", "Close"},
    };
    for (const auto& c : cases) {
        Use(c.code, c.texts);
        EXPECT_EQ(wxGetTranslation(c.original).utf8_string(), c.shown) << c.code << " " << c.original;
    }
}

// wx leaves the file dialog's default title untranslated; the program asks
// for its translation, which only the program's own texts hold.
TEST_F(UiLanguageTest, TheFileDialogsTitleSpeaksTheProgramsLanguage)
{
    Use("DE", "DE");
    TemporaryHome home;
    PrivateProfile profile{home.Path() + "/profile.ini"};
    TestDocument document;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test");
    DocumentShell shell{frame, document, profile};
    std::string title;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (title.empty())
            title = TakeFileDialogTitle();
    });
    look.Start(100);
    EXPECT_FALSE(shell.FileOpen());
    look.Stop();
    frame->Destroy();
    EXPECT_EQ(title, "Datei ausw\xC3\xA4hlen");
}

TEST_F(UiLanguageTest, WxTextsAndDatesFollowNumbersDoNot)
{
    const struct {
        const char* language;
        const char* cancel;
        const char* date;
    } cases[] = {
        {"DE", "Abbrechen", "14.12.2026"},
        {"NL", "Annuleer", "14-12-26"},
        {"EN", "Cancel", "12/14/26"},
    };
    for (const auto& c : cases) {
        Use(c.language, c.language);
        EXPECT_EQ(wxGetTranslation("Cancel"), wxString::FromUTF8(c.cancel)) << c.language;
        EXPECT_EQ(wxDateTime(14, wxDateTime::Dec, 2026).Format("%x"), c.date) << c.language;
        EXPECT_STREQ(std::localeconv()->decimal_point, ".") << c.language;
        char number[16];
        std::snprintf(number, sizeof number, "%.1f", 3.5);
        EXPECT_STREQ(number, "3.5") << c.language;
    }
}

} // namespace
