/*
 * Loads and stores a placed article, derives its width, outline and bounding box, draws it, and
 * places its connection points in drawing coordinates. Geometry goes through GetLibraryObject, so
 * the mirror flags apply, while the width comes from the object or the unmirrored library record.
 * CreateRegion turns each corner about the lower-left pivot in polar form. GetWorldPosition does
 * the same for a connection point and subtracts the angle, because drawing y grows downward.
 */
#include "catalog/CCadObject.h"

#include "catalog/CatalogueDatabase.h"
#include "catalog/CLibraryObject.h"

#include "platform/NumberFormat.h"

#include <cmath>

namespace {

constexpr int32_t kCadObjectVersion = 6;

} // namespace

void CCadObject::CopyFrom(const CCadObject& other)
{
    if (this == &other)
        return;
    m_pLibraryObject = other.m_pLibraryObject;
    m_pStoredRecord = other.m_pStoredRecord;
    m_dAngle = other.m_dAngle;
    m_dX = other.m_dX;
    m_dY = other.m_dY;
    m_dWidth = other.m_dWidth;
    m_bMirrorHorizontal = other.m_bMirrorHorizontal;
    m_bMirrorVertical = other.m_bMirrorVertical;
    m_strComment = other.m_strComment;
    m_Accessories = other.m_Accessories;
}

void CCadObject::LinkStoredRecord(std::shared_ptr<CLibraryObject> record)
{
    // The raw pointer is taken before the move, which empties record.
    m_pLibraryObject = record.get();
    m_pStoredRecord = std::move(record);
}

void CCadObject::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    m_nArticleId = archive.ReadI32();
    m_dX = archive.ReadDouble();
    m_dY = archive.ReadDouble();
    m_dAngle = archive.ReadDouble();
    // Any earlier stored-record link is dropped, so a loaded object points only at a catalogue
    // record, or none, until it is relinked.
    m_pLibraryObject = FindLibraryObject(m_nArticleId);
    m_pStoredRecord.reset();

    // Cleared before the version test, so a version 1 record ends with no accessories.
    m_Accessories.clear();
    if (version >= 2)
        SerializeAdditionalObjects(archive, m_Accessories);
    m_bMirrorHorizontal = version >= 3 ? archive.ReadI32() : 0;
    m_bMirrorVertical = version >= 3 ? archive.ReadI32() : 0;
    m_strComment = version >= 4 ? archive.ReadString() : std::string();
    m_bShowInfoBox = version >= 5 ? archive.ReadI32() : 1;
    m_dInfoBoxOffsetX = version >= 5 ? archive.ReadDouble() : -200.0;
    m_dInfoBoxOffsetY = version >= 5 ? archive.ReadDouble() : -200.0;
    m_dWidth = version >= 6 ? archive.ReadDouble() : 0.0;
}

void CCadObject::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kCadObjectVersion);
    // The linked record's id wins, so a relinked object stores its library object's id rather than
    // the id it was loaded with.
    archive.WriteI32(m_pLibraryObject ? m_pLibraryObject->m_nId : m_nArticleId);
    archive.WriteDouble(m_dX);
    archive.WriteDouble(m_dY);
    archive.WriteDouble(m_dAngle);
    SerializeAdditionalObjects(archive, m_Accessories);
    archive.WriteI32(m_bMirrorHorizontal);
    archive.WriteI32(m_bMirrorVertical);
    archive.WriteString(m_strComment);
    archive.WriteI32(m_bShowInfoBox);
    archive.WriteDouble(m_dInfoBoxOffsetX);
    archive.WriteDouble(m_dInfoBoxOffsetY);
    archive.WriteDouble(m_dWidth);
}

CLibraryObject* CCadObject::GetLibraryObject() const
{
    if (!m_pLibraryObject)
        return nullptr;
    return m_pLibraryObject->GetMirroredCopy(m_bMirrorHorizontal != 0, m_bMirrorVertical != 0);
}

