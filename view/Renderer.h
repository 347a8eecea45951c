#pragma once
// One paint of the drawing view's client area, in this order (later steps
// paint over earlier ones): white background; free texts with their anchor
// discs; info boxes; placed objects; graphic items; descriptions; piece
// numbers; connection accessories; connection markers; dimensions; the
// dimension preview; then the drag's ghost and rubber band.
//
// The document is only read. Besides drawing, the paint refills the view's
// info-box table with every box of this paint, seen or not (only boxes of
// this paint can be hit), sets the dimension preview flags (both cleared
// first) and returns the drawing point in the middle of the window, which
// the caller keeps as the document's centre point.
//
// The canvas is expected fresh, with GDI's defaults (black pen, white brush,
// opaque white text background): free texts paint a white cell and
// descriptions a yellow one because of them.
//
// Under an update region, items wholly outside it are passed over before
// their symbols are turned or their texts laid out, leaving the canvas as
// drawing them would have.

#include "view/DrawingItems.h"
#include "view/ViewCoords.h"

#include "platform/Rect.h"

#include <string>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;
struct ViewState;

namespace platform {
class Canvas;
}

class Renderer {
public:
    static platform::Point Paint(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords, platform::Canvas& canvas,
                      platform::Size client);

private:
    Renderer(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords, platform::Canvas& canvas);

    platform::Point ViewCentre(platform::Size client) const;
    void PaintTexts();
    void PaintInfoBoxes();
    void PaintObjects();
    void PaintGraphicItems();
    void PaintDescriptions();
    void PaintNumbers();
    void PaintAccessories();
    void PaintMarkers();
    void PaintDimensions();
    void PaintDimensionPreview();
    void PaintDrag();

    std::string InfoBoxText(const CCadObject& object) const;
    void PaintAccessoriesOf(const CConnectionEntry& entry);
    // The radius of text anchors and connection markers, in pixels.
    int32_t MarkRadius() const;
    // The object centres (ObjectCentre) in array order, worked out once a
    // paint for the info boxes, descriptions and numbers.
    const std::vector<ItemCentre>& Centres();
    // The widest extent of one digit in the selected font.
    platform::Size WidestDigit();

    const CBrenvikCADDoc& m_doc;
    ViewState& m_state;
    const ViewCoords& m_coords;
    platform::Canvas& m_canvas;
    const platform::Point m_scroll;  // the scroll position in drawing units
    const std::string m_language;
    std::vector<ItemCentre> m_centres;
};
