/*
 * Runs ResolveAssetPath against a temporary tree: an Images2D folder holding sub/pic.png, Bend.PNG
 * and a link named out that points back to the root, where secret.png lies outside the folder.
 * Names match regardless of case and of either separator. A name that matches no file comes back
 * as written below the folder. Any name that leaves the folder, by "..", an absolute or drive
 * path, or a link, gives an empty string.
 */
#include "platform/AssetPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AssetPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time from sharing
        // one tree.
        m_root = fs::path(testing::TempDir()) / ("assets-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "Images2D" / "sub");
        std::ofstream(m_root / "Images2D" / "sub" / "pic.png") << "x";
        std::ofstream(m_root / "Images2D" / "Bend.PNG") << "x";
        std::ofstream(m_root / "secret.png") << "x";
        // The link targets the root, so "out/secret.png" looks as if it lies inside Images2D yet
        // reaches a file outside it.
        fs::create_directory_symlink(m_root, m_root / "Images2D" / "out");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string Folder() const { return (m_root / "Images2D").string(); }

    fs::path m_root;
};

} // namespace

TEST_F(AssetPathTest, ResolvesCaseAndSeparatorsAndStaysInItsFolder)
{
    const struct {
        const char* name;
        std::string expected;  // below the folder; "" rejected
    } cases[] = {
        {"Sub\\PIC.PNG", "/sub/pic.png"},
        {"sub/pic.png", "/sub/pic.png"},
        {"bend.png", "/Bend.PNG"},
        {"missing\\Pic.png", "/missing/Pic.png"},  // kept as written, so callers can test for it
        {"..\\..\\x.png", ""},
        {"sub\\..\\..\\secret.png", ""},
        {"/a/b.png", ""},
        {"\\\\server\\share\\x.png", ""},
        {"C:\\x.png", ""},
        {"", ""},
        {"out/secret.png", ""},  // a link that leads out of the folder
    };
    for (const auto& c : cases) {
        const std::string resolved = platform::ResolveAssetPath(Folder(), c.name);
        // Expected paths are appended to Folder(), so "/sub/pic.png" is compared with the folder's
        // own sub/pic.png.
        EXPECT_EQ(resolved, c.expected.empty() ? "" : Folder() + c.expected) << c.name;
    }
}