double CCadObject::GetEffectiveWidth() const
{
    // With an own width of 0 and a library width of 120 the result is 120. An own width of 150
    // gives 150 and a dynamic offset of 30.
    if (m_dWidth != 0)
        return m_dWidth;
    return m_pLibraryObject ? m_pLibraryObject->m_dWidth : 0.0;
}

double CCadObject::GetDynamicOffset() const
{
    return m_pLibraryObject ? GetEffectiveWidth() - m_pLibraryObject->m_dWidth : 0.0;
}

Quad CCadObject::CreateRegion(const double* extraAngle) const
{
    const CLibraryObject* library = GetLibraryObject();
    const double w = GetEffectiveWidth();
    const double h = library ? library->m_dHeight : 0.0;
    const auto trunc = [](double value) { return platform::SaturatingToInt(value); };

    // The corners run pivot (lower-left), upper-left, upper-right, lower-right. Each coordinate is
    // truncated to int with saturation.
    const platform::Point pivot{trunc(m_dX), trunc(m_dY + h)};
    Quad quad{{pivot, platform::Point{trunc(m_dX), trunc(m_dY)}, platform::Point{trunc(m_dX + w), trunc(m_dY)},
               platform::Point{trunc(m_dX + w), trunc(m_dY + h)}}};
    if (!library) {
        quad.corners.fill(platform::Point{trunc(m_dX), trunc(m_dY)});
        return quad;
    }
    const double turn = m_dAngle + (extraAngle ? *extraAngle : 0.0);
    // Corner 0 is the pivot and stays put. For x = y = 0, height 50 and a turn of 90, corner (0,
    // 0) lies 50 above the pivot (0, 50) at -90 degrees. It turns to 0 degrees and lands at (50,
    // 50).
    for (std::size_t i = 1; i < quad.corners.size(); ++i) {
        platform::Point& corner = quad.corners[i];
        // Differences of truncated ints, taken in double so none overflows.
        const double dx = static_cast<double>(corner.x) - pivot.x;
        const double dy = static_cast<double>(corner.y) - pivot.y;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = Radians(Degrees(std::atan2(dy, dx)) + turn);
        corner = {trunc(static_cast<double>(trunc(r * std::cos(a))) + pivot.x),
                  trunc(static_cast<double>(trunc(r * std::sin(a))) + pivot.y)};
    }
    return quad;
}

platform::Rect CCadObject::GetBoundingRect(const double* extraAngle) const
{
    return CreateRegion(extraAngle).BoundingRect();
}

void CCadObject::Draw(platform::Canvas& canvas, double scale, const platform::Point* scroll) const
{
    const CLibraryObject* library = GetLibraryObject();
    if (!library)
        return;
    const double x = scroll ? m_dX - scroll->x : m_dX;
    const double y = scroll ? m_dY - scroll->y : m_dY;
    library->Draw(canvas, scale, x, y, m_dAngle, GetDynamicOffset());
}

void CCadObjectConnectionPoint::GetWorldPosition(double& x, double& y, const CCadObject& object) const
{
    const CLibraryObject* library = object.GetLibraryObject();
    if (!library) {
        x = object.m_dX;
        y = object.m_dY;
        return;
    }
    // Only points in the right half of a variable-length symbol move with its stretch.
    const double d = library->m_bVariableLength && m_dX > library->m_dWidth / 2 ? object.GetDynamicOffset() : 0.0;
    const double dx = m_dX + d;
    // Height minus y measures upward from the pivot, and the angle is subtracted. With no turn,
    // the point lands at (object x + dx, object y + point y).
    const double dy = library->m_dHeight - m_dY;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = Radians(Degrees(std::atan2(dy, dx)) - object.m_dAngle);
    x = object.m_dX + r * std::cos(a);
    y = object.m_dY + (library->m_dHeight - r * std::sin(a));
}

double CCadObjectConnectionPoint::GetDynamicX(const CCadObject& object) const
{
    // This uses the unmirrored library record, unlike GetWorldPosition.
    const CLibraryObject* library = object.m_pLibraryObject;
    if (library && library->m_bVariableLength && m_dX > library->m_dWidth / 2)
        return m_dX + object.GetDynamicOffset();
    return m_dX;
}
