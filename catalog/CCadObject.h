#pragma once
// One article placed in the drawing: position, rotation, mirror flags,
// comment, info box, its own width and accessory lines, and the library
// object that describes it.
//
// Drawing coordinates have y down. The symbol occupies the box from (x, y) to
// (x + width, y + library height) and turns about the box's lower-left
// corner (x, y + height), clockwise on the screen for positive angles. A
// width of 0 means the library object's width, everywhere.

#include "catalog/Archive.h"
#include "catalog/CAdditionalObject.h"
#include "catalog/Quad.h"

#include "platform/Rect.h"

#include <cstdint>
#include <memory>
#include <string>

class CLibraryObject;

namespace platform {
class Canvas;
}

class CCadObject {
public:
    CCadObject() = default;
    CCadObject(const CCadObject&) = delete;
    CCadObject& operator=(const CCadObject&) = delete;

    // Copies the library object pointer (sharing a stored record), angle, position, width, mirror
    // flags and comment, and replaces the accessories by copies of the
    // other's. The info box and the article id stay this object's own.
    void CopyFrom(const CCadObject& other);

    // Stores version 6, loads versions 1 to 6 (older ones get the defaults
    // for what they lack). Loading links the object to the first catalogue
    // record with the stored id, or to none. Storing writes the library
    // object's id, or the article id when there is no library object.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Links the object to a catalogue record that a drawing file stored and
    // the user kept; the record lives while any object uses it (in the
    // drawing, its undo snapshots or the object clipboard).
    void LinkStoredRecord(std::shared_ptr<CLibraryObject> record);

    // The library object, or its mirrored copy when a mirror flag is set;
    // null without one.
    CLibraryObject* GetLibraryObject() const;
    // The width in use: the object's own, or the library width when that is
    // 0 (0 without a library object).
    double GetEffectiveWidth() const;
    // The effective width minus the library width: how far a variable-length
    // symbol is stretched (0 without a library object).
    double GetDynamicOffset() const;

    // The turned symbol box, turned further by `extraAngle` degrees when
    // given. Without a library object the outline is the object's position.
    Quad CreateRegion(const double* extraAngle = nullptr) const;
    // The box of that outline (see Quad::BoundingRect).
    platform::Rect GetBoundingRect(const double* extraAngle = nullptr) const;

    // Draws the symbol at zoom `scale`; `scroll` (drawing units) is
    // subtracted from the position when given.
    void Draw(platform::Canvas& canvas, double scale, const platform::Point* scroll = nullptr) const;

    double m_dAngle = 0;  // degrees
    double m_dX = 0;      // left edge of the symbol box
    double m_dY = 0;      // top edge of the symbol box
    int32_t m_bMirrorHorizontal = 0;
    int32_t m_bMirrorVertical = 0;
    std::string m_strComment;
    int32_t m_bShowInfoBox = 1;
    // Offset of the info box's centre from the object's centre.
    double m_dInfoBoxOffsetX = -200.0;
    double m_dInfoBoxOffsetY = -200.0;
    double m_dWidth = 0;  // 0: the library object's width
    AdditionalObjectList m_Accessories;
    // The library object id read from the record; the document relinks the
    // object to its own stored copy by it.
    int32_t m_nArticleId = 0;
    // A catalogue record (not owned) or m_pStoredRecord.
    CLibraryObject* m_pLibraryObject = nullptr;
    // The stored record the object is linked to; null for a catalogue record.
    std::shared_ptr<CLibraryObject> m_pStoredRecord;
};
