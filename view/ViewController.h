#pragma once
// The rules of the drawing view as plain functions of its events: the
// document's update hints (re-origin, scroll sizes, zoom centring, the panes,
// repaints), scrolling, the start-up and drag-delay timers, the cursor, the
// presses (selection, bands, popups, the dimension mode), the drag's moves
// and its drop, the edit popup and the paint. Side effects go through ViewUi (the window) and
// ViewHost (the program), so every rule runs without a display.
//
// The controller listens to the document from construction to destruction.
// Before the document deletes or replaces items it ends any drag and forgets
// its dimension choices and info boxes; after a derivation it forgets the
// chosen connection entries.

#include "view/ScrollModel.h"
#include "view/ViewCoords.h"
#include "view/ViewState.h"

#include "document/DocumentItemsListener.h"
#include "platform/DocumentBase.h"
#include "platform/Canvas.h"
#include "platform/Rect.h"

#include <cstdint>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;
class CLibraryObject;
class CTextObject;
class ViewHost;
class ViewUi;

namespace platform {
class Canvas;
}

// The view's timers.
inline constexpr int32_t kDragDelayTimer = 100;   // a held press becomes a drag
inline constexpr int32_t kStartupTimer = 9999;    // the end of the start-up
inline constexpr int32_t kStartupMilliseconds = 1000;
inline constexpr int32_t kDragDelayMilliseconds = 250;

class ViewController final : public platform::DocumentListener, public DocumentItemsListener {
public:
    ViewController(CBrenvikCADDoc& doc, ViewUi& ui, ViewHost& host);
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    CBrenvikCADDoc& Document() { return m_doc; }
    ViewState& State() { return m_state; }
    const ScrollModel& Scroll() const { return m_scroll; }
    // Zoom and scroll positions as they stand.
    ViewCoords Coords() const;

    // Hints 0 and 3: panes (0 also the catalogue: the medium may have
    // changed), re-origin, scroll sizes and positions, repaint; 1 and 4:
    // the list panes, repaint; 2: scroll sizes, centre on the document's
    // centre point, repaint. Other hints change nothing.
    void OnUpdate(platform::DocumentListener* sender, int32_t hint) override;
    // After every New and Open: hint 0, the catalogue, the start-up timer
    // while the start picture shows, the update check, the caption bar.
    void OnInitialUpdate();
    // 100: the pending press becomes a drag. 9999 (once, while starting):
    // start picture off, the usage question, the project properties, the
    // start-up ends. Other ids are ignored.
    void OnTimer(int32_t id);

    // The window's client size changed.
    void SetClientSize(platform::Size client);
    // A scroll bar action or the wheel; repaints when a position changed.
    void OnScroll(ScrollAxis axis, ScrollAction action, int32_t thumb = 0);
    void OnMouseWheel(int32_t rotation, int32_t delta);
    // The pointer moved: the cursor follows the zoom-window mode; a pending
    // press becomes a drag beyond 10 units (pixels for an info box); the
    // dimension mode's line follows the pointer; an active drag moves its
    // ghost and snaps.
    void OnMouseMove(platform::Point client);
    // Ends a drag without a drop (ResetDragState; a pending press stops
    // its timer) and repaints its ghost's area: for the catalogue list and
    // every operation that deletes or replaces the dragged items.
    void EndDrag();
    // The catalogue list's press on a tile: any drag ends, and the drag of
    // `article` begins; its moves and its drop (or cancel) come through the
    // pointer as for every drag.
    void BeginArticleDrag(CLibraryObject* article);
    bool IsDragActive() const { return m_state.drag.bDragActive; }
    // The right button's release or the context-menu key: the edit popup.
    void OnContextMenu(platform::Point client);

    // Left press: the zoom-window or rectangle-to-clipboard band, the SHIFT
    // selection band, or a click: hit tests (connection entry, object, text,
    // info box; in dimension mode the choice of entries and the dimensions
    // come first), the selection (CTRL adds within one kind and drops the
    // others), a pending drag for a text, an object or an info box, then
    // hints 4 (from this view) and 1.
    void OnLeftDown(platform::Point client, bool shift, bool ctrl);
    // Left release: ends a band; ends a pending press; drops an active
    // drag (DropPlacement) and opens the properties of what it placed when
    // the user's options ask for them.
    void OnLeftUp(platform::Point client);
    // Right press: ends a band without a rectangle, selects the entry, text
    // or object hit, remembers the point and shows popup 1 (connections), 2
    // (texts) or 0 of the object menu.
    void OnRightDown(platform::Point client, bool ctrl);
    // Double click: the properties of what the press before selected.
    void OnLeftDblClk();
    // Esc: ends a band without a rectangle.
    void OnEscape();

    // Paints the client area: the drawing, then the drag's ghost and rubber
    // band. Rebuilds the info-box table and writes the document's centre
    // point and the dimension preview flags. `update`: the rectangles that
    // need painting (none: all); texts are measured once per text and zoom
    // across paints.
    void Paint(platform::Canvas& canvas, std::vector<platform::Rect> update = {});

    // DocumentItemsListener
    void OnItemsReplacing() override;
    void OnConnectionsReplaced() override;

private:
    enum class Band { None, Zoom, Select };
    // The first hit of each kind under a drawing point.
    struct Hits {
        CConnectionEntry* entry = nullptr;
        CCadObject* object = nullptr;
        CTextObject* text = nullptr;
    };

    void SetScrollSizes();
    void EndBand(bool drawn);
    void ZoomToBand(const platform::Rect& band);
    void SelectInBand(const platform::Rect& band);
    Hits HitAt(platform::Point p) const;
    void Select(const Hits& hits, bool ctrl);
    void Click(platform::Point client, bool ctrl);
    void ReOrigin();
    void CentreOnDocument();
    void UpdateCursor();
    void RunStartup();

    CBrenvikCADDoc& m_doc;
    ViewUi& m_ui;
    ViewHost& m_host;
    ScrollModel m_scroll;
    ViewState m_state;
    platform::TextMeasureCache m_measures;
    int32_t m_startupTimerId = 0;  // 0: not running
    Band m_band = Band::None;      // the band being drawn (DragState::rubberBand)
    bool m_bandCtrl = false;       // CTRL at the press of a SHIFT band
};
