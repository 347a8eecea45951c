#pragma once
// The magnet of a drag: which free connection points of the drawing attract
// which points of the dragged article or objects, and how the dragged items
// are moved and turned so that the nearest compatible pair meets, the
// dragged point facing its partner. Pure functions of the objects given;
// nothing here changes an object.

#include "view/DragState.h"

#include <memory>
#include <vector>

class CCadObject;
class CLibraryObject;

namespace snap {

// The reach of the magnet on the screen, pixels (strict).
inline constexpr double kReachPixels = 20.0;

// The outcome of one move's snap.
struct SnapResult {
    bool snapped = false;
    CCadMagnetHelper partner;  // the free point that attracts
    CCadMagnetHelper dragged;  // the dragged point that is attracted
    double angle = 0;          // degrees the dragged items turn
    double offsetX = 0;        // keeps the dragged point in place while its object turns
    double offsetY = 0;
    int32_t tx = 0;  // the snap translation, truncated toward zero
    int32_t ty = 0;
};

// The free connection points of `objects` (array order, then point order),
// leaving out the objects in `excluded`. Two points whose truncated
// positions lie within the half-open +-5 square of each other are joined:
// the earlier one is removed and the later one not added, so a third point
// at the same place is a candidate again.
std::vector<CCadMagnetHelper> Candidates(const std::vector<std::unique_ptr<CCadObject>>& objects,
                                         const std::vector<CCadObject*>& excluded);

// The points of a catalogue article whose top-left corner is at `q`:
// `article` must have L as its library object, angle 0.
std::vector<CCadMagnetHelper> ArticlePoints(const CCadObject& article, platform::Point q);
// The points of the dragged objects, in list order, at their world
// positions moved by `delta` drawing units.
std::vector<CCadMagnetHelper> ObjectPoints(const std::vector<CCadObject*>& objects, platform::Point delta);

// ((a0 + or - 180) - a1): the turn that makes a point at angle a1 face a
// partner at a0, both brought into 0..360 first. Not normalised again.
double SnapAngle(double partnerAngle, double draggedAngle);

// The best pair: the first strictly nearest pair that the partner's point
// accepts (CanConnect on the partner with the "DE" short names), snapped when
// its distance times `zoom` is below the reach.
SnapResult Snap(const std::vector<CCadMagnetHelper>& dragged, const std::vector<CCadMagnetHelper>& candidates,
                double zoom);

// The offsets that turn `object` by `angle` more degrees about the world
// position of the dragged point `pivot` (a point of pivot.object, which may
// be `object` itself): added to the object's position, with the angle added
// to its own, the dragged objects turn as one and keep their placement.
void GroupTurn(const CCadObject& object, const CCadMagnetHelper& pivot, double angle, double& offsetX,
               double& offsetY);

} // namespace snap
