#pragma once
// Selects a pen, brush or font for the life of a scope and puts the
// previous one back, so a drawing step leaves the canvas as it found it.

#include "platform/Canvas.h"

namespace platform {

template <typename T, T (Canvas::*Select)(const T&)>
class CanvasScope {
public:
    CanvasScope(Canvas& canvas, const T& value) : m_canvas(canvas), m_old((canvas.*Select)(value)) {}
    ~CanvasScope() { (m_canvas.*Select)(m_old); }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    Canvas& m_canvas;
    T m_old;
};

using PenScope = CanvasScope<Pen, &Canvas::SelectPen>;
using BrushScope = CanvasScope<Brush, &Canvas::SelectBrush>;
using FontScope = CanvasScope<Font, &Canvas::SelectFont>;

} // namespace platform
