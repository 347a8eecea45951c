// The program's entry point.

#include "app/CBrenvikCADApp.h"

wxIMPLEMENT_APP(CBrenvikCADApp);
