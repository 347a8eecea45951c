#include "PictureImage.h"

#include "FileBytes.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace platform {

namespace {

// A damaged header may claim any size; more than this is not a picture of
// an article and would only exhaust memory.
constexpr png_uint_32 kMaxPixels = 64u * 1024u * 1024u;

struct ReadSource {
    std::span<const uint8_t> bytes;
    std::size_t offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->offset)
        png_error(png, "truncated");  // longjmps to the decoder's handler
    std::copy_n(source->bytes.begin() + static_cast<std::ptrdiff_t>(source->offset), length, data);
    source->offset += length;
}

// libpng prints warnings to stderr by default; a damaged picture is a normal
// outcome here.
void IgnoreWarning(png_structp, png_const_charp) {}

// Kept apart from DecodePng so that no object with a destructor lives in the
// frame that setjmp saves.
bool Decode(png_structp png, png_infop info, ReadSource& source, PictureImage& image, std::vector<png_bytep>& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > kMaxPixels / height)
        return false;
    // Every colour type and depth to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(std::size_t{width} * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.rgba.data() + std::size_t{y} * width * 4;
    png_read_image(png, rows.data());
    return true;
}

} // namespace

PictureImage DecodePng(std::span<const uint8_t> bytes)
{
    PictureImage image;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return image;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (!png)
        return image;
    png_infop info = png_create_info_struct(png);
    ReadSource source{bytes};
    std::vector<png_bytep> rows;
    const bool decoded = info && Decode(png, info, source, image, rows);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!decoded)
        return PictureImage();
    return image;
}

PictureImage DecodePngFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return PictureImage();
    return DecodePng(bytes);
}

} // namespace platform
