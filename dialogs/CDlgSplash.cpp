#include "CDlgSplash.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"

CDlgSplash::CDlgSplash(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_SPLASH);
    // Centred before it is shown, so it never appears elsewhere first.
    Centre();
}
