/*
 * Holds the drawing's items in owning lists, together with the drawing settings, and ends each
 * change with one of a few closing sequences. RunEditCycle marks the document modified, sends the
 * geometry hint, rebuilds the connections, redraws and takes a snapshot. RunShortEditCycle skips
 * the rebuild and the redraw hint. EndDimensionChange only redraws and takes a snapshot. Undo
 * keeps snapshots of objects, texts, connections and dimensions. Before a snapshot or a deletion
 * replaces items, listeners are told, and pointers into the old items (the selections, the
 * selected dimension) are cleared. An object's piece number is its index + 1, so removing objects
 * renumbers the ones after them.
 */
#include "document/CBrenvikCADDoc.h"

#include "document/DocumentHints.h"
#include "document/DocumentItemsListener.h"
#include "document/FileErrorText.h"

#include "platform/Angle.h"
#include "platform/IUi.h"
#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"

#include <algorithm>

namespace {

// Drawing units added on every side of the extents; ReOrigin also moves the drawing's top-left
// corner to this distance from the origin.
constexpr int32_t kExtentsMargin = 2500;
// Client units left free on each side of the view when the zoom is fitted.
constexpr int32_t kFitBorder = 25;
// A text counts in the extents as a 20 x 20 square around its anchor.
constexpr int32_t kTextHalfBox = 10;

platform::Point TruncatedPoint(double x, double y)
{
    return {platform::SaturatingToInt(x), platform::SaturatingToInt(y)};
}

// The 2 x 2 box around a point, as dimensions count their third point.
platform::Rect BoxAround(platform::Point p, int32_t half)
{
    // Inflating by `half` on each side: half 1 gives the 2 x 2 box, half 10 a 20 x 20 box.
    platform::Rect box{p.x, p.y, p.x, p.y};
    box.Inflate(half, half);
    return box;
}

} // namespace

CBrenvikCADDoc::CBrenvikCADDoc()
{
    // Constructor and destructor both go through DeleteContents: default settings, empty undo
    // history, and listeners told before any items are destroyed.
    DeleteContents();
}

CBrenvikCADDoc::~CBrenvikCADDoc()
{
    DeleteContents();
}

void CBrenvikCADDoc::AddItemsListener(DocumentItemsListener* listener)
{
    // Null and already registered listeners are ignored, so each listener hears each notice once.
    if (listener && std::find(m_ItemsListeners.begin(), m_ItemsListeners.end(), listener) == m_ItemsListeners.end())
        m_ItemsListeners.push_back(listener);
}

void CBrenvikCADDoc::RemoveItemsListener(DocumentItemsListener* listener)
{
    // Removing a listener that is not registered does nothing.
    std::erase(m_ItemsListeners, listener);
}

void CBrenvikCADDoc::LetGoOfItems(bool graphicItems)
{
    // Graphic objects count only when they are about to go too; an undo restore leaves them in
    // place.
    const bool any = !m_Objects.empty() || !m_Texts.empty() || !m_Connections.empty() || !m_Dimensions.empty() ||
                     (graphicItems && !m_GfxObjects.empty());
    // Listeners are told only when there is something to let go of.
    if (any)
        NotifyItemsReplacing();
    // Cleared after the notice, so listeners still see the selection while they are told.
    ClearSelection();
    m_NewConnections.clear();
    m_pSelectedDimension = nullptr;
}

void CBrenvikCADDoc::DeleteItems()
{
    // Let go first: listeners are notified while the items still exist.
    LetGoOfItems(true);
    m_Objects.clear();
    m_Texts.clear();
    m_Connections.clear();
    m_Dimensions.clear();
    m_GfxObjects.clear();
}

void CBrenvikCADDoc::DeleteContents()
{
    DeleteItems();
    // Otherwise undo could bring back snapshots of the old drawing.
    m_Undo.Clear();

    // Resets only the DrawingSettings base part of the document to its defaults.
    static_cast<DrawingSettings&>(*this) = DrawingSettings{};
}

void CBrenvikCADDoc::TakePaneFlags()
{
    // Without a host both flags are false.
    m_bPartsPaneVisible = m_pHost && m_pHost->IsPaneVisible(Pane::Parts);
    m_bConnectionsPaneVisible = m_pHost && m_pHost->IsPaneVisible(Pane::Connections);
}

