// A damaged drawing with extreme widths, positions, angles and symbol
// coordinates opens, paints inside the device range and drags with snapping,
// quickly (run under the sanitizers to see no arithmetic overflows).

#include "DeviceRange.h"
#include "TempFolder.h"
#include "ViewFakes.h"

#include "catalog/Archive.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>

using namespace document_fixtures;
using namespace view_fakes;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ExtremeDrawingTest : public DocumentTest, protected ViewUnderTest {
protected:
    void SetUp() override
    {
        // A symbol whose line ends lie far out, and one with a point that
        // attracts the other's points.
        CLibraryObject& far = AddLibrary(101, 1000, 100, -1, "Rohr");
        symbol_fixtures::AddLine(far.m_Shapes, 0, 14816, 1e30f, -1e30f);
        symbol_fixtures::AddCircle(far.m_Shapes, 3e38f, 0, 3e38f);
        symbol_fixtures::AddPoint(far, 0, 1000, 50, 0);
        CLibraryObject& stretchy = AddLibrary(102, 500, 100, -1, "Bogen");
        stretchy.m_bVariableLength = 1;
        symbol_fixtures::AddPoint(stretchy, 1, 0, 50, 180);

        CBrenvikCADDoc source;
        const double values[] = {1e15, -1e15, 1e308, -1e308, kInf, -kInf, kNaN, 14816, 0};
        for (const double v : values) {
            CCadObject& a = Place(source, far, v, 100, v);
            a.m_dWidth = v;
            a.m_dInfoBoxOffsetX = v;
            a.m_bShowInfoBox = true;
            CCadObject& b = Place(source, stretchy, 1000, v, 1e300);
            b.m_dWidth = std::abs(v);
            DrawingBuilder::AppendText(source);
            source.Texts().back()->m_dX = v;
            source.Texts().back()->m_dHeight = v;
            source.Texts().back()->m_dAngle = v;
            source.Texts().back()->m_strText = "Text";
        }
        source.m_bShowDescriptions = true;
        ArchiveWriter archive;
        source.Serialize(archive);
        const std::vector<uint8_t> bytes = archive.TakeBytes();
        std::ofstream(m_folder / "extreme.bv2", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Show({800, 600});
    }

    // Paints and expects every primitive inside the device range.
    void PaintInsideTheDeviceRange()
    {
        platform::RecordingCanvas canvas;
        view.Paint(canvas);
        ASSERT_FALSE(canvas.Records().empty());
        for (const auto& record : canvas.Records())
            ASSERT_EQ(testing_support::OutOfDeviceRange(record), "") << static_cast<int>(record.op);
    }

    testing_support::TempFolder m_folder;
};

TEST_F(ExtremeDrawingTest, OpensPaintsAndDragsWithoutHanging)
{
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(doc.OnOpenDocument(m_folder / "extreme.bv2"));
    ASSERT_EQ(doc.Objects().size(), 18u);
    for (const double zoom : {1.0, 1e-300, 1e300}) {
        SCOPED_TRACE(zoom);
        doc.m_dZoom = zoom;
        PaintInsideTheDeviceRange();
    }
    doc.m_dZoom = 1.0;

    // Each object in turn dragged over the drawing: the ghost follows the
    // pointer and snaps where a point is in reach.
    for (const auto& object : doc.Objects()) {
        drag.bDragActive = true;
        drag.ptDragAnchor = {0, 0};
        drag.DragObjects = {object.get()};
        for (const platform::Point p : {platform::Point{10, 10}, {500, 300}, {-40000, 2000000000}}) {
            view.OnMouseMove(p);
            EXPECT_TRUE(std::isfinite(drag.dSnapAngle)) << p.x;
        }
        PaintInsideTheDeviceRange();
        view.EndDrag();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

} // namespace
