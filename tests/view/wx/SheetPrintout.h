#pragma once
// A printout for the print machinery's tests: one sheet per given
// orientation, each with the word "Sheet<n>" whose top left corner is one
// inch right and below the printable area's corner, and a frame around the
// printable area. Its page count comes from the measurer, as a real
// printout's does: it lays out one sheet per orientation only when the
// measurer answers at the print resolution.

#include "view/PrintPages.h"

#include <string>
#include <vector>

namespace testing_support {

class SheetPrintout final : public view::PrintPages {
public:
    SheetPrintout(const view::PrintDevice& device, std::vector<bool> landscape)
        : m_device(device), m_landscape(std::move(landscape))
    {
    }

    int32_t Paginate(platform::Canvas& measurer) override
    {
        measurer.SelectFont(Font(measurer));
        m_wordWidth = measurer.GetTextExtent("Sheet1").cx;
        return measurer.LogPixelsY() == m_device.dotsPerInch && m_wordWidth > 0
                   ? static_cast<int32_t>(m_landscape.size())
                   : 1;
    }
    bool IsLandscape(int32_t page) const override
    {
        return page >= 1 && page <= static_cast<int32_t>(m_landscape.size()) && m_landscape[page - 1];
    }
    void DrawPage(platform::Canvas& canvas, int32_t page) override
    {
        const view::PageMetrics& m = m_device.Metrics(IsLandscape(page));
        canvas.SelectBrush(platform::HollowBrush());
        canvas.Rectangle({0, 0, m.horzRes, m.vertRes});
        canvas.SelectFont(Font(canvas));
        const int32_t inch = m_device.dotsPerInch;
        canvas.TextOut(inch, inch, "Sheet" + std::to_string(page));
        // Underlined as wide as the measurer found the word.
        canvas.MoveTo(inch, inch * 2);
        canvas.LineTo(inch + m_wordWidth, inch * 2);
    }

    int32_t WordWidth() const { return m_wordWidth; }

    // 24 pt Arial.
    static platform::Font Font(const platform::Canvas& canvas)
    {
        return platform::PointFont(240, "Arial", canvas.LogPixelsY());
    }

private:
    view::PrintDevice m_device;
    std::vector<bool> m_landscape;
    int32_t m_wordWidth = 0;
};

} // namespace testing_support
