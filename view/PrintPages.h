#pragma once
// A printout seen as pages, whatever it prints: the print loop, the preview
// and the PDF export only ever ask these three questions, so the drawing's
// printout and the combination print run through the same print machinery.

#include "platform/Canvas.h"
#include "view/PrintLayout.h"

#include <cstdint>

namespace view {

// The paper as the print system reports it in both orientations, at one
// device resolution.
struct PrintDevice {
    PageMetrics portrait;
    PageMetrics landscape;
    int32_t dotsPerInch = 600;

    const PageMetrics& Metrics(bool landscapePage) const { return landscapePage ? landscape : portrait; }
};

class PrintPages {
public:
    virtual ~PrintPages() = default;

    // Lays every page out, measuring texts on `measurer` (a canvas at the
    // device's resolution); returns the page count, at least 1, since a
    // print job prints one page even when nothing is chosen.
    virtual int32_t Paginate(platform::Canvas& measurer) = 0;
    // The paper orientation of `page` (1-based), valid after Paginate.
    virtual bool IsLandscape(int32_t page) const = 0;
    // Draws `page` (1-based) in device units of its orientation, origin at
    // the printable area's top left corner; valid after Paginate.
    virtual void DrawPage(platform::Canvas& canvas, int32_t page) = 0;
};

} // namespace view
