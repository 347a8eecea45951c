/*
 * Makes the command pictures and the program icon as bitmaps. CommandBitmap first looks up the
 * command's theme icon name and asks the art provider for it at toolbar size. When that yields
 * nothing, or the command has no theme name, it draws a tile from the own-glyph table, or a grey
 * tile with no mark for any other id. DrawGlyph and ProgramBitmap use the same scheme: a fully
 * transparent image, a graphics context drawing onto it, and that context destroyed before the
 * image becomes a bitmap. ProgramIcons draws the program picture at several sizes into one bundle.
 */
#include "CommandImages.h"

#include "app/CommandIds.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/icon.h>

#include <map>
#include <memory>

namespace {

// Theme icon names (freedesktop naming) of the commands that have one.
const std::map<int, const char*>& ThemeIcons()
{
    // Built once on the first call and shared by every later lookup; several ids share one name,
    // such as each plain file command and its _EXT twin.
    static const std::map<int, const char*> icons = {
        {ID_FILE_NEW, "document-new"},
        {ID_FILE_NEW_EXT, "document-new"},
        {ID_FILE_OPEN, "document-open"},
        {ID_FILE_OPEN_EXT, "document-open"},
        {ID_FILE_SAVE, "document-save"},
        {ID_FILE_SAVE_EXT, "document-save"},
        {ID_FILE_SAVE_AS, "document-save-as"},
        {ID_FILE_PRINT, "document-print"},
        {ID_FILE_PRINT_DIRECT, "printer-printing"},
        {ID_FILE_PRINT_PREVIEW, "document-print-preview"},
        {ID_PRINT_PROPERTIES, "document-page-setup"},
        {ID_FILE_PRINT_SETUP, "printer"},
        {ID_APP_SETTINGS, "preferences-system"},
        {ID_APP_LANGUAGE, "preferences-desktop-locale"},
        {ID_APP_EXIT, "application-exit"},
        {ID_EDIT_PROPERTIES, "document-properties"},
        {ID_EDIT_UNDO, "edit-undo"},
        {ID_EDIT_REDO, "edit-redo"},
        {ID_EDIT_PASTE, "edit-paste"},
        {ID_EDIT_CUT, "edit-cut"},
        {ID_EDIT_COPY, "edit-copy"},
        {ID_OBJECT_DELETE, "edit-delete"},
        {ID_BLUEPRINT_COPY, "x-office-drawing"},
        {ID_VIEW_RECT_TO_CLIPBOARD, "applets-screenshooter"},
        {ID_OBJECT_ROTATE_LEFT, "object-rotate-left"},
        {ID_OBJECT_ROTATE_RIGHT, "object-rotate-right"},
        {ID_OBJECT_PROPERTIES, "document-properties"},
        {ID_OBJECT_MIRROR_HORZ, "object-flip-horizontal"},
        {ID_OBJECT_MIRROR_VERT, "object-flip-vertical"},
        {ID_TEXT_NEW, "insert-text"},
        {ID_TOGGLE_INFOBOXES, "dialog-information"},
        {ID_ZOOM_WINDOW, "edit-find"},
        {ID_ZOOM_FIT, "zoom-fit-best"},
        {ID_ZOOM_IN, "zoom-in"},
        {ID_ZOOM_OUT, "zoom-out"},
        {ID_VIEW_SHAPES, "folder"},
        {ID_VIEW_PARTS, "x-office-spreadsheet"},
        {ID_VIEW_CONNECTIONS, "network-wired"},
        {ID_MAIL_INQUIRY, "mail-message-new"},
        {ID_MAIL_ERRORREPORT, "mail-send"},
        {ID_EXTRAS_ALTERNATIVE_BEZEICHNUNGEN, "accessories-dictionary"},
        {ID_EXTRAS_COMBINATION_PRINT, "text-x-generic"},
        {ID_ONLINE_HANDBUCH, "help-contents"},
        {ID_SHOW_HOMEPAGE, "go-home"},
        {ID_APP_ABOUT, "help-about"},
        {ID_APP_STYLE_MENU, "preferences-desktop-theme"},
    };
    return icons;
}

// Our own pictures: a short mark on a coloured tile.
struct Glyph {
    // Drawn in white, centred, at about a third of the tile's height.
    const char* mark;
    wxColour colour;
};

const std::map<int, Glyph>& OwnGlyphs()
{
    // Consulted only when the theme gives no icon; an id missing here as well becomes a plain grey
    // tile.
    static const std::map<int, Glyph> glyphs = {
        {ID_OBJECT_ROTATE, {"90", wxColour(70, 110, 170)}},
        {ID_TOGGLE_DESCRIPTION, {"Ab", wxColour(70, 130, 90)}},
        {ID_TOGGLE_CONNECTIONSPOINTS, {"o-o", wxColour(70, 130, 90)}},
        {ID_MODE_BEMASSUNG, {"|-|", wxColour(70, 130, 90)}},
        {ID_TOGGLE_NR, {"12", wxColour(70, 130, 90)}},
        {ID_DXF_SAVE_AS, {"DXF", wxColour(150, 90, 60)}},
    };
    return glyphs;
}

// A tile with rounded corners and a mark in white, on a transparent ground.
wxBitmap DrawGlyph(const Glyph& glyph, int size)
{
    wxImage image(size, size);
    // InitAlpha adds an alpha channel, and zeroing it makes every pixel transparent, so what lies
    // outside the rounded tile stays clear.
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size * size, 0);
    {
        // The inner scope destroys the context before the image is turned into a bitmap; a context
        // on a wxImage writes its drawing into the image only when it is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // If no context can be made, the fully transparent image is returned.
        if (gc) {
            // For size 32: inset 2, tile 28 by 28, corner radius about 5.3.
            const double inset = size / 16.0;
            gc->SetBrush(wxBrush(glyph.colour));
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->DrawRoundedRectangle(inset, inset, size - 2 * inset, size - 2 * inset, size / 6.0);
            // Font height size / 3 + 1 pixels: 11 at size 32, 6 at size 16.
            const wxFont font(wxFontInfo(wxSize(0, size / 3 + 1)).Family(wxFONTFAMILY_SWISS).Bold());
            gc->SetFont(font, *wxWHITE);
            double width = 0, height = 0;
            gc->GetTextExtent(glyph.mark, &width, &height);
            // Centred from the measured extent; the empty mark of the grey fallback draws nothing.
            gc->DrawText(glyph.mark, (size - width) / 2, (size - height) / 2);
        }
    }
    return wxBitmap(image);
}

} // namespace

