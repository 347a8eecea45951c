// The program's entry point.

#include "app/CBrenvikCADApp.h"

#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

int main(int argc, char** argv)
{
    // File names on the command line are bytes: wx would pass them through
    // the session's character set, which mangles them under LANG=C.
    CBrenvikCADApp::SetArgumentBytes(std::vector<std::string>(argv + 1, argv + argc));
    return wxEntry(argc, argv);
}
