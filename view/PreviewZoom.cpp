#include "PreviewZoom.h"

#include <algorithm>
#include <iterator>

namespace view {
namespace {

// Steps this close count as reached, so that a fitted zoom a hair below a
// step does not stop on it twice.
constexpr double kSameZoom = 1e-6;

} // namespace

double PreviewZoomIn(double zoom)
{
    for (const double step : kPreviewZoomSteps)
        if (step > zoom + kSameZoom)
            return step;
    return std::max(zoom, *std::prev(std::end(kPreviewZoomSteps)));
}

double PreviewZoomOut(double zoom, double wholePage)
{
    double result = wholePage;
    for (const double step : kPreviewZoomSteps)
        if (step < zoom - kSameZoom)
            result = std::max(result, step);
    return std::min(result, zoom);
}

} // namespace view
