#pragma once
// One drawable catalogue article: its 2-D symbol, connection points and
// accessories, order number and texts per language, product system, view
// kind, picture files, warning, media and, for variable-length articles, the
// allowed widths. Geometry in drawing units in the symbol's own coordinates.
//
// The catalogue holds these records; placed objects refer to them by id, and
// drawings store copies of the ones they use, compared byte for byte with the
// catalogue's on loading. So storing is deterministic: the language maps and
// the key set are written in ascending key order.

#include "catalog/Archive.h"
#include "catalog/CAdditionalObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CDxfObject.h"
#include "catalog/KeySet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The catalogue pane's picture of the symbol; defined by the GUI. The core
// only owns it through a deleter the GUI supplies with it.
struct PreviewImage;
using PreviewImagePtr = std::unique_ptr<PreviewImage, void (*)(PreviewImage*)>;

// Held by value: the points of a record sit in one array.
using ConnectionPointList = std::vector<CCadObjectConnectionPoint>;

namespace platform {
class Canvas;
struct Rect;
}

class CLibraryObject {
public:
    CLibraryObject() = default;
    CLibraryObject(const CLibraryObject&) = delete;
    CLibraryObject& operator=(const CLibraryObject&) = delete;

    // Stores version 13; loads versions 1 to 13, older ones getting the
    // defaults for what they lack. Loading replaces the shapes, points,
    // accessories and key set. A shape entry with a type code outside 0 to 3
    // consumes only its code.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Makes this record a deep copy of `other`; the preview is not copied
    // (this record keeps its own). Drops the mirrored copies made so far.
    void CopyFrom(const CLibraryObject& other);

    // Draws the symbol with the canvas's pen: the line box's lower-left
    // corner at device (scale * x, scale * y + scaled height), turned by
    // `angle` degrees clockwise on the screen about that corner; the width
    // and height scale the line box. A variable-length symbol moves the line
    // ends right of the box's middle by `extraWidth` drawing units. Circles
    // select the hollow brush (left selected). A symbol without lines or
    // with a line box of zero width or height draws nothing.
    void Draw(platform::Canvas& canvas, double scale, double x, double y, double angle, double extraWidth) const;
    // Draws the symbol unrotated, scaled to fit and centred in `target`.
    // With both `width` and `height`, the fit is for a symbol of that size
    // instead of the library object's own. Draws nothing when no fit exists.
    void DrawPreview(platform::Canvas& canvas, const platform::Rect& target, const double* width = nullptr,
                     const double* height = nullptr) const;

    // This record mirrored (shapes about the middle of the line box, points
    // within width and height); itself when neither flag is set. The copies
    // are made on first use and belong to this record, so a drawing's stored
    // records and the catalogue's never share one.
    CLibraryObject* GetMirroredCopy(bool horizontal, bool vertical);

    // The line box of the symbol (see ::GetShapeBounds).
    void GetShapeBounds(double& minX, double& minY, double& maxX, double& maxY) const
    {
        ::GetShapeBounds(m_Shapes, minX, minY, maxX, maxY);
    }

    // The short name for "DE", empty without one: the connection rule
    // compares German names whatever language the program shows.
    std::string_view GetGermanShortName() const;

    // A blank inserted at position 6 and then at position 3 (past the end
    // appends): "6482075113" gives "648 207 5113", "ab" gives "ab  ".
    static std::string FormatOrderNumber(std::string number);

    // The program folder + "Images2D" or "Images3D" (no trailing '/').
    static std::string GetImageFolder(bool image3D);
    // The picture file name; with the folder: the name resolved below the
    // image folder by platform::ResolveAssetPath ('\' as separator, letter
    // case matched to the files). Empty when the name is empty, and, with the
    // folder, when the name could leave the image folder: names also come
    // from drawings.
    std::string GetImagePath(bool image3D, bool withFolder) const;
    // Stores what follows the image folder's name and one separator when the
    // path contains the name (first occurrence, case-sensitive), else the
    // whole path.
    void SetImagePath(bool image3D, const std::string& path);

    DxfObjectList m_Shapes;
    ConnectionPointList m_ConnectionPoints;  // the index is the point number of connections
    AdditionalObjectList m_Accessories;
    double m_dWidth = 0;
    double m_dHeight = 0;
    int32_t m_nId = 0;
    int32_t m_nSystemId = 1;
    int32_t m_nViewKind = 3;  // 1 top view, 2 side view, 3 both
    std::string m_strShortName;  // single-language texts of records before version 4
    std::string m_strCaption;
    std::string m_strOrderNumber;
    std::string m_strImage2D;  // below "Images2D"
    std::string m_strImage3D;  // below "Images3D"
    std::string m_strWarning;
    StringMap m_ShortNames;  // by language code
    StringMap m_Captions;
    KeySet m_KeySet;
    int32_t m_nCategoryId = -1;
    PreviewImagePtr m_pPreview{nullptr, nullptr};  // never stored or copied
    // All three zero: suits every medium.
    int32_t m_bGas = 0;
    int32_t m_bWater = 0;
    int32_t m_bSewage = 0;
    int32_t m_bVariableLength = 0;
    double m_dMinWidth = 0;
    double m_dMaxWidth = 0;
    double m_dFixedPart = 0;  // the part of the width that is not the article's length

private:
    // Mirrored horizontally, vertically, both; made by GetMirroredCopy.
    std::array<std::unique_ptr<CLibraryObject>, 3> m_MirroredCopies;
};
