#include "CLibraryListBox.h"

#include "panes/ArticleDragHost.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueFilter.h"
#include "panes/PreviewImage.h"
#include "platform/wx/PointerRouter.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxScaleBitmap.h"
#include "platform/wx/WxText.h"
#include "support/CurrentLanguage.h"
#include "support/ProgramOptions.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

namespace {

// Previews are drawn this large and then scaled down to the tile's picture.
constexpr int kPreviewSize = 200;
// The tile's text keeps this far from either side of the tile.
constexpr int kTextMargin = 2;

platform::Color ToColor(const wxColour& colour) { return platform::Rgb(colour.Red(), colour.Green(), colour.Blue()); }

// The picture of the symbol at `size`; invalid when it cannot be scaled.
wxBitmap RenderPreview(const CLibraryObject& object, wxSize size)
{
    wxBitmap square(kPreviewSize, kPreviewSize, 24);
    {
        wxMemoryDC dc(square);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        platform::WxCanvas canvas(dc);
        canvas.SelectPen({2, ToColor(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT))});
        object.DrawPreview(canvas, {0, 0, kPreviewSize, kPreviewSize});
    }
    if (size.x <= 0 || size.y <= 0)
        return wxBitmap();
    return ScaleBitmap(square, static_cast<uint16_t>(size.x), static_cast<uint16_t>(size.y));
}

// The tile's text as the user's options choose it.
wxString TileText(const CLibraryObject& object)
{
    EnsureOptionsLoaded();
    if (g_nPaletteText == 1)
        return ToWx(object.m_strOrderNumber);
    if (g_nPaletteText == 2)
        return ToWx(GetAltDescription(object.m_strOrderNumber));
    return ToWx(TextInLanguage(object.m_ShortNames, GetCurrentLanguage()));
}

// The drag cursor (resource 316), its hot spot at the arrow's tip; the
// standard arrow when the resource is missing.
wxCursor DragCursor()
{
    const wxBitmap bitmap = wxXmlResource::Get()->LoadBitmap("316");
    if (!bitmap.IsOk())
        return wxCursor(wxCURSOR_ARROW);
    wxImage image = bitmap.ConvertToImage();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
    return wxCursor(image);
}

} // namespace

CLibraryListBox::CLibraryListBox(wxWindow* parent, wxWindowID id, const wxRect& rect, ArticleDragHost& drag)
    : wxWindow(parent, id, rect.GetPosition(), rect.GetSize(),
               wxHSCROLL | wxALWAYS_SHOW_SB | wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      m_drag(drag),
      m_dragCursor(DragCursor())
{
    // GTK's overlay scroll bar shows only while the pointer moves near it:
    // tiles past the visible columns would go unnoticed.
    if (GTK_IS_SCROLLED_WINDOW(GetHandle()))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(GetHandle()), FALSE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CLibraryListBox::OnPaint, this);
    Bind(wxEVT_SIZE, &CLibraryListBox::OnSize, this);
    for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                                   wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                                   wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CLibraryListBox::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, &CLibraryListBox::OnMouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CLibraryListBox::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CLibraryListBox::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CLibraryListBox::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CLibraryListBox::OnCaptureLost, this);
    // A drag released over the list (also one that began in the view) is
    // cancelled.
    platform::PointerRouter::Register(this, {nullptr, [this](wxPoint) { m_drag.CancelDrag(); }});
    UpdateScrollBar();
}

CLibraryListBox::~CLibraryListBox()
{
    platform::PointerRouter::Unregister(this);
    if (HasCapture())
        ReleaseMouse();
}

void CLibraryListBox::SetItems(std::vector<CLibraryObject*> items)
{
    m_items = std::move(items);
    m_firstColumn = 0;
    m_tipItem = -1;
    UnsetToolTip();
    UpdateScrollBar();
    Refresh(false);
}

wxString CLibraryListBox::ItemText(size_t index) const
{
    const CLibraryObject& object = *m_items.at(index);
    // Each part converted alone: a caption may be "UTF8_" + UTF-8.
    return ToWx(object.m_strOrderNumber) + " - " + ToWx(TextInLanguage(object.m_Captions, GetCurrentLanguage()));
}

TileLayout CLibraryListBox::Layout() const
{
    const wxSize client = GetClientSize();
    return TileLayout(kTileSize, static_cast<int32_t>(m_items.size()), {client.x, client.y}, m_firstColumn);
}

void CLibraryListBox::UpdateScrollBar()
{
    const TileLayout layout = Layout();
    m_firstColumn = layout.FirstColumn();
    SetScrollbar(wxHORIZONTAL, m_firstColumn, layout.VisibleColumns(), layout.Columns());
}

