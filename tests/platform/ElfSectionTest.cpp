/*
 * Tests FindElfSection on an in-memory image and ReadElfSection on a file. BuildElfImage makes a
 * small 64-bit image, and PatchElfHeader and PatchElfSectionHeader change single header fields.
 * Every variant in kDamages must yield no section from both functions. Further tests cover
 * extended section numbering, a large sparse file read only in part, and a name table cut short
 * inside a name.
 */
#include "platform/ElfSection.h"

#include "platform/FileBytes.h"

#include "ElfImageBuilder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <unistd.h>

using platform::FindElfSection;
using platform::ReadElfSection;
using testing_support::BuildElfImage;
using testing_support::PatchElfHeader;
using testing_support::PatchElfSectionHeader;

namespace {

// Section 1 is ".text", section 2 the wanted one, 3 the name table.
std::string SampleImage()
{
    // The wanted section holds zero bytes inside it, so its text is built with an explicit length
    // of 10.
    return BuildElfImage({{".text", std::string(40, '\x90')}, {".bvk_verinfo", std::string("key\0value\0", 10)}});
}

TEST(ElfSection, FindsSectionByItsExactName)
{
    const std::string image = SampleImage();
    const auto section = FindElfSection(image, ".bvk_verinfo");
    ASSERT_TRUE(section);
    // Comparing against a view of length 10 makes the embedded zero bytes count.
    EXPECT_EQ(*section, std::string_view("key\0value\0", 10));
    EXPECT_EQ(FindElfSection(image, ".text")->size(), 40u);
    // A prefix, a longer name and an empty name all fail to match, so only the exact name is
    // found.
    EXPECT_FALSE(FindElfSection(image, ".bvk"));
    EXPECT_FALSE(FindElfSection(image, ".bvk_verinfo2"));
    EXPECT_FALSE(FindElfSection(image, ""));
}

TEST(ElfSection, ReadsTheCountOfAnImageWithExtendedNumbering)
{
    std::string image = SampleImage();
    // By the ELF rules, e_shnum 0 and e_shstrndx SHN_XINDEX move the section count into section
    // 0's sh_size and the name table index into its sh_link. Here that is 4 sections (null, .text,
    // wanted, names) and index 3.
    PatchElfHeader(image, [](Elf64_Ehdr& h) { h.e_shnum = 0; h.e_shstrndx = SHN_XINDEX; });
    PatchElfSectionHeader(image, 0, [](Elf64_Shdr& s) { s.sh_size = 4; s.sh_link = 3; });
    EXPECT_TRUE(FindElfSection(image, ".bvk_verinfo"));
}

// A description shown with any failure, and the change it makes to an image.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
};

// The largest offset or size, so that offset plus size wraps around 64 bits.
constexpr auto kHuge = std::numeric_limits<std::uint64_t>::max();

// Every one of these must give "no section" and read nothing outside the
// image (the sanitizer build checks the latter).
const Damage kDamages[] = {
    {"empty file", [](std::string& i) { i.clear(); }},
    {"shorter than a file header", [](std::string& i) { i.resize(63); }},
    {"cut before the section headers end", [](std::string& i) { i.resize(i.size() - 1); }},
    {"no ELF magic", [](std::string& i) { i[1] = 'X'; }},
    {"32-bit class", [](std::string& i) { i[EI_CLASS] = ELFCLASS32; }},
    {"big-endian data", [](std::string& i) { i[EI_DATA] = ELFDATA2MSB; }},
    {"no section table", [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shoff = 0; }); }},
    {"table beyond the end",
     [](std::string& i) { PatchElfHeader(i, [&](Elf64_Ehdr& h) { h.e_shoff = i.size() + 8; }); }},
    {"table offset near 2^64", [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shoff = kHuge - 8; }); }},
    {"entry size too small", [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shentsize = 16; }); }},
    {"entry size so large the table leaves the file",
     [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shentsize = 0xFFFF; }); }},
    {"section count too large", [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shnum = 0xFF00; }); }},
    {"extended count near 2^64",
     [](std::string& i) {
         PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shnum = 0; });
         // A count of 2^63 - 1 entries, whose byte size overflows when multiplied by the entry
         // size.
         PatchElfSectionHeader(i, 0, [](Elf64_Shdr& s) { s.sh_size = kHuge / 2; });
     }},
    {"name table index out of range",
     [](std::string& i) { PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shstrndx = 4; }); }},
    {"extended name table index out of range",
     [](std::string& i) {
         PatchElfHeader(i, [](Elf64_Ehdr& h) { h.e_shstrndx = SHN_XINDEX; });
         // An index far past the image's four sections.
         PatchElfSectionHeader(i, 0, [](Elf64_Shdr& s) { s.sh_link = 0xFFFFFFFF; });
     }},
    {"name table beyond the end",
     [](std::string& i) { PatchElfSectionHeader(i, 3, [&](Elf64_Shdr& s) { s.sh_offset = i.size(); }); }},
    {"name table size near 2^64",
     [](std::string& i) { PatchElfSectionHeader(i, 3, [](Elf64_Shdr& s) { s.sh_size = kHuge; }); }},
    {"name table without contents",
     [](std::string& i) { PatchElfSectionHeader(i, 3, [](Elf64_Shdr& s) { s.sh_type = SHT_NOBITS; }); }},
    {"name beyond the name table",
     [](std::string& i) { PatchElfSectionHeader(i, 2, [](Elf64_Shdr& s) { s.sh_name = 0x7FFFFFFF; }); }},
    {"section offset near 2^64",
     [](std::string& i) { PatchElfSectionHeader(i, 2, [](Elf64_Shdr& s) { s.sh_offset = kHuge; }); }},
    {"section larger than the file",
     [](std::string& i) { PatchElfSectionHeader(i, 2, [&](Elf64_Shdr& s) { s.sh_size = i.size(); }); }},
    {"section without contents",
     [](std::string& i) { PatchElfSectionHeader(i, 2, [](Elf64_Shdr& s) { s.sh_type = SHT_NOBITS; }); }},
};

