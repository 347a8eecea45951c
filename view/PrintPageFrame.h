#pragma once
// The frame every printed page of a drawing gets around its content: the
// section title and page numbers in the title band, a hint line, the
// footer with the project data, file, dates and page count, the logo, the
// program version and, on the drawing sheet, the scale.

#include "platform/Canvas.h"
#include "view/PrintLayout.h"
#include "view/PrintLogo.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class CBrenvikCADDoc;

namespace platform {
class DocumentBase;
}

namespace view {

// What the frame shows that comes from the program rather than the drawing.
struct PrintFrameInputs {
    std::string version;                   // the program's version text
    std::chrono::year_month_day printDate; // today
    std::string fileName;                  // program text; empty for a drawing never saved

    // The file name of the document's path without its folder.
    static PrintFrameInputs ForDocument(const platform::DocumentBase& doc, std::string version,
                                        std::chrono::year_month_day printDate);
};

// "dd.mm.yyyy", whatever the locale.
std::string PrintDateText(std::chrono::year_month_day date);

// What differs from page to page.
struct PrintFramePage {
    std::string title;    // the section's title
    std::string pageText; // "k / n" within the section, or empty
    int32_t page = 0;     // of the whole printout
    int32_t lastPage = 0;
    std::optional<int32_t> scaleDenominator; // the drawing sheet's 1:N
};

class PrintPageFrame {
public:
    // `doc` and `logo` must outlive the frame.
    PrintPageFrame(const CBrenvikCADDoc& doc, PrintFrameInputs inputs, const PrintLogo& logo, PrintFonts fonts,
                   int32_t dotsPerInch);

    // Draws around a page laid out with `geometry`; the canvas's attributes
    // are left as they were.
    void Draw(platform::Canvas& canvas, const PageGeometry& geometry, const PrintFramePage& page) const;

private:
    void DrawTitleBand(platform::Canvas& canvas, const platform::Rect& band, const PrintFramePage& page) const;
    void DrawFooter(platform::Canvas& canvas, const platform::Rect& footer, const PrintFramePage& page) const;
    void DrawHint(platform::Canvas& canvas, const platform::Rect& line) const;

    const CBrenvikCADDoc& m_doc;
    PrintFrameInputs m_inputs;
    const PrintLogo& m_logo;
    PrintFonts m_fonts;
    platform::Font m_versionFont;
};

} // namespace view
