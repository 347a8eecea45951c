#include "CDlgSplash.h"

#include "app/CommandImages.h"

#include <wx/dcmemory.h>
#include <wx/statbmp.h>

namespace {

// The picture's size: the size of the start dialog on a common screen.
constexpr int kWidth = 536;
constexpr int kHeight = 388;

// The program's icon and name over a pipe network.
wxBitmap SplashBitmap()
{
    wxBitmap bitmap(kWidth, kHeight);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(0, 0, kWidth, kHeight), wxColour(30, 90, 160), wxColour(12, 40, 80), wxSOUTH);
    // Pipes: a main with two branches.
    dc.SetPen(wxPen(wxColour(120, 170, 225), 10));
    dc.DrawLine(40, 300, kWidth - 40, 300);
    dc.DrawLine(170, 300, 170, 250);
    dc.DrawLine(360, 300, 360, 340);
    dc.DrawBitmap(ProgramBitmap(96), 40, 40, true);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(34).Family(wxFONTFAMILY_SWISS).Bold());
    dc.DrawText("BrenvikCAD", 160, 60);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

CDlgSplash::CDlgSplash(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE | wxSTAY_ON_TOP)
{
    new wxStaticBitmap(this, wxID_ANY, SplashBitmap());
    SetClientSize(kWidth, kHeight);
    CentreOnScreen();
}