bool CBrenvikCADDoc::OnNewDocument()
{
    if (!DocumentBase::OnNewDocument())
        return false;
    SetTitle(DefaultTitle());
    // The date the properties dialog shows for a new drawing, so that an OK
    // that keeps it changes nothing.
    m_Date = OleDateToday();
    // The first snapshot: the new drawing's starting state, which undo returns to.
    PushUndoState();
    TakePaneFlags();
    // In the host's start phase the properties dialog is not opened from here.
    if (!m_pHost || !m_pHost->InStartPhase())
        OnEditProperties();
    m_bLoading = false;
    return true;
}

bool CBrenvikCADDoc::OnOpenDocument(const std::string& path)
{
    if (!DocumentBase::OnOpenDocument(path))
        return false;
    // Set while the views take the loaded geometry and the connections are rebuilt; cleared after
    // the first snapshot.
    m_bLoading = true;
    // Same order as RunEditCycle, but the modified flag is not set, since the file has just been
    // opened.
    UpdateAllViews(nullptr, kHintGeometry);
    RebuildConnections();
    UpdateAllViews(nullptr, kHintRedraw);
    // The zoom is fitted to the loaded drawing before the first snapshot.
    OnZoomFit();
    PushUndoState();
    TakePaneFlags();
    m_bLoading = false;
    return true;
}

bool CBrenvikCADDoc::SaveModified()
{
    // The don't-ask switch skips the question; SetModifiedFlag(true) clears it, so any later edit
    // asks again.
    if (m_bDoNotAskToSave || !IsModified())
        return true;
    const std::string question = InsertIntoText(ccGetLngText("LID_MSG_SAVE_CHANGES"), GetTitle());
    switch (platform::Ui().MessageBox(question, platform::UiButtons::YesNoCancel, platform::UiIcon::Question)) {
    case platform::UiAnswer::No: return true;
    case platform::UiAnswer::Yes:
        // Without a host nothing is saved and the document stays modified, so Yes then stops the
        // close like Cancel.
        if (m_pHost)
            m_pHost->FileSave();
        // A save that fails or is cancelled leaves the flag set, and closing stops.
        return !IsModified();
    // Cancel, and any answer other than Yes or No, keeps the document open.
    default: return false;
    }
}

void CBrenvikCADDoc::SetModifiedFlag(bool modified)
{
    // Only setting the flag clears the don't-ask switch; clearing the flag leaves the switch as it
    // is.
    if (modified)
        m_bDoNotAskToSave = false;
    DocumentBase::SetModifiedFlag(modified);
}

std::string CBrenvikCADDoc::DefaultTitle() const
{
    return ccGetLngText("LID_UNNAMED");
}

void CBrenvikCADDoc::ReportFileError(platform::DocumentFileError error, const std::string& path, int systemError)
{
    // The save text is the default: any error other than Open or Read gets it.
    const char* key = "LID_MSG_FILE_SAVE_FAILED";
    if (error == platform::DocumentFileError::Open)
        key = "LID_MSG_FILE_OPEN_FAILED";
    else if (error == platform::DocumentFileError::Read)
        key = "LID_MSG_FILE_READ_FAILED";
    std::vector<std::string> sentences = FileErrorSentences(ccGetLngText(key), path, systemError);
    // Only a failed save adds that the file on disk was left unchanged.
    if (error == platform::DocumentFileError::Save)
        sentences.push_back(ccGetLngText("LID_MSG_FILE_UNCHANGED"));
    platform::Ui().MessageBox(JoinSentences(sentences), platform::UiButtons::Ok, platform::UiIcon::Error);
}

bool CBrenvikCADDoc::ConfirmReplaceChangedFile(const std::string& path)
{
    const std::string question = JoinSentences(FileErrorSentences(ccGetLngText("LID_MSG_FILE_CHANGED_ON_DISK"), path, 0));
    // Only Yes replaces the file.
    return platform::Ui().MessageBox(question, platform::UiButtons::YesNo, platform::UiIcon::Warning) ==
           platform::UiAnswer::Yes;
}

