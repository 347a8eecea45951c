/*
 * Draws one list cell. Most values are measured once and then drawn as a single line, centred
 * vertically, with an ellipsis when too wide. Code 30 draws a square check box instead, and
 * ccDrawValue forces right alignment for the codes that ccIsRightAlignedCode names.
 */
#include "support/ccDrawValue.h"

#include "support/ccTypedValue.h"

#include <algorithm>

void ccDrawTextCentered(platform::Canvas& canvas, platform::Rect rect, int alignment, const std::string& text)
{
    constexpr unsigned kLine = platform::DT_SINGLELINE | platform::DT_NOPREFIX;
    platform::Rect measured = rect;
    // DT_CALCRECT only measures the text into `measured`. Half the height left over then moves the
    // text down: a 20-pixel cell and 14-pixel text give an offset of 3.
    canvas.DrawText(text, measured, kLine | platform::DT_CALCRECT);
    rect.Offset(0, (rect.Height() - measured.Height()) / 2);
    unsigned horizontal = platform::DT_LEFT;
    if (alignment == kAlignRight)
        horizontal = platform::DT_RIGHT;
    else if (alignment == kAlignCentre)
        horizontal = platform::DT_CENTER;
    canvas.DrawText(text, rect, kLine | platform::DT_END_ELLIPSIS | horizontal);
}

namespace {

void DrawCheckBox(platform::Canvas& canvas, const platform::Rect& cell, bool ticked)
{
    const int32_t side = std::min(cell.Width(), cell.Height());
    // The box is the largest square that fits, centred in the cell, then shrunk by one pixel on
    // every side. A cell whose shorter side is under 3 pixels leaves an empty box, and nothing is
    // drawn.
    platform::Rect box{cell.left + (cell.Width() - side) / 2, cell.top + (cell.Height() - side) / 2, 0, 0};
    box.right = box.left + side;
    box.bottom = box.top + side;
    box.Inflate(-1, -1);
    if (box.IsEmpty())
        return;
    const platform::Color ink = canvas.State().textColor;
    const platform::Pen oldPen = canvas.SelectPen(platform::Pen{1, ink});
    // The hollow brush keeps the cell background inside the frame. The old pen and brush are put
    // back in reverse order once drawing ends.
    const platform::Brush oldBrush = canvas.SelectBrush(platform::HollowBrush());
    canvas.Rectangle(box);
    if (ticked) {
        canvas.MoveTo(box.left, box.top);
        canvas.LineTo(box.right, box.bottom);
        canvas.MoveTo(box.right - 1, box.top);
        canvas.LineTo(box.left - 1, box.bottom);
    }
    canvas.SelectBrush(oldBrush);
    canvas.SelectPen(oldPen);
}

} // namespace

void ccDrawValue(int code, int formatOption, const char* formatText, const ccVariant& value,
                 platform::Canvas& canvas, const platform::Rect& cell, int alignment)
{
    if (code == 30) {
        DrawCheckBox(canvas, cell, value.lVal == 1);
        return;
    }
    const std::string text = ccGetValueText(code, formatOption, formatText, value);
    // An empty display text draws nothing, not even a cleared cell.
    if (text.empty())
        return;
    ccDrawTextCentered(canvas, cell, ccIsRightAlignedCode(code) ? kAlignRight : alignment, text);
}
