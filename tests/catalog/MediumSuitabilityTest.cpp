// The one rule of which articles suit a drawing's medium.

#include "catalog/MediumSuitability.h"

#include <gtest/gtest.h>

namespace {

TEST(MediumSuitabilityTest, FlagsAgainstEveryMedium)
{
    const struct {
        MediumFlags flags;
        bool suits[5];  // media 0 (no drawing), 1 gas, 2 water, 3 sewage, 4 (damaged file)
    } cases[] = {
        {{false, false, false}, {true, true, true, true, true}},  // no flag: every medium
        {{true, false, false}, {true, true, false, false, true}},
        {{false, true, false}, {true, false, true, false, true}},
        {{false, false, true}, {true, false, false, true, true}},
        {{true, true, false}, {true, true, true, false, true}},
        {{true, true, true}, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        for (int32_t medium = 0; medium <= 4; ++medium)
            EXPECT_EQ(SuitsMedium(c.flags, medium), c.suits[medium])
                << c.flags.gas << c.flags.water << c.flags.sewage << " medium " << medium;
    }
    EXPECT_TRUE(SuitsMedium({true, false, false}, -1));
}

} // namespace