// --- edit cycle and undo --------------------------------------------------------

void CBrenvikCADDoc::RunEditCycle()
{
    // Geometry hint before the rebuild, redraw after it, and the snapshot last, so undo returns to
    // the rebuilt connections.
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, kHintGeometry);
    RebuildConnections();
    UpdateAllViews(nullptr, kHintRedraw);
    PushUndoState();
}

void CBrenvikCADDoc::RunShortEditCycle()
{
    // Used for text and property changes: no connection rebuild and no separate redraw hint, but
    // still a modified flag and a snapshot.
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, kHintGeometry);
    PushUndoState();
}

void CBrenvikCADDoc::PushUndoState()
{
    // Graphic objects and the drawing settings are not part of the snapshot, so undo never changes
    // them.
    m_Undo.Push({m_Objects, m_Texts, m_Connections, m_Dimensions});
}

void CBrenvikCADDoc::RestoreUndoState()
{
    // Items equal to their state stay, but nothing may go on naming them:
    // the step replaces the drawing.
    LetGoOfItems(false);
    // Writes the snapshot at the current undo position back into the four lists.
    m_Undo.Restore({m_Objects, m_Texts, m_Connections, m_Dimensions});
    // The drawing on screen is no longer the one in the file (or was not
    // before): closing must ask, or the step is lost.
    SetModifiedFlag(true);
    // The entries get their numbers and positions; the accessory rules stay
    // out: the objects' accessories are as they were, also those the user
    // edited against the rules.
    DeriveConnections();
    // No snapshot is pushed: the restored state is already the current one in m_Undo.
    UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::OnEditUndo()
{
    // At either end of the history the command does nothing.
    if (!CanUndo())
        return;
    // The position moves first; RestoreUndoState then applies the state at the new position.
    m_Undo.StepBack();
    RestoreUndoState();
}

void CBrenvikCADDoc::OnEditRedo()
{
    if (!CanRedo())
        return;
    m_Undo.StepForward();
    RestoreUndoState();
}

void CBrenvikCADDoc::RecoverFromFailedStep()
{
    // Index -1 means no snapshot exists yet, so nothing is restored; the message shows either way.
    if (m_Undo.Index() >= 0)
        RestoreUndoState();
    platform::Ui().MessageBox(ccGetLngText("LID_MSG_OUT_OF_MEMORY"), platform::UiButtons::Ok,
                              platform::UiIcon::Warning);
}

// --- deleting -------------------------------------------------------------------------

void CBrenvikCADDoc::NotifyItemsReplacing()
{
    // Walks a copy, so a listener may add or remove listeners during its call.
    for (DocumentItemsListener* listener : std::vector<DocumentItemsListener*>(m_ItemsListeners))
        listener->OnItemsReplacing();
}

void CBrenvikCADDoc::DeleteSelection()
{
    // With nothing selected the edit cycle still runs, marking the document modified and pushing a
    // snapshot.
    if (!m_SelectedObjects.empty() || !m_SelectedTexts.empty()) {
        NotifyItemsReplacing();
        // Texts are removed when their pointer is in the selection set.
        std::erase_if(m_Texts, [this](const auto& text) { return m_SelectedTexts.count(text.get()) != 0; });
        m_SelectedTexts.clear();
        const auto selected = [this](const auto& object) { return m_SelectedObjects.count(object.get()) != 0; };
        const auto first = std::find_if(m_Objects.begin(), m_Objects.end(), selected);
        if (first != m_Objects.end()) {
            // Piece number = index + 1: every piece from the first deleted one
            // on is renumbered or gone.
            DropConnectionsFrom(static_cast<int32_t>(first - m_Objects.begin()) + 1);
            // Example: selecting the third and fifth of six objects gives DropConnectionsFrom(3),
            // and the fourth and sixth become pieces 3 and 4.
            m_Objects.erase(std::remove_if(first, m_Objects.end(), selected), m_Objects.end());
        }
        m_SelectedObjects.clear();
    }
    RunEditCycle();
}

CDimensionEntry& CBrenvikCADDoc::AddDimension(const CDimensionEntry& dimension)
{
    // The argument is copied into a new owned entry; the returned reference is to that copy.
    m_Dimensions.push_back(std::make_unique<CDimensionEntry>(dimension));
    // The new dimension becomes the selected one.
    m_pSelectedDimension = m_Dimensions.back().get();
    EndDimensionChange();
    return *m_pSelectedDimension;
}

bool CBrenvikCADDoc::DeleteSelectedDimension()
{
    const auto found = std::find_if(m_Dimensions.begin(), m_Dimensions.end(),
                                    [this](const auto& entry) { return entry.get() == m_pSelectedDimension; });
    // False when nothing is selected or the selected pointer is not among the dimensions; no
    // listener is told then.
    if (!m_pSelectedDimension || found == m_Dimensions.end())
        return false;
    NotifyItemsReplacing();
    m_Dimensions.erase(found);
    m_pSelectedDimension = nullptr;
    EndDimensionChange();
    return true;
}

void CBrenvikCADDoc::EndDimensionChange()
{
    // Dimensions are saved in the file but connect nothing.
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, kHintRedraw);
    PushUndoState();
}

