// Draws every symbol of a catalogue onto one sheet, with the program's own
// symbol code, so the symbols can be checked by eye:
//
//     catalogue_sheet_tool CATALOGUE.db OUTPUT.png
//
// One cell per library object (a variable-length one gets a second cell,
// "+", stretched by half its width) and per article with a symbol of its
// own, fitted to the cell. Each connection point is a red ring with a tick
// in the direction it faces (0 up, 90 right, clockwise) and its type code.
// Needs a display (run it under xvfb-run), as wx draws through GTK.

#include "catalog/CCadObject.h"
#include "catalog/CatalogueDatabase.h"

#include "platform/Angle.h"
#include "platform/NumberFormat.h"
#include "platform/wx/WxCanvas.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 240;
constexpr int kColumns = 8;
constexpr int kTitleHeight = 40;
constexpr int kLabelHeight = 34;  // two lines of text above the symbol
constexpr int kPadding = 16;

constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Color kGrey = platform::Rgb(200, 200, 200);
constexpr platform::Color kRed = platform::Rgb(220, 0, 0);

// One cell of the sheet: what to draw and how it is labelled.
struct Cell {
    std::string title;    // id and short name
    std::string subtitle; // order number and size
    CLibraryObject* library = nullptr;
    double width = 0;     // the placed object's width (library objects)
    const CCadObjectArticle* article = nullptr;
};

std::string ShortName(const StringMap& names, const std::string& fallback)
{
    const auto de = names.find("DE");
    return de != names.end() ? std::string(de->second) : fallback;
}

std::vector<Cell> CollectCells()
{
    std::vector<Cell> cells;
    for (const auto& library : g_LibraryObjects) {
        Cell cell;
        cell.library = library.get();
        cell.title = platform::FormatText("%d  ", library->m_nId) + ShortName(library->m_ShortNames, library->m_strShortName);
        cell.subtitle = library->m_strOrderNumber + platform::FormatText("   %g x %g", library->m_dWidth, library->m_dHeight);
        cell.width = library->m_dWidth;
        cells.push_back(cell);
        if (library->m_bVariableLength) {
            cell.title = platform::FormatText("%d+ stretched", library->m_nId);
            cell.width = library->m_dWidth * 1.5;
            cell.subtitle = platform::FormatText("width %g", cell.width);
            cells.push_back(cell);
        }
    }
    for (const auto& article : g_Articles) {
        if (article->m_Shapes.empty())
            continue;
        Cell cell;
        cell.article = article.get();
        cell.title = platform::FormatText("article %d%s", article->m_nId, article->m_nShowSymbol ? "" : " (hidden)");
        cell.subtitle = article->m_strOrderNumber +
                        platform::FormatText("   %g x %g", article->m_dSymbolWidth, article->m_dSymbolHeight);
        cells.push_back(cell);
    }
    return cells;
}

// A connection point at device position (x, y) facing `angle` degrees.
void MarkPoint(platform::Canvas& canvas, double x, double y, double angle, int32_t type)
{
    const int px = platform::SaturatingToInt(x), py = platform::SaturatingToInt(y);
    const double radians = platform::Radians(angle);
    canvas.SelectPen(platform::Pen{2, kRed});
    canvas.SelectBrush(platform::HollowBrush());
    canvas.Ellipse(platform::Rect{px - 4, py - 4, px + 5, py + 5});
    canvas.MoveTo(px, py);
    canvas.LineTo(platform::SaturatingToInt(x + 16 * std::sin(radians)),
                  platform::SaturatingToInt(y - 16 * std::cos(radians)));
    canvas.SetTextColor(kRed);
    canvas.TextOut(px + 6, py + 4, platform::FormatText("%d", type));
    canvas.SetTextColor(kBlack);
}

void DrawCell(platform::Canvas& canvas, const Cell& cell, int left, int top)
{
    canvas.FrameRect(platform::Rect{left, top, left + kCell, top + kCell}, platform::SolidBrush(kGrey));
    canvas.TextOut(left + 6, top + 4, cell.title);
    canvas.TextOut(left + 6, top + 18, cell.subtitle);

    const double width = cell.article ? cell.article->m_dSymbolWidth : cell.width;
    const double height = cell.article ? cell.article->m_dSymbolHeight : cell.library->m_dHeight;
    const double areaWidth = kCell - 2 * kPadding, areaHeight = kCell - kLabelHeight - 2 * kPadding;
    if (!(width > 0) || !(height > 0))
        return;
    const double scale = std::min(areaWidth / width, areaHeight / height);
    // Drawing units of the symbol's top-left corner, centred in the area.
    const double x = (left + kPadding + (areaWidth - width * scale) / 2) / scale;
    const double y = (top + kLabelHeight + kPadding + (areaHeight - height * scale) / 2) / scale;

    canvas.SelectPen(platform::Pen{1, kBlack});
    if (cell.article) {
        cell.article->Draw(canvas, scale, x, y, 0);
        const CCadObjectConnectionPoint& point = cell.article->m_ConnectionPoint;
        MarkPoint(canvas, (x + point.m_dX) * scale, (y + point.m_dY) * scale, point.m_dAngle, point.m_nType);
        return;
    }
    CCadObject object;
    object.m_pLibraryObject = cell.library;
    object.m_dX = x;
    object.m_dY = y;
    object.m_dWidth = cell.width;
    object.Draw(canvas, scale);
    for (const CCadObjectConnectionPoint& point : cell.library->m_ConnectionPoints) {
        double px = 0, py = 0;
        point.GetWorldPosition(px, py, object);
        MarkPoint(canvas, px * scale, py * scale, point.m_dAngle, point.m_nType);
    }
}

int DrawSheet(const std::string& database, const std::string& output)
{
    if (!LoadLibraryDatabaseFrom(database)) {
        std::fprintf(stderr, "cannot read the catalogue %s\n", database.c_str());
        return 1;
    }
    const std::vector<Cell> cells = CollectCells();
    const int rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
    wxBitmap bitmap(kColumns * kCell, kTitleHeight + std::max(rows, 1) * kCell, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        platform::WxCanvas canvas(dc);
        canvas.SetBkMode(platform::BkMode::Transparent);
        canvas.SelectFont(platform::PointFont(100, "Arial", canvas.LogPixelsY()));
        canvas.TextOut(8, 10,
                       platform::FormatText("Catalogue symbols: %zu library objects, %zu articles", g_LibraryObjects.size(),
                                            g_Articles.size()));
        canvas.SelectFont(platform::PointFont(75, "Arial", canvas.LogPixelsY()));
        for (std::size_t i = 0; i < cells.size(); ++i)
            DrawCell(canvas, cells[i], static_cast<int>(i % kColumns) * kCell,
                     kTitleHeight + static_cast<int>(i / kColumns) * kCell);
    }
    if (!bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(output), wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%zu symbols drawn into %s\n", cells.size(), output.c_str());
    return 0;
}

class SheetApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CATALOGUE.db OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::string database = argv[1], output = argv[2];
    wxApp::SetInstance(new SheetApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wx could not start (no display? run under xvfb-run)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    platform::ResetNumericLocale();
    wxImage::AddHandler(new wxPNGHandler);
    const int result = DrawSheet(database, output);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
