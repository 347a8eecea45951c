/*
 * Checks two things. PlaceWindow takes an optional stored frame and the work areas of the displays
 * and returns the frame to show. ReadWindowPlacement and WriteWindowPlacement round-trip a frame
 * and its maximized flag through a private profile file.
 */
#include "app/WindowPlacement.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::TempFolder;

// How a failed comparison prints a rectangle.
static std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

// The expected frames fix the rules. Without a stored frame, a 1280-wide window is centred on the
// first area: (1366 − 1280) / 2 = 43, and on the big screen 1366 + (2560 − 1280) / 2 = 2006. A
// stored frame off the areas is pushed back inside: x 3000 becomes 1366 − 1000 = 366. An oversized
// frame is cut to the area, and a width of −5 becomes 400. With no areas, the stored frame comes
// back unchanged.
TEST(WindowPlacement, PlacedOnThePresentDisplays)
{
    // A laptop screen's work area below a 32-pixel panel, and a big screen
    // right of it.
    const ScreenRect laptop{0, 32, 1366, 736};
    const ScreenRect big{1366, 0, 2560, 1440};
    const struct {
        const char* name;
        std::optional<ScreenRect> stored;
        std::vector<ScreenRect> areas;
        ScreenRect expected;
    } cases[] = {
        {"first start on a laptop", std::nullopt, {laptop}, {43, 32, 1280, 736}},
        {"first start on a big screen", std::nullopt, {big, laptop}, {2006, 290, 1280, 860}},
        {"stored and fitting", ScreenRect{1500, 100, 1000, 700}, {laptop, big}, {1500, 100, 1000, 700}},
        {"on a display that is gone", ScreenRect{3000, 900, 1000, 700}, {laptop}, {366, 68, 1000, 700}},
        {"larger than the display now", ScreenRect{1400, 10, 2400, 1400}, {laptop}, {0, 32, 1366, 736}},
        {"partly off the left", ScreenRect{-500, 50, 800, 600}, {laptop}, {0, 50, 800, 600}},
        {"damaged sizes", ScreenRect{10, 40, -5, 2147483647}, {laptop}, {10, 32, 400, 736}},
        {"extreme position", ScreenRect{2147483647, -2147483647 - 1, 800, 600}, {laptop}, {566, 32, 800, 600}},
        {"no display known", ScreenRect{5, 6, 700, 500}, {}, {5, 6, 700, 500}},
    };
    // Each failure is tagged with its case's name, so one loop reports every case on its own.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceWindow(c.stored, c.areas), c.expected) << c.name;
}

TEST(WindowPlacement, StoredInTheProfile)
{
    TempFolder folder;
    const PrivateProfile profile(folder / "profile.ini");
    // The fresh temporary folder holds no profile yet, so there is nothing to read.
    EXPECT_FALSE(ReadWindowPlacement(profile));
    // The negative left edge is stored as it stands; it is not clamped on writing.
    WriteWindowPlacement(profile, {{-20, 30, 1024, 700}, true});
    const std::optional<WindowPlacement> read = ReadWindowPlacement(profile);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frame, (ScreenRect{-20, 30, 1024, 700}));
    EXPECT_TRUE(read->maximized);

    // A profile missing one of the values has no placement.
    std::ofstream(folder / "half.ini") << "[Workspace]\nWindowLeft=1\nWindowTop=2\nWindowWidth=800\n";
    // WindowHeight is missing here, so the three values present give no partial placement.
    EXPECT_FALSE(ReadWindowPlacement(PrivateProfile(folder / "half.ini")));
}

} // namespace