// --- selection ------------------------------------------------------------------------

void CBrenvikCADDoc::ClearSelectionExcept(SelectionKind kept)
{
    // Kinds other than `kept` are emptied, and None empties all three; the selected dimension is
    // kept apart and untouched.
    if (kept != SelectionKind::Objects)
        m_SelectedObjects.clear();
    if (kept != SelectionKind::Texts)
        m_SelectedTexts.clear();
    if (kept != SelectionKind::Connections)
        m_SelectedConnections.clear();
}

void CBrenvikCADDoc::ClearSelection() { ClearSelectionExcept(SelectionKind::None); }

void CBrenvikCADDoc::SelectObject(CCadObject& object, bool add)
{
    // Without add the object alone is selected; with add it joins the selected objects, but
    // selected texts and connections are dropped.
    ClearSelectionExcept(add ? SelectionKind::Objects : SelectionKind::None);
    m_SelectedObjects.insert(&object);
}

void CBrenvikCADDoc::SelectText(CTextObject& text, bool add)
{
    ClearSelectionExcept(add ? SelectionKind::Texts : SelectionKind::None);
    m_SelectedTexts.insert(&text);
}

void CBrenvikCADDoc::SelectConnection(CConnectionEntry& entry, bool add)
{
    ClearSelectionExcept(add ? SelectionKind::Connections : SelectionKind::None);
    m_SelectedConnections.insert(&entry);
}

void CBrenvikCADDoc::SelectListed(const std::vector<CCadObject*>& objects,
                                  const std::vector<CConnectionEntry*>& connections)
{
    // Replaces the object and connection selections outright; selected texts stay as they were.
    m_SelectedObjects = {objects.begin(), objects.end()};
    m_SelectedConnections = {connections.begin(), connections.end()};
}

void CBrenvikCADDoc::SelectDimension(CDimensionEntry* dimension) { m_pSelectedDimension = dimension; }

void CBrenvikCADDoc::SelectionChanged(platform::DocumentListener* sender)
{
    UpdateAllViews(sender, kHintSelection);
    UpdateAllViews(nullptr, kHintRedraw);
}

// Only the selection hint: unlike SelectionChanged, no redraw follows.
void CBrenvikCADDoc::ListSelectionChanged() { UpdateAllViews(nullptr, kHintSelection); }

// --- changing items -------------------------------------------------------------------

CCadObject& CBrenvikCADDoc::AddObject(std::unique_ptr<CCadObject> object)
{
    // The reference is taken before the move, because `object` is empty afterwards.
    CCadObject& added = *object;
    m_Objects.push_back(std::move(object));
    RunEditCycle();
    return added;
}

namespace {

void ApplyMove(CCadObject& object, const CBrenvikCADDoc::ObjectMove& move)
{
    // The angle is added as it is; TurnSelection, unlike this, normalises.
    object.m_dAngle += move.dAngle;
    object.m_dX += move.dx;
    object.m_dY += move.dy;
}

} // namespace

