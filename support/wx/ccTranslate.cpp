#include "ccTranslate.h"

#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <memory>

namespace {

// Heap object created after wx started and freed before it shuts down.
wxFont* g_dialogFont = nullptr;
bool g_dialogFontTried = false;

// The controls whose label is their text; the text of every other control is
// its content and stays as it is.
bool HasTranslatableLabel(const wxWindow* window)
{
    return window->IsKindOf(wxCLASSINFO(wxStaticText)) || window->IsKindOf(wxCLASSINFO(wxButton)) ||
           window->IsKindOf(wxCLASSINFO(wxCheckBox)) || window->IsKindOf(wxCLASSINFO(wxRadioButton)) ||
           window->IsKindOf(wxCLASSINFO(wxStaticBox));
}

void TranslateControl(wxWindow* control, const wxFont* font)
{
    if (HasTranslatableLabel(control)) {
        bool translated = false;
        const std::string text = ccTranslateText(FromWx(control->GetLabel()).c_str(), &translated);
        if (translated)
            control->SetLabel(ToWx(text));
    }
    if (font)
        control->SetFont(*font);
    // wx parents the controls of a static-box sizer to the box; they belong to
    // the dialog all the same.
    if (control->IsKindOf(wxCLASSINFO(wxStaticBox))) {
        for (wxWindow* inner : control->GetChildren())
            TranslateControl(inner, font);
    }
}

// Translated labels and the new font change the controls' sizes; a sizer does
// not take that up by itself.
void FitToContent(wxWindow* window)
{
    wxSizer* sizer = window->GetSizer();
    if (!sizer)
        return;
    wxSize size = window->GetSize();
    size.IncTo(sizer->ComputeFittingWindowSize(window));
    window->SetSize(size);
    window->Layout();
}

} // namespace

void ccTranslateDialog(wxWindow* dialog)
{
    if (!dialog)
        return;
    const wxFont* font = ccGetDialogFont();
    for (wxWindow* child : dialog->GetChildren())
        TranslateControl(child, font);

    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(dialog)) {
        bool translated = false;
        const std::string title = ccTranslateText(FromWx(topLevel->GetTitle()).c_str(), &translated);
        if (translated)
            topLevel->SetTitle(ToWx(title));
    }
    FitToContent(dialog);
}

void ccTranslateMenu(wxMenu* menu)
{
    if (!menu)
        return;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        if (wxMenu* submenu = item->GetSubMenu())
            ccTranslateMenu(submenu);
        // A label that is no key keeps its wide text (the 8-bit text could
        // lose characters); the escapes apply to every label.
        const wxString original = item->GetItemLabel();
        bool translated = false;
        const std::string text = ccTranslateText(FromWx(original).c_str(), &translated);
        wxString label = translated ? ToWx(text) : original;
        label.Replace("\\t", "\t");
        label.Replace("\\n", "\n");
        if (label != original)
            item->SetItemLabel(label);
    }
}

wxFont* ccGetDialogFont()
{
    if (!g_dialogFontTried) {
        g_dialogFontTried = true;
        for (const char* face : {"Arial", "Verdana"}) {
            auto font = std::make_unique<wxFont>(wxFontInfo(8.5).FaceName(face));
            if (font->IsOk()) {
                g_dialogFont = font.release();
                break;
            }
        }
    }
    return g_dialogFont;
}

void ccReleaseDialogFont()
{
    delete g_dialogFont;
    g_dialogFont = nullptr;
    g_dialogFontTried = false;
}