wxBitmap CommandBitmap(int id, int size)
{
    // A theme that lacks the named icon returns an invalid bitmap, so the lookup falls through to
    // the drawn tile.
    if (const auto theme = ThemeIcons().find(id); theme != ThemeIcons().end()) {
        const wxBitmap bitmap = wxArtProvider::GetBitmap(theme->second, wxART_TOOLBAR, wxSize(size, size));
        if (bitmap.IsOk())
            return bitmap;
    }
    const auto own = OwnGlyphs().find(id);
    // Unknown ids still get a bitmap: a grey tile with an empty mark.
    return DrawGlyph(own != OwnGlyphs().end() ? own->second : Glyph{"", wxColour(128, 128, 128)}, size);
}

wxBitmap ProgramBitmap(int size)
{
    // A blue tile with a white pipe tee.
    wxImage image(size, size);
    image.InitAlpha();
    // Starts fully transparent, as in DrawGlyph.
    std::fill_n(image.GetAlpha(), size * size, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc) {
            const double s = size;
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(wxColour(30, 90, 160)));
            gc->DrawRoundedRectangle(s / 16, s / 16, s * 7 / 8, s * 7 / 8, s / 6);
            gc->SetBrush(*wxWHITE_BRUSH);
            // The crossbar of the tee; at size 32 it spans x 5.8 to 26.2 and y 10.9 to 17.3.
            gc->DrawRectangle(s * 0.18, s * 0.34, s * 0.64, s * 0.2);
            // The stem, centred (0.4 to 0.6 of the width), hangs from the crossbar's top down to
            // 0.8 of the height.
            gc->DrawRectangle(s * 0.4, s * 0.34, s * 0.2, s * 0.46);
        }
    }
    return wxBitmap(image);
}

wxIconBundle ProgramIcons()
{
    wxIconBundle icons;
    // One picture is drawn at each size rather than scaled from one.
    for (const int size : {16, 32, 48, 128}) {
        wxIcon icon;
        icon.CopyFromBitmap(ProgramBitmap(size));
        icons.AddIcon(icon);
    }
    return icons;
}
