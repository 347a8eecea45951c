// The mirrored copies of a library object that mirrored placed objects draw
// and connect with.

#include "catalog/CLibraryObject.h"

namespace {

// Mirrors the copy's shapes about the middle of its line box and its points
// within its width and height, horizontally first.
void Mirror(CLibraryObject& copy, bool horizontal, bool vertical)
{
    double minX, minY, maxX, maxY;
    copy.GetShapeBounds(minX, minY, maxX, maxY);
    for (auto& shape : copy.m_Shapes) {
        switch (GetDxfType(shape)) {
        case kDxfLine:
            MirrorDxfLine(std::get<CDxfLine>(shape), minX, minY, maxX, maxY, horizontal, vertical);
            break;
        case kDxfArc:
            MirrorDxfArc(std::get<CDxfArc>(shape), minX, minY, maxX, maxY, horizontal, vertical);
            break;
        case kDxfCircle:
            MirrorDxfCircle(std::get<CDxfCircle>(shape), minX, minY, maxX, maxY, horizontal, vertical);
            break;
        case kDxfPolyline:
            MirrorDxfPolyline(std::get<CDxfPolyline>(shape), minX, minY, maxX, maxY, horizontal, vertical);
            break;
        }
    }
    for (CCadObjectConnectionPoint& point : copy.m_ConnectionPoints) {
        if (horizontal) {
            point.m_dX = copy.m_dWidth - point.m_dX;
            point.m_dAngle = 360.0 - point.m_dAngle;
        }
        if (vertical) {
            point.m_dY = copy.m_dHeight - point.m_dY;
            point.m_dAngle = 180.0 - point.m_dAngle;
        }
    }
}

} // namespace

CLibraryObject* CLibraryObject::GetMirroredCopy(bool horizontal, bool vertical)
{
    if (!horizontal && !vertical)
        return this;
    std::unique_ptr<CLibraryObject>& copy = m_MirroredCopies[horizontal && vertical ? 2 : horizontal ? 0 : 1];
    if (!copy) {
        copy = std::make_unique<CLibraryObject>();
        copy->CopyFrom(*this);
        Mirror(*copy, horizontal, vertical);
    }
    return copy.get();
}
