/*
 * Shows the combination print dialog modally, with the program's version string and the caller's
 * print setup.
 */
#include "app/CombinationPrintCommand.h"

#include "app/CBrenvikCADApp.h"
#include "dialogs/CDlgCombinationPrint.h"

void ShowCombinationPrint(wxWindow* parent, view::PrintSetup& setup)
{
    CDlgCombinationPrint dialog(parent, CBrenvikCADApp::GetVersionString(), setup);
    dialog.ShowModal();
}
