/*
 * Tests net::IsNewerVersion against a table of candidate and current versions. Dotted parts
 * compare as numbers of any length, a missing part counts as 0, and leading zeros do not matter.
 * When either side is not numeric, the comparison falls back to bytes.
 */
#include "net/VersionCompare.h"

#include <gtest/gtest.h>

TEST(VersionCompare, DottedNumbersCompareByParts)
{
    struct Case {
        const char* candidate;
        const char* current;
        bool newer;
    } cases[] = {
        {"1.0.5.1", "1.0.5.1", false},
        {"1.0.5.0", "1.0.5.1", false},
        {"1.0.10.0", "1.0.9.0", true},
        {"1.0.9.0", "1.0.10.0", false},
        {"2.0", "1.9.9.9", true},
        {"1.0.0.1", "1.0", true},     // a missing part is 0
        {"1.0.0.0", "1.0", false},
        {"1.007", "1.7", false},     // leading zeros do not count
        {"1.0.99999999999999999999", "1.0.9", true}, // longer than any integer
        {"1.0.5.1", "unknown", false}, // not numeric: bytes ('1' < 'u')
        {"unknown", "1.0.5.1", true},
        {"", "1.0", false},
        {"1.0b", "1.0a", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(net::IsNewerVersion(c.candidate, c.current), c.newer) << c.candidate << " vs " << c.current;
}
