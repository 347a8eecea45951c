#pragma once
// Draws a drawing the way a planner does, through the drawing view's own
// rules: articles are dragged from the catalogue and dropped on the view,
// either free or near a free connection point, where they snap; a
// variable-length article gets the length typed into its length dialog;
// dimensions are clicked in dimension mode. The view runs without a window
// (zoom 1, a client area larger than any sample), so what is drawn here is
// what the program would draw from the same gestures.

#include "view/DocumentCommands.h"
#include "view/NullViewHost.h"
#include "view/ViewController.h"
#include "view/ViewUi.h"

#include <cstdint>
#include <optional>
#include <string>

class CBrenvikCADDoc;

class SampleDrawer final : private ViewUi, private NullViewHost {
public:
    // `doc` must be a new, empty drawing; the catalogue must be loaded.
    explicit SampleDrawer(CBrenvikCADDoc& doc);
    ~SampleDrawer() override;
    SampleDrawer(const SampleDrawer&) = delete;
    SampleDrawer& operator=(const SampleDrawer&) = delete;

    // Drops catalogue article `id` with the middle of its symbol at the
    // drawing point (x, y), unturned; `length` is typed into the length
    // dialog of a variable-length article (none: Cancel). Returns the new
    // piece number.
    int32_t Drop(int32_t id, double x, double y, std::optional<double> length = {});
    // Drops article `id` where its point `point` meets point `targetPoint`
    // of piece `target`, so that it snaps there (turned as the snap turns
    // it). Throws std::runtime_error when the two points are not connected
    // afterwards.
    int32_t Attach(int32_t id, int32_t point, int32_t target, int32_t targetPoint,
                   std::optional<double> length = {});
    // In dimension mode: clicks the connection entries at the points
    // `pointA` of piece `pieceA` and `pointB` of piece `pieceB`, moves to
    // the drawing point (x, y) and clicks there. Throws when no dimension
    // was made.
    void Dimension(int32_t pieceA, int32_t pointA, int32_t pieceB, int32_t pointB, double x, double y);

private:
    platform::Point ClientOf(double x, double y) const;
    std::pair<double, double> PointOf(int32_t piece, int32_t point) const;
    int32_t DropAt(int32_t id, platform::Point client, std::optional<double> length);
    void Click(platform::Point client);
    void Paint();

    // ViewUi: nothing is shown.
    void Invalidate() override {}
    void InvalidateRect(const platform::Rect&) override {}
    void UpdateScrollBars() override {}
    void StartTimer(int32_t, int32_t) override {}
    void StopTimer(int32_t) override {}
    void SetViewCursor(ViewCursor) override {}
    platform::Point PointerPosition() const override { return m_pointer; }
    // The length dialog answers the length asked for.
    std::optional<std::string> AskLength(double, double, double) override { return m_length; }

    CBrenvikCADDoc& m_doc;
    ViewController m_view;
    DocumentCommands m_commands;
    platform::Point m_pointer;
    std::optional<std::string> m_length;
};
