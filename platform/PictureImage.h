#pragma once
// A decoded PNG picture: 8-bit RGBA rows, top row first. Decoding runs
// through libpng; any error (not a PNG, a damaged or truncated file, a
// JPEG saved under a ".png" name) gives an empty picture, never a crash.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PictureImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool IsEmpty() const { return rgba.empty(); }
};

PictureImage DecodePng(std::span<const uint8_t> bytes);
PictureImage DecodePngFile(const std::string& path);

} // namespace platform
