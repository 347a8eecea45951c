#pragma once
// Pictures of the program: command pictures for the ribbon, the menus and
// the quick-access bar, and the program's icon. A command shows the desktop
// theme's icon where one fits and a simple picture of our own otherwise.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The picture of command `id`, `size` pixels square; never invalid.
wxBitmap CommandBitmap(int id, int size);

// The program's icon at one size, and at the sizes a window manager asks for.
wxBitmap ProgramBitmap(int size);
wxIconBundle ProgramIcons();
