#pragma once
// What the screen paint and the printed drawing sheet draw alike: where an
// object's middle is, free texts, piece-number discs, which dimensions are
// shown, the short name an info box carries, and the colours both use.

#include "platform/Canvas.h"
#include "platform/Rect.h"

#include <cstdint>
#include <string>

class CBrenvikCADDoc;
class CCadObject;
class CDimensionEntry;
class CLibraryObject;
class CTextObject;

// Free texts, info-box leaders and frames, accessory symbols.
inline constexpr platform::Color kDrawingDarkGrey = platform::Rgb(92, 92, 92);
inline constexpr platform::Color kInfoBoxFill = platform::Rgb(232, 232, 232);

struct ItemCentre {
    double x;
    double y;
};

// The middle of the object's symbol, turned with the object (drawing units).
ItemCentre ObjectCentre(const CCadObject& object);

// The library object's short name in `language`; empty without one.
std::string_view ShortName(const CLibraryObject* library, const std::string& language);

// The text in dark grey, centred on its baseline at `anchor`, its height
// scaled by `scale`; nothing when the scaled height truncates to 0 (a text
// too small to see is left out rather than shown at a default size).
void DrawFreeText(platform::Canvas& canvas, const CTextObject& text, platform::Point anchor, double scale);

// The number in a disc around `centre` with the selected font, pen and
// brush; the text background mode is the caller's.
void DrawPieceNumber(platform::Canvas& canvas, std::size_t number, platform::Point centre);

// A dimension is shown only while both its ends lie on connection entries.
bool EndsOnConnections(const CDimensionEntry& dimension, const CBrenvikCADDoc& doc);
