// wx's and GTK's own texts follow the program's language, not the
// session's (this test program runs under LANG=C): the buttons of a real
// message box, wx's catalogue texts and the date format; numbers stay "C".

#include "app/UiLanguage.h"

#include "platform/IUi.h"
#include "platform/wx/WxUi.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/datetime.h>
#include <wx/timer.h>
#include <wx/translation.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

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

// The button texts of the message box on screen, which is then cancelled;
// nothing while none is shown.
std::vector<std::string> TakeMessageBoxButtons()
{
    std::vector<std::string> labels;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        if (!GTK_IS_MESSAGE_DIALOG(item->data) || !gtk_widget_get_visible(GTK_WIDGET(item->data)))
            continue;
        GtkDialog* dialog = GTK_DIALOG(item->data);
        CollectButtonLabels(GTK_WIDGET(dialog), &labels);
        gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
        break;
    }
    g_list_free(windows);
    return labels;
}

class UiLanguageTest : public ::testing::Test {
protected:
    ~UiLanguageTest() override { m_language.Apply("EN"); }

    UiLanguage m_language;
};

TEST_F(UiLanguageTest, AMessageBoxSpeaksTheProgramsLanguage)
{
    m_language.Apply("DE");
    std::vector<std::string> buttons;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (buttons.empty())
            buttons = TakeMessageBoxButtons();
    });
    look.Start(100);
    platform::WxUi ui;
    const platform::UiAnswer answer =
        ui.MessageBox("Speichern?", platform::UiButtons::YesNoCancel, platform::UiIcon::Question);
    look.Stop();
    EXPECT_EQ(answer, platform::UiAnswer::Cancel);
    // In the order GTK arranges them.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Abbrechen", "Ja", "Nein"}));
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
        m_language.Apply(c.language);
        EXPECT_EQ(wxGetTranslation("Cancel"), wxString::FromUTF8(c.cancel)) << c.language;
        EXPECT_EQ(wxDateTime(14, wxDateTime::Dec, 2026).Format("%x"), c.date) << c.language;
        EXPECT_STREQ(std::localeconv()->decimal_point, ".") << c.language;
        char number[16];
        std::snprintf(number, sizeof number, "%.1f", 3.5);
        EXPECT_STREQ(number, "3.5") << c.language;
    }
}

} // namespace