void CBrenvikCADDoc::MoveObjects(const std::vector<ObjectMove>& moves)
{
    for (const ObjectMove& move : moves)
        ApplyMove(*move.object, move);
    // One edit cycle, and so one undo step, for all the moves.
    RunEditCycle();
}

void CBrenvikCADDoc::AddMovedCopies(const std::vector<ObjectMove>& moves)
{
    for (const ObjectMove& move : moves) {
        auto copy = std::make_unique<CCadObject>();
        copy->CopyFrom(*move.object);
        ApplyMove(*copy, move);
        // Copies go to the end of the list, so existing pieces keep their numbers.
        m_Objects.push_back(std::move(copy));
    }
    RunEditCycle();
}

void CBrenvikCADDoc::TurnSelection(double step)
{
    // Collected first: the edit cycle's snapshot must not disturb the walk.
    std::vector<CCadObject*> objects;
    for (const auto& object : m_Objects)
        if (m_SelectedObjects.count(object.get()) != 0)
            objects.push_back(object.get());
    std::vector<CTextObject*> texts;
    for (const auto& text : m_Texts)
        if (m_SelectedTexts.count(text.get()) != 0)
            texts.push_back(text.get());
    // One edit cycle per item: turning two objects and one text pushes three snapshots.
    for (CCadObject* object : objects) {
        object->m_dAngle = NormaliseAngle(object->m_dAngle + step);
        RunEditCycle();
    }
    for (CTextObject* text : texts) {
        text->m_dAngle = NormaliseAngle(text->m_dAngle + step);
        RunEditCycle();
    }
}

void CBrenvikCADDoc::MirrorObject(CCadObject& object, MirrorAxis axis)
{
    int32_t& flag = axis == MirrorAxis::Horizontal ? object.m_bMirrorHorizontal : object.m_bMirrorVertical;
    // The flags are ints: 0 becomes 1, and any other value becomes 0.
    flag = flag == 0 ? 1 : 0;
    RunEditCycle();
}

CTextObject& CBrenvikCADDoc::AddText(std::unique_ptr<CTextObject> text)
{
    m_Texts.push_back(std::move(text));
    // No edit cycle: adding a text only redraws, without the modified flag or a snapshot.
    UpdateAllViews(nullptr, kHintRedraw);
    return *m_Texts.back();
}

