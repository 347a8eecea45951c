#pragma once
// Extras, Combination print: several stored drawings printed together,
// whatever drawing is open, on the printer and paper of `setup`.

class wxWindow;

namespace view {
class PrintSetup;
}

void ShowCombinationPrint(wxWindow* parent, view::PrintSetup& setup);
