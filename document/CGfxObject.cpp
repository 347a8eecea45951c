/*
 * Reads and writes the text item's record: a version, the text, and its corner and size. It draws
 * the item as a grey frame whose device rectangle FrameRectangle derives.
 */
#include "document/CGfxObject.h"

#include "platform/Canvas.h"
#include "platform/NumberFormat.h"

void CGfxTextObject::Serialize(ArchiveReader& archive)
{
    // The version value is read and discarded.
    archive.ReadI32();
    m_strText = archive.ReadString();
    m_dX = archive.ReadDouble();
    m_dY = archive.ReadDouble();
    m_dWidth = archive.ReadDouble();
    m_dHeight = archive.ReadDouble();
}

void CGfxTextObject::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(1);
    archive.WriteString(m_strText);
    archive.WriteDouble(m_dX);
    archive.WriteDouble(m_dY);
    archive.WriteDouble(m_dWidth);
    archive.WriteDouble(m_dHeight);
}

platform::Rect CGfxTextObject::FrameRectangle(double zoom, const platform::Point* scroll) const
{
    using platform::SaturatingToInt;
    // Sums in double, so no int overflows whatever a file holds.
    const double left = SaturatingToInt(m_dX);
    // Corner and size are each truncated before the sums. With x 10.7, width 5.9, zoom 2 and no
    // scroll, left is 10 and right is 15, giving device 20 and 30.
    const double top = SaturatingToInt(m_dY);
    const double right = left + SaturatingToInt(m_dWidth);
    const double bottom = top + SaturatingToInt(m_dHeight);
    // Without a scroll point, no offset is subtracted.
    const double dx = scroll ? scroll->x : 0;
    const double dy = scroll ? scroll->y : 0;
    return {SaturatingToInt((left - dx) * zoom), SaturatingToInt((top - dy) * zoom),
            SaturatingToInt((right - dx) * zoom), SaturatingToInt((bottom - dy) * zoom)};
}

void CGfxTextObject::Draw(platform::Canvas& canvas, double zoom, const platform::Point* scroll) const
{
    // Only the frame is drawn; m_strText is not rendered.
    canvas.FrameRect(FrameRectangle(zoom, scroll), platform::SolidBrush(platform::Rgb(192, 192, 192)));
}