void CBrenvikCADDoc::ShowSelectedInfoBoxes(bool show)
{
    const int32_t value = show ? 1 : 0;
    // The flags are per object; only a real change redraws, and none of it marks the document
    // modified or reaches undo.
    bool changed = false;
    for (CCadObject* object : m_SelectedObjects) {
        if (object->m_bShowInfoBox != value) {
            object->m_bShowInfoBox = value;
            changed = true;
        }
    }
    if (changed)
        UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::MoveTexts(const std::vector<CTextObject*>& texts, double dx, double dy)
{
    for (CTextObject* text : texts) {
        text->m_dX += dx;
        text->m_dY += dy;
    }
    RunEditCycle();
}

void CBrenvikCADDoc::MoveInfoBox(CCadObject& object, double dx, double dy)
{
    // The offsets add up over moves; GetDrawingExtents shifts the object's bounds by them to place
    // its info box.
    object.m_dInfoBoxOffsetX += dx;
    object.m_dInfoBoxOffsetY += dy;
    RunEditCycle();
}

void CBrenvikCADDoc::ChangeText(CTextObject& text, const std::string& value, double height)
{
    text.m_strText = value;
    text.m_dHeight = height;
    RunShortEditCycle();
}

void CBrenvikCADDoc::ChangeObjectProperties(CCadObject& object, const std::string& comment,
                                            AdditionalObjectList accessories)
{
    object.m_strComment = comment;
    // The list is taken by value and moved in, replacing the old accessories whole.
    object.m_Accessories = std::move(accessories);
    RunShortEditCycle();
}

void CBrenvikCADDoc::ChangeConnectionAccessories(CConnectionEntry& connection, AdditionalObjectList accessories)
{
    connection.m_Accessories = std::move(accessories);
    RunShortEditCycle();
}

// --- display switches and zoom ------------------------------------------------------

void CBrenvikCADDoc::ToggleShowNumbers()
{
    m_bShowNumbers = !m_bShowNumbers;
    // Numbers and descriptions exclude each other: turning one on turns the other off, while
    // turning one off touches only itself.
    if (m_bShowNumbers)
        m_bShowDescriptions = false;
    UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::ToggleShowDescriptions()
{
    m_bShowDescriptions = !m_bShowDescriptions;
    if (m_bShowDescriptions)
        m_bShowNumbers = false;
    UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::ToggleShowInfoBoxes()
{
    m_bShowInfoBoxes = !m_bShowInfoBoxes;
    UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::ToggleShowConnectionPoints()
{
    m_bShowConnectionPoints = !m_bShowConnectionPoints;
    UpdateAllViews(nullptr, kHintRedraw);
}

void CBrenvikCADDoc::SetPaneVisible(Pane pane, bool visible)
{
    // Other panes are ignored; there is no hint and no modified flag.
    if (pane == Pane::Parts)
        m_bPartsPaneVisible = visible;
    else if (pane == Pane::Connections)
        m_bConnectionsPaneVisible = visible;
}

void CBrenvikCADDoc::SetZoom(double zoom)
{
    // Stored as given, without a range check.
    m_dZoom = zoom;
    UpdateAllViews(nullptr, kHintZoom);
}

// --- geometry -------------------------------------------------------------------------

platform::Rect CBrenvikCADDoc::GetDrawingExtents(bool withMargin) const
{
    using platform::UnionRect;
    platform::Rect extents;
    for (const auto& object : m_Objects) {
        const platform::Rect bounds = object->GetBoundingRect();
        extents = UnionRect(extents, bounds);
        // An object's own flag counts, whatever the document's switch says.
        if (object->m_bShowInfoBox) {
            platform::Rect box = bounds;
            // The info box counts as the object's own bounds moved by its offset, at the same
            // size.
            box.Offset(platform::SaturatingToInt(object->m_dInfoBoxOffsetX),
                       platform::SaturatingToInt(object->m_dInfoBoxOffsetY));
            extents = UnionRect(extents, box);
        }
    }
    for (const auto& text : m_Texts)
        extents = UnionRect(extents, BoxAround(TruncatedPoint(text->m_dX, text->m_dY), kTextHalfBox));
    for (const auto& dimension : m_Dimensions) {
        const platform::Point p1 = TruncatedPoint(dimension->m_dX1, dimension->m_dY1);
        const platform::Point p2 = TruncatedPoint(dimension->m_dX2, dimension->m_dY2);
        const platform::Point p3 = TruncatedPoint(dimension->m_dX3, dimension->m_dY3);
        // Normalised, so the rectangle spans both end points in either order; the third point adds
        // its 2 x 2 box.
        const platform::Rect span = platform::Rect{p1.x, p1.y, p2.x, p2.y}.Normalized();
        extents = UnionRect(extents, UnionRect(span, BoxAround(p3, 1)));
    }
    if (withMargin)
        extents.Inflate(kExtentsMargin, kExtentsMargin);
    return extents;
}

void CBrenvikCADDoc::OnZoomFit()
{
    // Without a host or a view size, only the zoom hint is sent.
    const std::optional<platform::Size> client = m_pHost ? m_pHost->ViewClientSize() : std::nullopt;
    if (client) {
        const platform::Rect withMargin = GetDrawingExtents(true);
        // The centre comes from the margin rectangle's size, not its position: extents of 1000 x
        // 500 give 6000 x 5500 and a centre of (3000, 2750).
        m_ptCenter = {withMargin.Width() / 2, withMargin.Height() / 2};
        const platform::Rect extents = GetDrawingExtents(false);
        platform::Rect area{0, 0, client->cx, client->cy};
        area.Inflate(-kFitBorder, -kFitBorder);
        // A view too small to show anything keeps its zoom.
        if (area.Width() > 0 && area.Height() > 0) {
            // A drawing with no width or no height sets the zoom to 1 instead of dividing by zero.
            if (extents.Width() != 0 && extents.Height() != 0) {
                // The smaller ratio, so that both directions fit: client 825 x 625 less the border
                // gives 775 x 575, and extents 1550 x 575 give min(0.5, 1.0) = 0.5.
                m_dZoom = std::min(static_cast<double>(area.Width()) / extents.Width(),
                                   static_cast<double>(area.Height()) / extents.Height());
            } else {
                m_dZoom = 1.0;
            }
        }
    }
    UpdateAllViews(nullptr, kHintZoom);
}

CBrenvikCADDoc::Shift CBrenvikCADDoc::ReOrigin()
{
    const platform::Rect extents = GetDrawingExtents(false);
    // Example: extents whose top-left is (-100, 300) give the shift (2600, 2200), which moves that
    // corner to (2500, 2500).
    const Shift shift{kExtentsMargin - static_cast<double>(extents.left), kExtentsMargin - static_cast<double>(extents.top)};
    // Only objects, texts and dimensions move; nothing marks the document modified or tells the
    // views here.
    for (const auto& object : m_Objects) {
        object->m_dX += shift.dx;
        object->m_dY += shift.dy;
    }
    for (const auto& text : m_Texts) {
        text->m_dX += shift.dx;
        text->m_dY += shift.dy;
    }
    for (const auto& dimension : m_Dimensions) {
        for (double* x : {&dimension->m_dX1, &dimension->m_dX2, &dimension->m_dX3})
            *x += shift.dx;
        for (double* y : {&dimension->m_dY1, &dimension->m_dY2, &dimension->m_dY3})
            *y += shift.dy;
    }
    return shift;
}

// --- print settings ------------------------------------------------------------

PrintOptions CBrenvikCADDoc::GetPrintOptions() const
{
    // Brace initialisation follows PrintOptions' member order, so the order of these values must
    // match it.
    return {m_nPrintDrawing,         m_nPrintPartsList,         m_nPrintTenderTexts,
            m_nPrintConnectionList,  m_nPrintCombinedList,      m_nDrawingOrientation,
            m_nPartsListOrientation, m_nConnectionListOrientation, m_nCombinedListOrientation,
            m_nTenderTextOrientation};
}

bool CBrenvikCADDoc::SetPrintOptions(const PrintOptions& options)
{
    // Equal options return false and leave the modified flag alone.
    if (options == GetPrintOptions())
        return false;
    m_nPrintDrawing = options.printDrawing;
    m_nPrintPartsList = options.printPartsList;
    m_nPrintTenderTexts = options.printTenderTexts;
    m_nPrintConnectionList = options.printConnectionList;
    m_nPrintCombinedList = options.printCombinedList;
    m_nDrawingOrientation = options.drawingOrientation;
    m_nPartsListOrientation = options.partsListOrientation;
    m_nConnectionListOrientation = options.connectionListOrientation;
    m_nCombinedListOrientation = options.combinedListOrientation;
    m_nTenderTextOrientation = options.tenderTextOrientation;
    SetModifiedFlag(true);
    return true;
}

void CBrenvikCADDoc::SetDrawingArea(const platform::Rect& area, std::optional<int32_t> pageWidth)
{
    m_DrawingArea = area;
    // Without a page width the stored one stays.
    if (pageWidth)
        m_nPageWidth = *pageWidth;
    // Marks the document modified even when the area is unchanged.
    SetModifiedFlag(true);
}

// --- project properties -----------------------------------------------------

void CBrenvikCADDoc::OnEditProperties()
{
    // A copy goes to the host's dialog; the members change only after OK.
    ProjectProperties properties{m_strAuthor, m_Date, m_strDescription, m_strProjectName, m_strSpare, m_nMedium};
    const ProjectProperties before = properties;
    // Without a host, or when the dialog is cancelled, the method returns before anything changes.
    if (!m_pHost || !m_pHost->EditProjectProperties(properties))
        return;
    // An OK that changed nothing leaves the flag: the dialog opens at every
    // start, and an untouched drawing must not ask to be saved.
    if (properties != before)
        SetModifiedFlag(true);
    // Written back on every OK, and the views get the full hint even when nothing changed.
    m_strAuthor = properties.author;
    m_Date = properties.date;
    m_strDescription = properties.description;
    m_strProjectName = properties.projectName;
    m_strSpare = properties.spareText;
    m_nMedium = properties.medium;
    UpdateAllViews(nullptr, kHintEverything);
}
