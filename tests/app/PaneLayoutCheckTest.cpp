/*
 * Runs IsSanePaneLayout over a stored pane layout for two displays and over damaged copies of it.
 * With() builds each copy by rewriting the first regex match in kStored, so a case differs from
 * the passing layout in one spot only. Every damaged copy must be refused within 100 ms. The
 * result also depends on the display list: the unchanged layout fails when no display is given.
 */
#include "app/PaneLayoutCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace {

// The layout the program stores (catalogue left, lists below), with a
// floating third pane whose caption holds escaped delimiters.
const std::string kStored =
    "layout2|"
    "name=drawing;caption=;state=768;dir=5;layer=0;row=0;pos=0;prop=100000;bestw=20;besth=20;minw=-1;minh=-1;"
    "maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=catalogue;caption=Objekte;state=2044;dir=4;layer=0;row=0;pos=0;prop=100000;bestw=260;besth=400;"
    "minw=120;minh=100;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1|"
    "name=lists;caption=a\\;b\\|c;state=2045;dir=3;layer=1;row=2;pos=0;prop=100000;bestw=600;besth=220;"
    "minw=100;minh=80;maxw=-1;maxh=-1;floatx=100;floaty=120;floatw=600;floath=300|"
    "dock_size(5,0,0)=22|dock_size(4,0,0)=262|dock_size(3,1,2)=222|";

// Read as position and size, the second display starts where the first ends, at x 1600, and
// reaches to 2966, so a floating pane moved to x 2000 lies on the second display only.
const std::vector<ScreenRect> kDisplays = {{0, 0, 1600, 1200}, {1600, 0, 1366, 768}};

std::string With(const std::string& pattern, const std::string& replacement)
{
    // Only the first match changes: "layer=0" first occurs in the drawing pane, so the catalogue
    // keeps its own layer. The pattern is a regex, which is why the dock_size cases escape their
    // parentheses.
    return std::regex_replace(kStored, std::regex(pattern), replacement, std::regex_constants::format_first_only);
}

TEST(PaneLayoutCheck, TheStoredLayoutPasses)
{
    EXPECT_TRUE(IsSanePaneLayout(kStored, kDisplays));
    // The floating pane on the second display.
    EXPECT_TRUE(IsSanePaneLayout(With("floatx=100", "floatx=2000"), kDisplays));
}

// A pattern that matches nothing returns kStored unchanged, and the assert in the loop stops such
// a case from quietly testing the passing layout. "another format" drops the 8 characters of
// "layout2|" so that only the tag differs.
TEST(PaneLayoutCheck, DamagedLayoutsAreRefusedQuickly)
{
    const struct {
        const char* name;
        std::string layout;
    } cases[] = {
        {"huge layer", With("layer=0", "layer=2147483647")},
        {"huge row", With("row=0", "row=2147483647")},
        {"negative row", With("row=0", "row=-1")},
        {"huge position", With("pos=0", "pos=99999")},
        {"floating pane larger than any display", With("floatw=600;floath=300", "floatw=40000;floath=40000")},
        {"negative floating size", With("floatw=600;floath=300", "floatw=-300;floath=-200")},
        {"floating pane off every display", With("floatx=100;floaty=120", "floatx=-5000;floaty=120")},
        {"huge best size", With("bestw=260", "bestw=1000000")},
        {"number beyond int", With("besth=400", "besth=99999999999999999999")},
        {"not a number", With("minw=120", "minw=12x")},
        {"no value", With("minh=100", "minh=")},
        {"a key the manager does not know", With("prop=100000;", "prop=100000;colour=3;")},
        {"a missing key", With("maxh=-1;", "")},
        {"no name", With("name=drawing", "name=")},
        {"direction out of range", With("dir=5", "dir=9")},
        {"huge dock size", With("dock_size\\(4,0,0\\)=262", "dock_size(4,0,0)=2147483647")},
        {"dock size in a huge layer", With("dock_size\\(4,0,0\\)", "dock_size(4,2147483647,0)")},
        {"malformed dock size", With("dock_size\\(4,0,0\\)", "dock_size(4,0)")},
        {"another format", "layout3|" + kStored.substr(8)},
        {"garbage", "\xff\xfe garbage"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.layout, kStored) << c.name;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(IsSanePaneLayout(c.layout, kDisplays)) << c.name;
        // The limit means no value, such as a layer or row of 2147483647, may make the check do
        // work in proportion to its size.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << c.name;
    }
    // Without a display no floating pane is reachable.
    EXPECT_FALSE(IsSanePaneLayout(kStored, {}));
}

} // namespace
