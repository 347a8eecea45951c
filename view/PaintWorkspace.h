#pragma once
// The paint's working lists, kept by the view from one paint to the next.
// A paint lays out every item of the drawing, seen or not; on a big drawing
// these lists run to megabytes, and lists given back to the system and
// faulted in anew on each frame of a drag cost a tenth of the frame. Each
// paint empties them first; only their capacity carries over.
// Between paints the items still name what that paint measured (info box
// texts live only as long as the paint): nothing reads them before the next
// paint empties the lists.

#include "view/CoverageMask.h"
#include "view/DrawingItems.h"

#include "platform/Rect.h"

#include <string>
#include <string_view>
#include <vector>

class CCadObject;
class CConnectionEntry;

struct PaintWorkspace {
    struct InfoBoxItem : Footprint {
        CCadObject* object = nullptr;
        const std::string* text = nullptr;
        platform::Point start;  // the leader line, from the object
        platform::Point end;    // to the middle of the box
        platform::Rect box;
        platform::Rect textBox;
    };
    struct DescriptionItem : Footprint {
        std::string_view text;
        platform::Rect box;
    };
    struct NumberItem : Footprint {
        platform::Point centre;
    };
    struct MarkerItem : Footprint {
        CConnectionEntry* entry = nullptr;
        platform::Point centre;
    };

    void Clear()
    {
        centres.clear();
        infoBoxes.clear();
        descriptions.clear();
        numbers.clear();
        markers.clear();
    }

    std::vector<ItemCentre> centres;
    std::vector<InfoBoxItem> infoBoxes;
    std::vector<DescriptionItem> descriptions;
    std::vector<NumberItem> numbers;
    std::vector<MarkerItem> markers;
};
