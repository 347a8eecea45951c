#include "view/SnapEngine.h"

#include "catalog/CCadObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "platform/NumberFormat.h"
#include "platform/Angle.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

using platform::SaturatingToInt;

namespace snap {
namespace {

CCadMagnetHelper AtWorldPosition(const CCadObjectConnectionPoint* point, CCadObject* object)
{
    CCadMagnetHelper helper{point, object, 0, 0};
    point->GetWorldPosition(helper.x, helper.y, *object);
    return helper;
}

// The library object that holds the helper's point: the object's own, or
// its mirrored copy.
const CLibraryObject* LibraryOf(const CCadMagnetHelper& helper)
{
    return helper.object ? helper.object->GetLibraryObject() : nullptr;
}

// Two points join when the truncated position of one lies in the half-open
// +-kJoinReach square around the other's.
constexpr int32_t kJoinReach = 5;
constexpr int64_t kJoinSide = 2 * kJoinReach;

bool Coincide(const CCadMagnetHelper& a, int32_t x, int32_t y)
{
    // 64 bits: a point saturated at the int32_t edge has no room for the 5.
    const int64_t ax = SaturatingToInt(a.x);
    const int64_t ay = SaturatingToInt(a.y);
    return ax >= x - int64_t{kJoinReach} && ax < x + int64_t{kJoinReach} && ay >= y - int64_t{kJoinReach} &&
           ay < y + int64_t{kJoinReach};
}

// The cell of a truncated coordinate (rounded toward minus infinity).
int64_t CellOf(int64_t coordinate)
{
    return coordinate >= 0 ? coordinate / kJoinSide : -((-coordinate + kJoinSide - 1) / kJoinSide);
}

struct CellHash {
    std::size_t operator()(const std::pair<int64_t, int64_t>& cell) const
    {
        return std::hash<uint64_t>()(static_cast<uint64_t>(cell.first) * 0x9E3779B97F4A7C15ull +
                                     static_cast<uint64_t>(cell.second));
    }
};

} // namespace

std::vector<CCadMagnetHelper> Candidates(const std::vector<std::unique_ptr<CCadObject>>& objects,
                                         const std::vector<CCadObject*>& excluded)
{
    const std::unordered_set<const CCadObject*> left(excluded.begin(), excluded.end());
    // Every point that was a candidate once, in the order it became one;
    // joined ones are marked gone. The cells (kJoinSide wide) hold the
    // points that are not: a +-5 square touches at most four of them, so a
    // drawing's points are joined in about linear time.
    std::vector<CCadMagnetHelper> all;
    std::vector<bool> gone;
    std::unordered_map<std::pair<int64_t, int64_t>, std::vector<std::size_t>, CellHash> cells;
    // Sized once: growing the cells of a big drawing point by point rehashes
    // them again and again on the drag's first frame.
    std::size_t points = 0;
    for (const auto& object : objects) {
        if (const CLibraryObject* library = object->GetLibraryObject())
            points += library->m_ConnectionPoints.size();
    }
    all.reserve(points);
    gone.reserve(points);
    cells.reserve(points);
    for (const auto& object : objects) {
        if (left.contains(object.get()))
            continue;
        const CLibraryObject* library = object->GetLibraryObject();
        if (!library)
            continue;
        for (const CCadObjectConnectionPoint& point : library->m_ConnectionPoints) {
            const CCadMagnetHelper helper = AtWorldPosition(&point, object.get());
            const int32_t x = SaturatingToInt(helper.x);
            const int32_t y = SaturatingToInt(helper.y);
            // The earliest candidate still there that this point joins.
            std::vector<std::size_t>* joinedCell = nullptr;
            std::size_t joined = all.size();
            for (int64_t cx = CellOf(x - int64_t{kJoinReach}); cx <= CellOf(x + int64_t{kJoinReach} - 1); ++cx) {
                for (int64_t cy = CellOf(y - int64_t{kJoinReach}); cy <= CellOf(y + int64_t{kJoinReach} - 1); ++cy) {
                    const auto cell = cells.find({cx, cy});
                    if (cell == cells.end())
                        continue;
                    for (const std::size_t index : cell->second) {
                        if (index < joined && Coincide(all[index], x, y)) {
                            joined = index;
                            joinedCell = &cell->second;
                        }
                    }
                }
            }
            if (joinedCell) {
                gone[joined] = true;
                std::erase(*joinedCell, joined);
                continue;
            }
            cells[{CellOf(x), CellOf(y)}].push_back(all.size());
            all.push_back(helper);
            gone.push_back(false);
        }
    }
    std::vector<CCadMagnetHelper> candidates;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!gone[i])
            candidates.push_back(all[i]);
    }
    return candidates;
}

