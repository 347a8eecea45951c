/*
 * Checks that PNG bytes and PNG files decode to straight RGBA pictures, and that unreadable input
 * decodes to an empty one. SmallPng builds one known 3 x 2 image with libpng's simplified writer.
 * The tests decode it and compare every byte, derive damaged copies from it, and write it to a
 * temporary file that is read, deleted and read again.
 */
#include "platform/PictureImage.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// A 3 x 2 RGBA PNG with known pixels, written by libpng.
std::vector<uint8_t> SmallPng()
{
    static const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                     10, 20, 30, 40, 0, 0, 0, 0,   255, 255, 255, 128};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, the call only stores in size the byte count it needs; the second call then
    // writes into a vector of that size.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr);
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
    // Trims the vector to the count the writing call leaves in size.
    bytes.resize(size);
    return bytes;
}

} // namespace

TEST(PictureImageTest, DecodesEveryPixelOfAPng)
{
    const platform::PictureImage image = platform::DecodePng(SmallPng());
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // The pixels with alpha 40 and 0 come back unchanged, so the decoder must not premultiply
    // colour by alpha.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                                10, 20, 30, 40, 0, 0, 0, 0,   255, 255, 255, 128}));
}

TEST(PictureImageTest, DamagedOrForeignBytesGiveNoPicture)
{
    const std::vector<uint8_t> png = SmallPng();
    std::vector<uint8_t> corrupted = png;
    corrupted[png.size() / 2] ^= 0xFF;  // breaks the data chunk's checksum
    // A valid header claiming 20,000 x 20,000 pixels (1.6 GB of RGBA).
    std::vector<uint8_t> hugeHeader = png;
    // Width sits at offset 16 and height at 20 as big-endian 32-bit values. The original 3 and 2
    // leave the top two bytes zero, so writing 0x4E, 0x20 into the low two gives 20,000.
    for (int field : {16, 20}) {
        hugeHeader[field + 2] = 0x4E;
        hugeHeader[field + 3] = 0x20;
    }
    // The IHDR checksum covers the 4 type bytes plus 13 data bytes from offset 12 and is stored
    // big-endian right after them, at 29. Rewriting it keeps the header valid, so only the claimed
    // size can make the decoder refuse it.
    const uLong crc = crc32(0, &hugeHeader[12], 17);  // chunk type and data of IHDR
    for (int i = 0; i < 4; ++i)
        hugeHeader[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"truncated in the data", {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 20)}},
        {"signature only", {png.begin(), png.begin() + 8}},
        {"corrupted", corrupted},
        {"huge header", hugeHeader},
        {"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01}},
        {"empty", {}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(platform::DecodePng(c.bytes).IsEmpty()) << c.name;
}

TEST(PictureImageTest, ReadsAFileAndMissingFileGivesNoPicture)
{
    const std::string path = testing::TempDir() + "/picture-" + std::to_string(::getpid()) + ".png";
    const std::vector<uint8_t> png = SmallPng();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    EXPECT_EQ(platform::DecodePngFile(path).width, 3);
    std::filesystem::remove(path);
    EXPECT_TRUE(platform::DecodePngFile(path).IsEmpty());
}
