#pragma once
// The zoom steps of the print preview, as a share of the paper's real size
// on the screen (1 = real size). Zooming in from the whole-page view goes to
// the next step above it, zooming out to the next step below; the whole page
// is the smallest view.

namespace view {

inline constexpr double kPreviewZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0};

// The next step above `zoom`, or the largest step.
double PreviewZoomIn(double zoom);
// The next step below `zoom`, but not below `wholePage`.
double PreviewZoomOut(double zoom, double wholePage);

} // namespace view
