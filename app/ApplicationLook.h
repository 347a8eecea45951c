#pragma once
// The looks of the main window. The program's look commands (205 to 219)
// name visual styles of another desktop; here each becomes a colour scheme
// of the ribbon and the docking panes. GTK draws everything else.
//
// Labels are black or white, whichever reads better on the backgrounds the
// ribbon's art derives from the scheme, in every state: at rest, under the
// pointer, pressed or checked. A background neither reads on well enough
// (4.5:1) is moved away from the label until it does. Labels of disabled
// buttons are greyed: halfway to their background.

#include <optional>
#include <vector>
#include <wx/colour.h>

class RibbonArt;

inline constexpr int kDefaultApplicationLook = 217; // silver

struct ApplicationLookColours {
    wxColour ribbonPrimary;   // the ribbon's face
    wxColour ribbonSecondary; // hover and pressed highlights
    wxColour ribbonTertiary;  // text
};

// The colours of a look; nothing for an id the program does not name, which
// keeps the colours the window has.
std::optional<ApplicationLookColours> LookColours(int lookId);

// Where ribbon labels are drawn: an art colour id of a label and those of
// the backgrounds it is drawn on.
struct RibbonLabelPlace {
    int label;
    std::vector<int> backgrounds;
};
const std::vector<RibbonLabelPlace>& RibbonLabelPlaces();

// The look's scheme with readable and greyed labels.
void ApplyLookToRibbon(RibbonArt& art, const ApplicationLookColours& colours);
