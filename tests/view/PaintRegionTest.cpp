// A paint limited to an update region draws the same picture there: the
// shipped sample drawings painted with and without a region, compared
// primitive by primitive.

#include "ViewFakes.h"

#include "catalog/CatalogueDatabase.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace view_fakes;
using platform::Rect;
using platform::RecordingCanvas;

namespace {

const std::string kSamplesFolder = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/";

// Everything that decides how a primitive looks.
std::string Describe(const RecordingCanvas::Record& r)
{
    std::ostringstream text;
    text << static_cast<int>(r.op) << " c" << int{r.color.red} << "," << int{r.color.green} << "," << int{r.color.blue};
    for (const platform::Point& p : r.points)
        text << " " << p.x << "," << p.y;
    text << " r" << r.rect.left << "," << r.rect.top << "," << r.rect.right << "," << r.rect.bottom << " t'"
         << r.text.text << "'" << r.text.left << "," << r.text.top << " clip" << r.text.clipped << " pen"
         << r.state.pen.width << "," << int{r.state.pen.color.red} << int{r.state.pen.color.green}
         << int{r.state.pen.color.blue} << " brush" << static_cast<int>(r.state.brush.style)
         << int{r.state.brush.color.red} << int{r.state.brush.color.green} << int{r.state.brush.color.blue} << " font"
         << r.state.font.face << r.state.font.height << "," << r.state.font.escapement << " bk"
         << static_cast<int>(r.state.bkMode) << int{r.state.bkColor.red} << " text" << int{r.state.textColor.red}
         << int{r.state.textColor.green} << int{r.state.textColor.blue};
    return text.str();
}

// The pixels a primitive's geometry covers, with no allowance for pens or
// glyph overhangs.
Rect GeometryOf(const RecordingCanvas::Record& r)
{
    if (!r.points.empty() && r.op != RecordingCanvas::Op::Arc) {
        Rect box{r.points[0].x, r.points[0].y, r.points[0].x, r.points[0].y};
        for (const platform::Point& p : r.points)
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
        return box;
    }
    if (r.op == RecordingCanvas::Op::Text) {
        double left = r.text.left, top = r.text.top, right = left, bottom = top;
        for (const auto& c : r.text.Corners()) {
            left = std::min(left, c.x), top = std::min(top, c.y);
            right = std::max(right, c.x), bottom = std::max(bottom, c.y);
        }
        return {static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
                static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom))};
    }
    return r.rect;
}

// The rectangle the canvas tests against the update region before it hands
// the primitive to its backend: stroked shapes grown by half the pen and two
// pixels, texts by a cell height around their box (within their clip).
Rect CanvasReachOf(const RecordingCanvas::Record& r)
{
    using Op = RecordingCanvas::Op;
    Rect reach = GeometryOf(r);
    switch (r.op) {
    case Op::Line:
    case Op::Polyline:
    case Op::Polygon:
    case Op::Arc:
    case Op::Rectangle:
    case Op::Ellipse: {
        if (r.op == Op::Arc)
            reach = r.rect;
        const int32_t margin = r.state.pen.width / 2 + 2;
        reach.Inflate(margin, margin);
        break;
    }
    case Op::Text:
        reach.Inflate(r.text.metrics.height, r.text.metrics.height);
        if (r.text.clipped)
            reach = {std::max(reach.left, r.text.clip.left), std::max(reach.top, r.text.clip.top),
                     std::min(reach.right, r.text.clip.right), std::min(reach.bottom, r.text.clip.bottom)};
        break;
    default:
        break;
    }
    return reach;
}

bool Touch(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left <= a.right && a.top < b.bottom && b.top <= a.bottom;
}

class PaintRegionTest : public document_fixtures::DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
        Show(kClient);
    }

    std::vector<RecordingCanvas::Record> PaintWith(std::vector<Rect> region)
    {
        RecordingCanvas canvas;
        view.Paint(canvas, std::move(region));
        return canvas.Records();
    }

    static std::vector<std::string> Described(const std::vector<RecordingCanvas::Record>& records)
    {
        std::vector<std::string> described;
        for (const auto& record : records)
            described.push_back(Describe(record));
        return described;
    }

    // The boxes the info-box hit test would find, in order.
    std::vector<std::pair<const CCadObject*, Rect>> InfoBoxes()
    {
        std::vector<std::pair<const CCadObject*, Rect>> boxes;
        const InfoBoxTable& table = view.State().infoBoxes;
        for (int i = 0; i < table.GetSize(); ++i)
            boxes.emplace_back(table.GetAt(i)->m_pObject, table.GetAt(i)->m_Box);
        return boxes;
    }

    static constexpr platform::Size kClient{1200, 900};
};

