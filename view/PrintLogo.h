#pragma once
// The program's logo on printed pages and their previews: a 120 x 40
// picture copied pixel by pixel as filled squares, so it scales to any
// device resolution; white pixels are left out and the paper shows through.

#include "platform/Canvas.h"
#include "platform/PictureImage.h"

namespace view {

class PrintLogo {
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 40;

    // No picture: draws nothing.
    PrintLogo() = default;
    // Only the picture's top left 120 x 40 pixels are drawn.
    explicit PrintLogo(platform::PictureImage picture) : m_picture(std::move(picture)) {}

    // "PrintLogo.png" beside the program; draws nothing when it is missing
    // or damaged, as a printout without its logo is still a printout.
    static PrintLogo FromProgramFolder();

    // The logo in `room`, shrunk by a tenth of the room's height on every
    // side, then to the logo's 3:1 shape, centred. Drawn as a repeated
    // piece: a PDF holds the logo of every page once.
    void DrawInto(platform::Canvas& canvas, const platform::Rect& room) const;
    // Pixel (x, y) fills the square from (trunc(left + x * scale),
    // trunc(top + y * scale)) to (trunc(left + x * scale + scale) + 1,
    // trunc(top + y * scale + scale) + 1), so neighbours overlap and leave
    // no gaps; equal pixels one below the other are filled together.
    void Draw(platform::Canvas& canvas, platform::Point topLeft, double scale) const;

private:
    void DrawFitted(platform::Canvas& canvas, platform::Rect room) const;

    platform::PictureImage m_picture;
    // What the page backends kept of the logo: a cache, not the logo's state.
    mutable platform::RepeatedPiece m_piece;
};

} // namespace view