void CLibraryListBox::ScrollTo(int firstColumn)
{
    const int before = m_firstColumn;
    m_firstColumn = firstColumn;
    UpdateScrollBar();
    if (m_firstColumn != before)
        Refresh(false);
}

void CLibraryListBox::OnSize(wxSizeEvent& event)
{
    UpdateScrollBar();
    event.Skip();
}

void CLibraryListBox::OnScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxHORIZONTAL)
        return;
    const int page = Layout().VisibleColumns();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_TOP)
        ScrollTo(0);
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        ScrollTo(Layout().MaxFirstColumn());
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        ScrollTo(m_firstColumn - 1);
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        ScrollTo(m_firstColumn + 1);
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        ScrollTo(m_firstColumn - page);
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        ScrollTo(m_firstColumn + page);
    else
        ScrollTo(event.GetPosition());
}

void CLibraryListBox::OnMouseWheel(wxMouseEvent& event)
{
    ScrollTo(m_firstColumn + (event.GetWheelRotation() < 0 ? 1 : -1));
}

void CLibraryListBox::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const TileLayout layout = Layout();
    for (int32_t index = layout.FirstVisibleTile(); index < layout.EndVisibleTile(); ++index) {
        CLibraryObject* object = m_items[static_cast<size_t>(index)];
        if (!object)
            continue;
        const platform::Rect r = layout.TileRect(index);
        DrawTile(dc, wxRect(r.left, r.top, r.Width(), r.Height()), *object);
    }
}

void CLibraryListBox::DrawTile(wxDC& dc, const wxRect& tile, CLibraryObject& object) const
{
    // A long text stays on its own tile.
    wxDCClipper clip(dc, tile);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // The frame starts below the text's middle, so the text sits on it.
    const wxRect frame(tile.x + 2, tile.y + 6, tile.width - 4, tile.height - 8);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(window));
    dc.DrawRectangle(frame);

    const wxString text = TileText(object);
    dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetTextBackground(window);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    // Too wide for the tile, the text shows its start (where names differ
    // least in meaning) and an ellipsis.
    const wxString shown =
        wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, tile.width - 2 * kTextMargin, wxELLIPSIZE_FLAGS_NONE);
    dc.DrawText(shown, tile.x + (tile.width - dc.GetTextExtent(shown).x) / 2, tile.y);

    const wxRect picture(tile.x + 4, tile.y + 12, tile.width - 8, tile.height - 16);
    PreviewImagePtr& preview = object.m_pPreview;
    if (!preview || preview->bitmap.GetSize() != picture.GetSize()) {
        wxBitmap bitmap = RenderPreview(object, picture.GetSize());
        // A symbol that cannot be scaled keeps its frame and text only.
        if (!bitmap.IsOk())
            return;
        preview = PreviewImagePtr(new PreviewImage{bitmap}, [](PreviewImage* p) { delete p; });
    }
    dc.DrawBitmap(preview->bitmap, picture.GetPosition());
}

void CLibraryListBox::OnLeftDown(wxMouseEvent& event)
{
    const int32_t index = Layout().TileAt({event.GetX(), event.GetY()});
    if (index < 0)
        return;
    CLibraryObject* object = m_items[static_cast<size_t>(index)];
    if (!object || !m_drag.BeginArticleDrag(*object))
        return;
    UnsetToolTip();
    m_tipItem = -1;
    CaptureMouse();
    wxSetCursor(m_dragCursor);
}

void CLibraryListBox::OnMotion(wxMouseEvent& event)
{
    if (HasCapture()) {
        if (m_drag.IsDragActive())
            platform::PointerRouter::RouteMove(ClientToScreen(event.GetPosition()));
        return;
    }
    UpdateToolTip(event.GetPosition());
}

void CLibraryListBox::OnLeftUp(wxMouseEvent& event)
{
    if (!HasCapture())
        return;
    // First: the drop may open modal dialogs (length, warning, properties).
    ReleaseDrag();
    if (m_drag.IsDragActive())
        platform::PointerRouter::RouteRelease(ClientToScreen(event.GetPosition()));
}

void CLibraryListBox::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Something else took the pointer mid-drag: nothing is dropped.
    wxSetCursor(wxNullCursor);
    m_drag.CancelDrag();
}

void CLibraryListBox::ReleaseDrag()
{
    if (HasCapture())
        ReleaseMouse();
    wxSetCursor(wxNullCursor);
}

void CLibraryListBox::UpdateToolTip(wxPoint client)
{
    const int32_t index = Layout().TileAt({client.x, client.y});
    if (index == m_tipItem)
        return;
    m_tipItem = index;
    if (index < 0)
        UnsetToolTip();
    else
        SetToolTip(ItemText(static_cast<size_t>(index)).Left(kMaxTipLength));
}
