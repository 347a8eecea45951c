#pragma once
// The looks of the main window. The program's look commands (205 to 219)
// name visual styles of another desktop; here each becomes a colour scheme
// of the ribbon and the docking panes. GTK draws everything else.

#include <optional>
#include <wx/colour.h>

inline constexpr int kDefaultApplicationLook = 217; // silver

struct ApplicationLookColours {
    wxColour ribbonPrimary;   // the ribbon's face
    wxColour ribbonSecondary; // hover and pressed highlights
    wxColour ribbonTertiary;  // text
};

// The colours of a look; nothing for an id the program does not name, which
// keeps the colours the window has.
std::optional<ApplicationLookColours> LookColours(int lookId);
