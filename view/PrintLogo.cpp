#include "view/PrintLogo.h"

#include "platform/DataFolders.h"
#include "platform/NumberFormat.h"

#include <algorithm>

namespace view {

PrintLogo PrintLogo::FromProgramFolder()
{
    return PrintLogo(platform::DecodePngFile(GetProgramFolder() + "PrintLogo.png"));
}

void PrintLogo::DrawInto(platform::Canvas& canvas, const platform::Rect& room) const
{
    canvas.DrawRepeated(m_piece, room, [this, &room](platform::Canvas& target) { DrawFitted(target, room); });
}

void PrintLogo::DrawFitted(platform::Canvas& canvas, platform::Rect room) const
{
    const int32_t margin = platform::SaturatingToInt(room.Height() / 10.0);
    room.Inflate(-margin, -margin);
    if (room.IsEmpty())
        return;
    const double byWidth = room.Width() / static_cast<double>(kWidth);
    const double scale = std::min(byWidth, room.Height() / static_cast<double>(kHeight));
    if (scale == byWidth) {
        const int32_t spare = platform::SaturatingToInt((room.Height() - kHeight * scale) * 0.5);
        room.Inflate(0, -spare);
    } else {
        const int32_t spare = platform::SaturatingToInt((room.Width() - kWidth * scale) * 0.5);
        room.Inflate(-spare, 0);
    }
    Draw(canvas, {room.left, room.top}, scale);
}

void PrintLogo::Draw(platform::Canvas& canvas, platform::Point topLeft, double scale) const
{
    const int width = std::min(kWidth, m_picture.width);
    const int height = std::min(kHeight, m_picture.height);
    // The far edge is one scale step past the near one plus a device unit,
    // so neighbouring squares overlap instead of leaving hairline gaps.
    const auto at = [scale](int32_t origin, int pixel, double extra) {
        return platform::SaturatingToInt(origin + pixel * scale + extra);
    };
    const auto pixel = [&](int x, int y) {
        return &m_picture.rgba[(static_cast<std::size_t>(y) * m_picture.width + x) * 4];
    };
    // A transparent pixel is paper, like a white one.
    const auto paper = [](const uint8_t* rgba) {
        return rgba[3] == 0 || (rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 255);
    };
    // Column by column, top down, so that where squares overlap the right
    // and the lower one wins. Equal pixels one below the other are one fill
    // covering their squares: on a printed page the logo's fills cost more
    // than the rest of its frame, and this halves them.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height;) {
            const uint8_t* rgba = pixel(x, y);
            int end = y + 1;
            if (!paper(rgba)) {
                while (end < height && std::equal(rgba, rgba + 3, pixel(x, end)) && !paper(pixel(x, end)))
                    ++end;
                const platform::Rect run{at(topLeft.x, x, 0), at(topLeft.y, y, 0), at(topLeft.x, x, scale) + 1,
                                         at(topLeft.y, end - 1, scale) + 1};
                canvas.FillRect(run, platform::SolidBrush(platform::Rgb(rgba[0], rgba[1], rgba[2])));
            }
            y = end;
        }
    }
}

} // namespace view
