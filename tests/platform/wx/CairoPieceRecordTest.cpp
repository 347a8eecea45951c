// A piece repeated on the pages of a PDF is written once and referred to
// from every page, and the pages print exactly as with the piece's calls
// drawn on each; raster pages take the calls themselves.

#include "platform/wx/CairoPageDc.h"
#include "platform/wx/WxCanvas.h"

#include "PdfPages.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <functional>
#include <string>

using namespace platform;

namespace {

constexpr int32_t kDotsPerInch = 600;

// Squares overlapping their neighbours by a unit as the print logo's do, in
// four colours, under a framed box and a one-unit diagonal.
void DrawPiece(Canvas& canvas, const Rect& box)
{
    const Color colours[] = {Rgb(200, 30, 30), Rgb(30, 160, 60), Rgb(20, 40, 180), Rgb(240, 200, 0)};
    for (int32_t x = 0; x < 12; ++x) {
        for (int32_t y = 0; y < 6; ++y) {
            const Rect square{box.left + x * 7, box.top + y * 7, box.left + x * 7 + 8, box.top + y * 7 + 8};
            canvas.FillRect(square, SolidBrush(colours[(x * 3 + y) % 4]));
        }
    }
    canvas.SelectPen(Pen{3, Rgb(120, 0, 120)});
    canvas.SelectBrush(HollowBrush());
    canvas.Rectangle(box);
    canvas.SelectPen(Pen{});
    canvas.MoveTo(box.left, box.bottom);
    canvas.LineTo(box.right, box.top);
}

// Pages of 300 x 200 points drawn in 600 dots to the inch as a print job
// draws them; `turn` turns a page before it is drawn.
void WritePdf(const std::string& path, int pages, const std::function<void(Canvas&, int page)>& drawPage,
              const std::function<void(cairo_t*, int page)>& turn = {})
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 300, 200);
    for (int page = 0; page < pages; ++page) {
        cairo_t* cr = cairo_create(surface);
        if (turn)
            turn(cr, page);
        {
            CairoPageDc dc(cr, 72, kDotsPerInch);
            WxCanvas canvas(dc.Dc(), WxCanvas::PageUnits{kDotsPerInch});
            drawPage(canvas, page);
        }
        cairo_show_page(cr);
        cairo_destroy(cr);
    }
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

// Page content around the piece that differs from page to page.
void DrawPageLines(Canvas& canvas, int page)
{
    canvas.SelectPen(Pen{2, Rgb(0, 0, 0)});
    canvas.MoveTo(50, 50 + page * 40);
    canvas.LineTo(2000, 1500 - page * 40);
}

} // namespace

TEST(CairoPieceRecord, APdfHoldsARepeatedPieceOnceAndItsPagesPrintAsWithTheCallsOnEach)
{
    testing_support::TempFolder folder;
    const Rect box{400, 300, 500, 360};
    constexpr int kPages = 3;
    RepeatedPiece piece;
    int recorded = 0;
    WritePdf(folder / "kept.pdf", kPages, [&](Canvas& canvas, int page) {
        DrawPageLines(canvas, page);
        canvas.DrawRepeated(piece, box, [&](Canvas& target) {
            ++recorded;
            DrawPiece(target, box);
        });
    });
    WritePdf(folder / "drawn.pdf", kPages, [&](Canvas& canvas, int page) {
        DrawPageLines(canvas, page);
        DrawPiece(canvas, box);
    });

    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(testing_support::PdfFormCount(folder / "kept.pdf"), 1);
    EXPECT_EQ(testing_support::PdfFormCount(folder / "drawn.pdf"), 0);
    for (const int dpi : {72, 150, 300}) {
        for (int page = 1; page <= kPages; ++page) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, page " << page);
            const std::string kept = testing_support::PdfPageRaster(folder / "kept.pdf", page, dpi, folder / "k");
            ASSERT_FALSE(kept.empty());
            EXPECT_TRUE(kept == testing_support::PdfPageRaster(folder / "drawn.pdf", page, dpi, folder / "d"));
        }
    }
}

TEST(CairoPieceRecord, APieceIsRecordedAgainInAnotherBoxOrOnATurnedPage)
{
    testing_support::TempFolder folder;
    const Rect first{400, 300, 500, 360}, second{900, 300, 1000, 360};
    // Page 4 is turned as a landscape page on upright paper is.
    const Rect boxes[] = {first, first, second, first, first, second};
    RepeatedPiece piece;
    int recorded = 0;
    WritePdf(
        folder / "pages.pdf", 6,
        [&](Canvas& canvas, int page) {
            canvas.DrawRepeated(piece, boxes[page], [&](Canvas& target) {
                ++recorded;
                DrawPiece(target, boxes[page]);
            });
        },
        [](cairo_t* cr, int page) {
            if (page >= 3) {
                cairo_translate(cr, 0, 200);
                cairo_rotate(cr, -1.5707963267948966);
            }
        });
    EXPECT_EQ(recorded, 4);
    EXPECT_EQ(testing_support::PdfFormCount(folder / "pages.pdf"), 4);
}

TEST(CairoPieceRecord, ARasterPageDrawsThePiecesCallsEachTime)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 200);
    cairo_t* cr = cairo_create(surface);
    RepeatedPiece piece;
    int drawn = 0;
    {
        CairoPageDc dc(cr, 72, kDotsPerInch);
        WxCanvas canvas(dc.Dc(), WxCanvas::PageUnits{kDotsPerInch});
        for (int i = 0; i < 2; ++i)
            canvas.DrawRepeated(piece, {0, 0, 100, 60}, [&](Canvas& target) {
                EXPECT_EQ(&target, &canvas);
                ++drawn;
            });
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_EQ(drawn, 2);
}
