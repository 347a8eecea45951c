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
//
// Info boxes, descriptions, piece numbers and connection markers that the
// opaque boxes and discs painted after them cover completely are passed
// over the same way (CoverageMask): the picture stays the same, and a whole
// big drawing, whose boxes and discs pile up, paints at a fraction of the
// cost. Hidden info boxes are still recorded for hitting.

#include "view/CoverageMask.h"
#include "view/DrawingItems.h"
#include "view/PaintWorkspace.h"
#include "view/ViewCoords.h"

#include "platform/Rect.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;
class CLibraryObject;
struct ViewState;

namespace platform {
class Canvas;
}

class Renderer {
public:
    // Whether covered items are left out (the view's paints) or painted
    // (for comparing both pictures).
    enum class Covered { Skip, Paint };

    static platform::Point Paint(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords,
                                 platform::Canvas& canvas, platform::Size client, Covered covered = Covered::Skip);

private:
    // An info box's text and its measured box, at the origin.
    struct MeasuredText {
        std::string text;
        platform::Rect box;
    };
    using InfoBoxItem = PaintWorkspace::InfoBoxItem;
    using DescriptionItem = PaintWorkspace::DescriptionItem;
    using NumberItem = PaintWorkspace::NumberItem;
    using MarkerItem = PaintWorkspace::MarkerItem;

    Renderer(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords, platform::Canvas& canvas);

    platform::Point ViewCentre(platform::Size client) const;
    // Where the info boxes, descriptions, numbers and markers go, and what
    // each reaches and covers.
    void LayOutInfoBoxes();
    void LayOutDescriptions();
    void LayOutNumbers();
    void LayOutMarkers();
    // Marks the items of those layers that later ones cover.
    void HideCovered(platform::Size client);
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
    // The narrowest and widest digit and the cell in the selected font.
    struct DigitWidths {
        int32_t narrowest;
        int32_t widest;
        int32_t cell;
    };
    DigitWidths MeasureDigits();

    const CBrenvikCADDoc& m_doc;
    ViewState& m_state;
    const ViewCoords& m_coords;
    platform::Canvas& m_canvas;
    const platform::Point m_scroll;  // the scroll position in drawing units
    const std::string m_language;
    // Many objects share an info box text: each is built and measured once
    // a paint.
    std::map<std::pair<const CLibraryObject*, uint64_t>, MeasuredText> m_labels;
    // The view's PaintWorkspace, emptied for this paint.
    std::vector<ItemCentre>& m_centres;
    std::vector<InfoBoxItem>& m_infoBoxes;
    std::vector<DescriptionItem>& m_descriptions;
    std::vector<NumberItem>& m_numbers;
    std::vector<MarkerItem>& m_markers;
};
