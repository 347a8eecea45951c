#pragma once
// File dialog filters. Language files hold them in the other platform's
// form, "Drawings (*.bv2)|*.bv2||": pairs of description and patterns, the
// whole ended by "||". File dialogs here take the pairs without the ending.

#include <string>
#include <string_view>

namespace platform {

// The filter as a file dialog's wildcard. GTK matches patterns case-
// sensitively, so each pattern also comes in upper case ("*.bv2;*.BV2"):
// files named on the other platform often carry upper-case extensions.
std::string FileDialogWildcard(std::string_view filter);

} // namespace platform
