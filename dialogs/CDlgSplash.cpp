#include "CDlgSplash.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "platform/MessagePump.h"

#include <wx/dcclient.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kMostRounds = 25;
constexpr std::chrono::milliseconds kRound(10);

} // namespace

CDlgSplash::CDlgSplash(wxWindow* parent)
{
    LoadDialogResource(this, parent, IDD_SPLASH);
    // Centred before it is shown, so it never appears elsewhere first.
    Centre();
    // The picture is drawn in the same pass as its window's face.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        m_painted = true;
    });
}

void CDlgSplash::ShowPainted()
{
    Show();
    PumpMessages();
    for (int round = 0; round < kMostRounds && !m_painted; ++round) {
        std::this_thread::sleep_for(kRound);
        PumpMessages();
    }
}
