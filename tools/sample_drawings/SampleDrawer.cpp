/*
 * Plays a planner's gestures into a view without a window, so the document ends up as the
 * program's own editing rules make it. Drop and Attach run a catalogue drag (begin, move, release)
 * through the ViewController, and Attach then checks the document's connection list. Dimension
 * clicks points in the mode that DocumentCommands switches. m_pointer is the one pointer that the
 * view and the commands both read back, so each gesture sets it before it sends its mouse events.
 * m_length is the answer the length dialog gives during the release of a drop.
 */
#include "SampleDrawer.h"

#include "catalog/CCadObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "document/CBrenvikCADDoc.h"
#include "document/CConnectionEntry.h"
#include "platform/NumberFormat.h"
#include "platform/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Big enough for every sample at zoom 1, so nothing needs scrolling.
constexpr platform::Size kClientSize{40000, 40000};

} // namespace

// m_commands is handed m_view, so m_view must stay declared before it; both call back into this
// object as their ViewUi and host.
SampleDrawer::SampleDrawer(CBrenvikCADDoc& doc)
    : m_doc(doc), m_view(doc, *this, *this), m_commands(doc, m_view, *this, [this] { return m_pointer; })
{
    m_doc.m_dZoom = 1.0;
    m_view.SetClientSize(kClientSize);
}

SampleDrawer::~SampleDrawer() = default;

// Maps a drawing point through the view's current coordinates and rounds it to the nearest pixel,
// so 2999.6 gives 3000; values past the int range saturate.
platform::Point SampleDrawer::ClientOf(double x, double y) const
{
    const ViewCoords coords = m_view.Coords();
    return {platform::SaturatingToInt(std::lround(coords.ClientX(x))),
            platform::SaturatingToInt(std::lround(coords.ClientY(y)))};
}

// Pieces are numbered from 1 in the order of the document's objects, and points from 0; at()
// throws std::out_of_range when either is out of range.
std::pair<double, double> SampleDrawer::PointOf(int32_t piece, int32_t point) const
{
    const CCadObject& object = *m_doc.Objects().at(static_cast<size_t>(piece - 1));
    std::pair<double, double> position;
    object.GetLibraryObject()->m_ConnectionPoints.at(static_cast<size_t>(point)).GetWorldPosition(
        position.first, position.second, object);
    return position;
}

int32_t SampleDrawer::DropAt(int32_t id, platform::Point client, std::optional<double> length)
{
    CLibraryObject* library = FindLibraryObject(id);
    if (!library)
        throw std::runtime_error(platform::FormatText("the catalogue has no article %d", id));
    // This is set before the release, which is when the length dialog is asked; 1500.0 is typed as
    // "1500".
    m_length = length ? std::optional<std::string>(FormatDouble("%.0lf", *length)) : std::nullopt;
    // As when the article is dragged out of the catalogue list.
    m_view.BeginArticleDrag(library);
    m_pointer = client;
    m_view.OnMouseMove(client);
    m_view.OnLeftUp(client);
    // The new object is taken to be the last one, so the object count is its piece number.
    return static_cast<int32_t>(m_doc.Objects().size());
}

int32_t SampleDrawer::Drop(int32_t id, double x, double y, std::optional<double> length)
{
    return DropAt(id, ClientOf(x, y), length);
}

int32_t SampleDrawer::Attach(int32_t id, int32_t point, int32_t target, int32_t targetPoint,
                             std::optional<double> length)
{
    const CLibraryObject* library = FindLibraryObject(id);
    if (!library)
        throw std::runtime_error(platform::FormatText("the catalogue has no article %d", id));
    // The pointer where the unturned ghost, centred under it, has its point
    // on the target point: the snap does the rest.
    const auto [tx, ty] = PointOf(target, targetPoint);
    const CCadObjectConnectionPoint& dragged = library->m_ConnectionPoints.at(static_cast<size_t>(point));
    // The pointer is offset by the point's place in the unturned symbol and by half the symbol's
    // size. For a target at (5000, 3000), a point at (0, 20) and a 100 x 40 symbol, the pointer
    // goes to (5050, 3000).
    const int32_t piece = DropAt(
        id, ClientOf(tx - dragged.m_dX + library->m_dWidth / 2, ty - dragged.m_dY + library->m_dHeight / 2), length);
    const auto joins = [&](const CConnectionEntry& entry, int32_t a, int32_t pa, int32_t b, int32_t pb) {
        return entry.m_nFromObject == a && entry.m_nFromPoint == pa && entry.m_nToObject == b &&
               entry.m_nToPoint == pb;
    };
    // A connection may be recorded either way round, so both directions count.
    const bool joined = std::any_of(m_doc.Connections().begin(), m_doc.Connections().end(), [&](const auto& entry) {
        return joins(*entry, piece, point, target, targetPoint) || joins(*entry, target, targetPoint, piece, point);
    });
    if (!joined)
        throw std::runtime_error(platform::FormatText("article %d did not snap onto point %d of piece %d", id,
                                                      targetPoint, target));
    return piece;
}

void SampleDrawer::Click(platform::Point client)
{
    // The pointer is set first so that PointerPosition agrees with the events.
    m_pointer = client;
    m_view.OnMouseMove(client);
    m_view.OnLeftDown(client, false, false);
    m_view.OnLeftUp(client);
}

void SampleDrawer::Dimension(int32_t pieceA, int32_t pointA, int32_t pieceB, int32_t pointB, double x, double y)
{
    // The gesture must add exactly one dimension, or the method throws.
    const size_t before = m_doc.Dimensions().size();
    m_commands.OnModeBemassung();
    const auto [ax, ay] = PointOf(pieceA, pointA);
    const auto [bx, by] = PointOf(pieceB, pointB);
    Click(ClientOf(ax, ay));
    Click(ClientOf(bx, by));
    const platform::Point mouse = ClientOf(x, y);
    m_pointer = mouse;
    m_view.OnMouseMove(mouse);
    // The paint decides which preview the mouse shows; the click takes it.
    Paint();
    m_view.OnLeftDown(mouse, false, false);
    m_view.OnLeftUp(mouse);
    m_commands.OnModeBemassung();
    if (m_doc.Dimensions().size() != before + 1)
        throw std::runtime_error("no dimension was made");
}

void SampleDrawer::Paint()
{
    // The recording is thrown away: the paint runs only for what it leaves in the view.
    platform::RecordingCanvas canvas;
    m_view.Paint(canvas);
}