TEST_F(PaintRegionTest, SamplesPaintTheSameWithAndWithoutARegion)
{
    for (const char* name : {"Wasserleitung.bv2", "Gas-Hausanschluss.bv2", "Abwasserkanal.bv2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.OnOpenDocument(kSamplesFolder + name));
        doc.m_bShowDescriptions = true;
        const std::vector<std::string> full = Described(PaintWith({}));
        ASSERT_GT(full.size(), 50u);
        const Rect everything{-platform::kDeviceLimit, -platform::kDeviceLimit, platform::kDeviceLimit,
                              platform::kDeviceLimit};
        EXPECT_EQ(Described(PaintWith({everything})), full);
        // The window alone leaves out what lies beyond it.
        EXPECT_LT(PaintWith({{0, 0, kClient.cx, kClient.cy}}).size(), full.size());

        // Tiles of the window, and two of them at once as a drag asks: what
        // they paint is the full paint less what lies wholly outside them.
        const std::vector<RecordingCanvas::Record> records = PaintWith({});
        for (int32_t x = 0; x < kClient.cx; x += 300) {
            for (int32_t y = 0; y < kClient.cy; y += 300) {
                const std::vector<Rect> region = {{x, y, x + 300, y + 300}, {y, x / 2, y + 40, x / 2 + 40}};
                const std::vector<std::string> part = Described(PaintWith(region));
                std::size_t at = 0;
                for (const auto& record : records) {
                    const bool needed = std::any_of(region.begin(), region.end(),
                                                    [&](const Rect& r) { return Touch(GeometryOf(record), r); });
                    if (at < part.size() && part[at] == Describe(record))
                        ++at;
                    else
                        EXPECT_FALSE(needed) << x << "," << y << " left out: " << Describe(record);
                }
                EXPECT_EQ(at, part.size()) << x << "," << y << ": painted what the full paint does not";
                EXPECT_LT(part.size(), full.size()) << x << "," << y;
            }
        }
    }
}

} // namespace

// Small update areas swept over the whole window, so that every symbol,
// info box, description, number and marker straddles some area's edges:
// each partial paint hands the backend exactly the primitives of the full
// paint that the canvas lets through there, with the same pens, brushes,
// fonts and colours, and leaves every info box where the full paint put it.
TEST_F(PaintRegionTest, PartialPaintsDrawExactlyWhatTheFullPaintDrawsThere)
{
    for (const char* name : {"Wasserleitung.bv2", "Gas-Hausanschluss.bv2", "Abwasserkanal.bv2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.OnOpenDocument(kSamplesFolder + name));
        doc.m_bShowDescriptions = true;
        doc.m_bShowNumbers = true;
        doc.m_bShowInfoBoxes = true;
        doc.m_bShowConnectionPoints = true;
        for (const auto& object : doc.Objects())
            object->m_bShowInfoBox = true;
        DrawingBuilder::Select(doc, *doc.Objects().front());
        const Rect middle = doc.Objects()[doc.Objects().size() / 2]->GetBoundingRect();
        for (const double zoom : {0.6, 0.25}) {
            // A piece in the middle of the drawing in the middle of the window.
            doc.SetCenterPoint({(middle.left + middle.right) / 2, (middle.top + middle.bottom) / 2});
            doc.SetZoom(zoom);
            const std::vector<RecordingCanvas::Record> full = PaintWith({});
            const auto boxes = InfoBoxes();
            ASSERT_FALSE(boxes.empty());
            for (int32_t x = -20; x < kClient.cx; x += 45) {
                for (int32_t y = -20; y < kClient.cy; y += 45) {
                    const std::vector<Rect> region = {{x, y, x + 50, y + 50}, {y, x / 2, y + 1, x / 2 + 30}};
                    std::vector<std::string> expected;
                    for (const auto& record : full) {
                        if (std::any_of(region.begin(), region.end(),
                                        [&](const Rect& r) { return Touch(CanvasReachOf(record), r); }))
                            expected.push_back(Describe(record));
                    }
                    const std::vector<std::string> part = Described(PaintWith(region));
                    const auto [left, right] = std::mismatch(part.begin(), part.end(), expected.begin(), expected.end());
                    ASSERT_TRUE(left == part.end() && right == expected.end())
                        << "zoom " << zoom << " area " << x << "," << y << ": painted '"
                        << (left == part.end() ? "nothing" : *left) << "' where the full paint has '"
                        << (right == expected.end() ? "nothing" : *right) << "'";
                    ASSERT_EQ(InfoBoxes(), boxes) << "zoom " << zoom << " area " << x << "," << y;
                }
            }
        }
    }
}