// `image` as the file `name` in `folder`; returns its path.
std::string WriteFile(const testing_support::TempFolder& folder, const char* name, const std::string& image)
{
    const std::string path = folder / name;
    std::ofstream(path, std::ios::binary) << image;
    return path;
}

TEST(ElfSection, DamagedImagesGiveNoSection)
{
    testing_support::TempFolder folder;
    // Each damage is applied to a fresh copy of the image, so one damage never hides behind
    // another.
    for (const Damage& damage : kDamages) {
        std::string image = SampleImage();
        damage.apply(image);
        EXPECT_FALSE(FindElfSection(image, ".bvk_verinfo")) << damage.what;
        // The same file name is overwritten on every pass.
        EXPECT_FALSE(ReadElfSection(WriteFile(folder, "damaged", image), ".bvk_verinfo")) << damage.what;
    }
}

TEST(ElfSection, ReadsTheSectionFromAFile)
{
    testing_support::TempFolder folder;
    const std::string path = WriteFile(folder, "program", SampleImage());
    EXPECT_EQ(ReadElfSection(path, ".bvk_verinfo"), std::string("key\0value\0", 10));
    EXPECT_EQ(ReadElfSection(path, ".text"), std::string(40, '\x90'));
    EXPECT_FALSE(ReadElfSection(path, ".bvk"));
    // A missing file, a folder and a character device each give no section.
    for (const std::string& other : {folder / "missing", folder.Path(), std::string("/dev/zero")})
        EXPECT_FALSE(ReadElfSection(other, ".bvk_verinfo")) << other;
}

// The file header and section table at the start of a file far larger than
// any file the program reads whole (a hole, so it costs no disk): only
// what the search needs is read.
TEST(ElfSection, ReadsOnlyTheHeadersAndTheSectionOfALargeFile)
{
    testing_support::TempFolder folder;
    const std::string path = WriteFile(folder, "large", SampleImage());
    // Extends the file to four times kMaxFileBytes with a hole after the image; casting first
    // makes the product an off_t.
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(platform::kMaxFileBytes) * 4), 0);
    EXPECT_EQ(ReadElfSection(path, ".bvk_verinfo"), std::string("key\0value\0", 10));
}

TEST(ElfSection, UnterminatedLastNameIsNotMatched)
{
    // The name table ends in the middle of the wanted name.
    std::string image = SampleImage();
    // The size 1 + 6 + 5 = 12 covers the leading zero byte, ".text" with its terminator, and the
    // first five bytes of the wanted name with no terminator.
    PatchElfSectionHeader(image, 3, [](Elf64_Shdr& s) { s.sh_size = 1 + 6 + 5; });
    EXPECT_FALSE(FindElfSection(image, ".bvk_verinfo"));
    EXPECT_TRUE(FindElfSection(image, ".text"));
}

} // namespace
