/*
 * Checks that FileSha256Hex gives the lowercase hex SHA-256 of a file's bytes, or nullopt for a
 * missing file. It also checks that FileMatchesChecksum accepts the digest in either letter case
 * but refuses one a character short or long, an empty one, an MD5 digest and a missing file.
 */
#include "net/FileChecksum.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(FileChecksum, IsTheSha256OfTheBytes)
{
    const testing_support::TempFolder folder;
    std::ofstream(folder / "abc", std::ios::binary) << "abc";
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(net::FileSha256Hex(folder / "abc"), abc);
    EXPECT_EQ(net::FileSha256Hex(folder / "missing"), std::nullopt);
    struct Case {
        std::string expected;
        bool matches;
    } cases[] = {
        {abc, true},
        {"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", true},
        {abc.substr(0, 63), false},
        {abc + "0", false},
        {"", false},
        {"900150983cd24fb0d6963f7d28e17f72", false}, // MD5 of the same bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(net::FileMatchesChecksum(folder / "abc", c.expected), c.matches) << c.expected;
    EXPECT_FALSE(net::FileMatchesChecksum(folder / "missing", abc));
}
