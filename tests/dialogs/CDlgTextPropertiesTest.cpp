// The size list of the text properties dialog.

#include "dialogs/CDlgTextProperties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// TextSizes hands out C strings. They are compared with STREQ and parsed with stoi to show that
// each size is larger than the one before it.
TEST(CDlgTextProperties, OffersThe39SizesInRisingOrder)
{
    const auto sizes = CDlgTextProperties::TextSizes();
    ASSERT_EQ(sizes.size(), 39u);
    EXPECT_STREQ(sizes.front(), "6");
    EXPECT_STREQ(sizes[5], "12");
    EXPECT_STREQ(sizes[26], "225");
    EXPECT_STREQ(sizes.back(), "1000");
    for (std::size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LT(std::stoi(sizes[i - 1]), std::stoi(sizes[i])) << sizes[i];
}

} // namespace
