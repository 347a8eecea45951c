#pragma once
// Typed graphic items. They come only from drawings that hold them: no
// command makes one, undo leaves them alone and the view's re-origin does
// not move them. The one kind is the text item (type 1), which is drawn as
// its grey frame only.

#include "catalog/Archive.h"

#include "platform/Rect.h"

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
}

class CGfxObject {
public:
    explicit CGfxObject(int32_t type) : m_nType(type) {}
    virtual ~CGfxObject() = default;
    CGfxObject(const CGfxObject&) = delete;
    CGfxObject& operator=(const CGfxObject&) = delete;

    // The record after the type DWORD the document writes before it.
    virtual void Serialize(ArchiveReader& archive) = 0;
    virtual void Serialize(ArchiveWriter& archive) const = 0;
    // Draws at `zoom`; `scroll` (drawing units) is subtracted first when
    // given.
    virtual void Draw(platform::Canvas& canvas, double zoom, const platform::Point* scroll) const = 0;

    const int32_t m_nType;
};

class CGfxTextObject final : public CGfxObject {
public:
    static constexpr int32_t kType = 1;

    CGfxTextObject() : CGfxObject(kType) {}

    // Record version 1; reading ignores the version value.
    void Serialize(ArchiveReader& archive) override;
    void Serialize(ArchiveWriter& archive) const override;
    // Frames FrameRectangle in RGB(192, 192, 192); the text is not drawn.
    void Draw(platform::Canvas& canvas, double zoom, const platform::Point* scroll) const override;

    // The device rectangle of the frame: the truncated corners, moved by
    // -scroll, each coordinate times zoom and truncated.
    platform::Rect FrameRectangle(double zoom, const platform::Point* scroll) const;

    std::string m_strText;
    double m_dX = 0;  // top-left corner
    double m_dY = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
};
