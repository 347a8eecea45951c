/*
 * Tests LoadWindowSize and SaveWindowSize, which keep a window's size as "width,height" under the
 * window's name in the user INI's [Windows] section. A stored value is a size only when it has
 * exactly two comma-separated parts. Each part is read by its leading number, so " 640 ,480px"
 * gives 640 by 480 and "," gives 0 by 0. The tests run inside a TemporaryHome.
 */
#include "support/StoredWindowSize.h"

#include "TemporaryHome.h"
#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredWindowSizeTest, OnlyTwoPartsAreASize)
{
    testing_support::TemporaryHome home;
    const struct {
        const char* stored;  // null: no entry
        std::optional<std::pair<int, int>> expected;
    } cases[] = {
        {"900,700", std::pair{900, 700}},
        {" 640 ,480px", std::pair{640, 480}},
        {"900", std::nullopt},
        {"900,700,1", std::nullopt},
        {",", std::pair{0, 0}},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        const char* what = c.stored ? c.stored : "(none)";
        PrivateProfile ini(GetUserIniPath());
        // Removing the section first ensures that only this case's entry, or none, is read.
        ASSERT_TRUE(ini.DeleteSection("Windows"));
        if (c.stored) {
            ASSERT_TRUE(ini.WriteString("Windows", "ObjectProperties", c.stored));
        }
        const auto size = LoadWindowSize("ObjectProperties");
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << what;
        if (size) {
            EXPECT_EQ(size->width, c.expected->first) << what;
            EXPECT_EQ(size->height, c.expected->second) << what;
        }
    }
}

TEST(StoredWindowSizeTest, SizesOfTwoWindowsStaySeparate)
{
    testing_support::TemporaryHome home;
    // Each name gets its own key, so saving the second size leaves the first unchanged.
    ASSERT_TRUE(SaveWindowSize("ObjectProperties", {500, 400}));
    ASSERT_TRUE(SaveWindowSize("ConnectionProperties", {450, 300}));
    EXPECT_EQ(GetIniString("Windows", "ObjectProperties"), "500,400");
    EXPECT_EQ(LoadWindowSize("ConnectionProperties")->height, 300);
}

} // namespace