std::vector<CCadMagnetHelper> ArticlePoints(const CCadObject& article, platform::Point q)
{
    std::vector<CCadMagnetHelper> points;
    if (const CLibraryObject* library = article.m_pLibraryObject) {
        for (const CCadObjectConnectionPoint& point : library->m_ConnectionPoints)
            points.push_back({&point, const_cast<CCadObject*>(&article), q.x + point.m_dX, q.y + point.m_dY});
    }
    return points;
}

std::vector<CCadMagnetHelper> ObjectPoints(const std::vector<CCadObject*>& objects, platform::Point delta)
{
    std::vector<CCadMagnetHelper> points;
    for (CCadObject* object : objects) {
        const CLibraryObject* library = object->GetLibraryObject();
        if (!library)
            continue;
        for (const CCadObjectConnectionPoint& point : library->m_ConnectionPoints) {
            CCadMagnetHelper helper = AtWorldPosition(&point, object);
            helper.x += delta.x;
            helper.y += delta.y;
            points.push_back(helper);
        }
    }
    return points;
}

double SnapAngle(double partnerAngle, double draggedAngle)
{
    return FacingDirection(partnerAngle) - NormaliseAngle(draggedAngle);
}

SnapResult Snap(const std::vector<CCadMagnetHelper>& dragged, const std::vector<CCadMagnetHelper>& candidates,
                double zoom)
{
    double best = 4294967295.0;
    const CCadMagnetHelper* bestDragged = nullptr;
    const CCadMagnetHelper* bestPartner = nullptr;
    for (const CCadMagnetHelper& a : dragged) {
        for (const CCadMagnetHelper& b : candidates) {
            if (!b.point->CanConnect(*a.point, LibraryOf(b), LibraryOf(a)))
                continue;
            const double d = std::hypot(b.x - a.x, b.y - a.y);
            if (d < best) {
                best = d;
                bestDragged = &a;
                bestPartner = &b;
            }
        }
    }
    SnapResult result;
    if (!bestDragged || !(best * zoom < kReachPixels))
        return result;
    result.snapped = true;
    result.partner = *bestPartner;
    result.dragged = *bestDragged;
    result.tx = SaturatingToInt(bestPartner->x - bestDragged->x);
    result.ty = SaturatingToInt(bestPartner->y - bestDragged->y);
    const CCadObject& draggedObject = *bestDragged->object;
    result.angle = SnapAngle(bestPartner->object->m_dAngle + bestPartner->point->m_dAngle,
                             draggedObject.m_dAngle + bestDragged->point->m_dAngle);
    // An angle from a damaged drawing that folds to no direction turns
    // nothing, rather than carrying NaN into the dragged positions.
    if (!std::isfinite(result.angle))
        result.angle = 0;
    if (result.angle != 0)
        GroupTurn(draggedObject, result.dragged, result.angle, result.offsetX, result.offsetY);
    return result;
}

void GroupTurn(const CCadObject& object, const CCadMagnetHelper& pivot, double angle, double& offsetX,
               double& offsetY)
{
    // The object turns about its lower-left corner; the group turns about
    // the pivot's world position. The offsets carry the corner to where the
    // group turn puts it.
    double wx = 0;
    double wy = 0;
    pivot.point->GetWorldPosition(wx, wy, *pivot.object);
    const CLibraryObject* library = object.GetLibraryObject();
    const double cx = object.m_dX;
    const double cy = object.m_dY + (library ? library->m_dHeight : 0.0);
    const double a = platform::Radians(angle);
    const double dx = cx - wx;
    const double dy = cy - wy;
    // Clockwise on the screen (y down) for positive angles.
    offsetX = wx + dx * std::cos(a) - dy * std::sin(a) - cx;
    offsetY = wy + dx * std::sin(a) + dy * std::cos(a) - cy;
}

} // namespace snap
