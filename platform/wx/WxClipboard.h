#pragma once
// Pictures to the system clipboard. Each call replaces what the clipboard
// held. On X11 the running program serves the clipboard; each call also
// asks the desktop's clipboard manager to keep a copy (Flush), so the
// picture outlives the program where a manager runs.

#include <string>

class wxBitmap;
class wxDataObject;

namespace platform {

class WxClipboard {
public:
    // The SVG type other programs ask for.
    static const char* const kSvgFormat;

    // `svg` (UTF-8, as kSvgFormat) and `bitmap` as two forms of one
    // picture. False, and the clipboard unchanged, when it cannot be opened.
    static bool PutPicture(const std::string& svg, const wxBitmap& bitmap);
    // `bitmap` alone; false as above.
    static bool PutBitmap(const wxBitmap& bitmap);

private:
    // Takes `data` (owned) to the clipboard.
    static bool Put(wxDataObject* data);
};

} // namespace platform
