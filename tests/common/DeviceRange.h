#pragma once
// Whether a recorded primitive stays inside the device range every backend
// accepts: its points, boxes, text boxes, pen width and font height.

#include "platform/RecordingCanvas.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace testing_support {

// Empty when the record is inside, else what is out.
inline std::string OutOfDeviceRange(const platform::RecordingCanvas::Record& record)
{
    using platform::kDeviceLimit;
    const auto inside = [](double v) { return std::abs(v) <= kDeviceLimit; };
    const auto rectInside = [&](const platform::Rect& r) {
        return inside(r.left) && inside(r.top) && inside(r.right) && inside(r.bottom);
    };
    for (const platform::Point& p : record.points)
        if (!inside(p.x) || !inside(p.y))
            return "point " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (!rectInside(record.rect) || !rectInside(record.text.clip))
        return "rectangle";
    const platform::TextRun& text = record.text;
    if (!inside(text.left) || !inside(text.top) || !inside(text.metrics.width) || !inside(text.metrics.height))
        return "text box";
    if (!inside(record.state.pen.width) || !inside(record.state.font.height) || !inside(record.state.position.x) ||
        !inside(record.state.position.y))
        return "pen, font or position";
    return {};
}

} // namespace testing_support
