#pragma once
// The drawing sheet's content: the drawing at a whole-number scale inside a
// drawing area of the page, in device units. Free texts, info boxes (when
// the document shows them), objects, every piece number whatever the
// display switches say, accessory symbols at connections, and the
// dimensions whose ends both lie on connections, in that order.

#include "view/PrintLayout.h"

#include "platform/Rect.h"

#include <optional>
#include <string>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;
class CDimensionEntry;
class CTextObject;

namespace platform {
class Canvas;
}

namespace view {

class PrintDrawingSheet {
public:
    enum class Layers {
        All,
        // The drawing-area dialog's preview leaves out free texts and info
        // boxes.
        WithoutTextsAndInfoBoxes,
    };

    // The denominator N of the scale 1:N the sheet prints at in `area`
    // (device units; `unitsPerMm` of the page), or none when the drawing or
    // the area is empty or inverted. The printout and the drawing-area
    // dialog both ask this, so the dialog shows the scale that prints.
    static std::optional<int32_t> PrintedScale(const CBrenvikCADDoc& doc, const platform::Rect& area,
                                               double unitsPerMm);
    // Draws into the document's drawing area on the page; `unitsPerMm` is
    // the page's device units per millimetre. Returns the scale used, or none
    // when the drawing or the area is empty or inverted: then nothing is
    // drawn and the page keeps its frame only.
    static std::optional<DrawingScale> Draw(platform::Canvas& canvas, const CBrenvikCADDoc& doc,
                                            double unitsPerMm);
    // The same at 1:`denominator` into any area (a preview's, in its own
    // pixels, `unitsPerMm` of them to the page's millimetre).
    static std::optional<DrawingScale> Draw(platform::Canvas& canvas, const CBrenvikCADDoc& doc,
                                            const platform::Rect& area, double unitsPerMm, int32_t denominator,
                                            Layers layers);

private:
    PrintDrawingSheet(platform::Canvas& canvas, const CBrenvikCADDoc& doc, const DrawingScale& scale);

    void DrawTexts();
    void DrawInfoBoxes();
    void DrawObjects();
    void DrawNumbers();
    void DrawAccessories();
    void DrawDimensions();

    // A drawing point on the page, truncated to device units.
    platform::Point Printed(double x, double y) const;
    double PageX(double x) const;
    double PageY(double y) const;

    platform::Canvas& m_canvas;
    const CBrenvikCADDoc& m_doc;
    const DrawingScale m_scale;
    const std::string m_language;
};

} // namespace view
