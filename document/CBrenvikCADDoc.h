#pragma once
// The drawing: the one document of the program, emptied and refilled by New
// and Open. It owns the placed objects, free texts, dimension lines, graphic
// items and the derived connection list, keeps the selection sets the view
// and the list panes share, the project properties, display switches, zoom,
// print options and medium, and the undo snapshots.
//
// Every change of the drawing's geometry ends with the edit cycle (modified,
// hint 3, derivation, hint 1, snapshot); changes that cannot affect
// connections with the short cycle (modified, hint 3, snapshot). Update
// hints: 0 everything (project properties), 1 repaint, 2 zoom, 3 geometry,
// 4 selection (sent by the panes and the view).
//
// The document needs no window: it reaches the program through an optional
// IDocumentHost and shows its questions through platform::Ui().

#include "document/CConnectionEntry.h"
#include "document/CDimensionEntry.h"
#include "document/CGfxObject.h"
#include "document/CTextObject.h"
#include "document/DerivationWorkspace.h"
#include "document/DrawingSettings.h"
#include "document/IDocumentHost.h"
#include "document/PrintOptions.h"
#include "document/UndoStack.h"

#include "catalog/Archive.h"
#include "catalog/CCadObject.h"

#include "platform/DocumentBase.h"
#include "platform/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class CCadObjectConnectionPoint;
class DocumentItemsListener;

// The project properties, switches and print choices are the public fields
// of DrawingSettings.
class CBrenvikCADDoc : public platform::DocumentBase, public DrawingSettings {
public:
    // The current drawing file format.
    static constexpr int32_t kFileVersion = 8;

    // An empty drawing with the defaults, still loading until the first New
    // or Open has finished.
    CBrenvikCADDoc();
    ~CBrenvikCADDoc() override;
    CBrenvikCADDoc(const CBrenvikCADDoc&) = delete;
    CBrenvikCADDoc& operator=(const CBrenvikCADDoc&) = delete;

    // Not owned; null (the default) gives the cautious answers.
    void SetHost(IDocumentHost* host) { m_pHost = host; }
    // Not owned; told before items are deleted or replaced.
    void AddItemsListener(DocumentItemsListener* listener);
    void RemoveItemsListener(DocumentItemsListener* listener);

    // --- life cycle ------------------------------------------------------
    // Deletes every item and snapshot, empties the selections and takes the
    // DrawingSettings back to those of a new drawing. Page width, centre
    // point, the do-not-ask flag and the loading flag stay.
    void DeleteContents() override;
    // Empty drawing, untitled, dated today, one snapshot, the pane flags
    // from the host; then the project properties unless the program is
    // starting.
    bool OnNewDocument() override;
    // Reads the file, then hint 3, derivation (as loading), hint 1, fit to
    // window, one snapshot and the pane flags.
    bool OnOpenDocument(const std::string& path) override;
    // True when the document may be closed: not modified, the do-not-ask
    // flag, No, or Yes and a save that succeeded.
    bool SaveModified() override;
    // A change clears the do-not-ask flag: the program runs on after the
    // updater starts, and what is drawn after that is asked about again.
    void SetModifiedFlag(bool modified = true) override;

    // --- edit cycle and undo ------------------------------------------------
    void RunEditCycle();
    void RunShortEditCycle();
    // Drops the snapshots after the current one and appends the drawing's
    // content; the snapshot shares what did not change (UndoStack).
    void PushUndoState();
    bool CanUndo() const { return m_Undo.CanUndo(); }
    bool CanRedo() const { return m_Undo.CanRedo(); }
    // Back to the previous / next snapshot, modified, derivation (without
    // the accessory rules), hint 1; no snapshot is pushed.
    void OnEditUndo();
    void OnEditRedo();
    // After a step (an edit, a paste, a print, an export) ran out of memory
    // half-way: the drawing becomes the current snapshot again, which is the
    // drawing before the step (a step pushes its snapshot last), and the user
    // is told that the step was not carried out and the drawing can be saved.
    void RecoverFromFailedStep();

    // --- selection ------------------------------------------------------------
    // The view, the drop and the list panes change the selection only
    // through these; the hints are sent by SelectionChanged, once the change
    // is complete. Selecting an item of one kind drops the selection of the
    // other two kinds; `add` (CTRL) keeps the items of its own kind.
    void ClearSelection();
    void SelectObject(CCadObject& object, bool add = false);
    void SelectText(CTextObject& text, bool add = false);
    void SelectConnection(CConnectionEntry& entry, bool add = false);
    // A list's choice: the selected objects and connections become exactly
    // these; the selected texts, which no list shows, stay.
    void SelectListed(const std::vector<CCadObject*>& objects, const std::vector<CConnectionEntry*>& connections);
    // The one selected dimension (null for none); the three sets above are
    // left alone.
    void SelectDimension(CDimensionEntry* dimension);
    // Hint 4 with `sender` (whom it skips: it has drawn the change already),
    // then hint 1 to all.
    void SelectionChanged(platform::DocumentListener* sender);
    // After SelectListed: hint 4 alone. The view draws the new selection and
    // both lists mirror it; nothing changed that a list must be rebuilt for.
    void ListSelectionChanged();

    // --- changing items -------------------------------------------------------
    // Each change ends with the cycle it needs: the edit cycle when
    // connections may change, the short one for texts. Callers outside the
    // document change items only through these.
    // Appends a placed object; the edit cycle.
    CCadObject& AddObject(std::unique_ptr<CCadObject> object);
    // A translation and turn of one placed object.
    struct ObjectMove {
        CCadObject* object = nullptr;
        double dx = 0;
        double dy = 0;
        double dAngle = 0;  // degrees, added to the object's angle
    };
    // Moves the objects, in order; the edit cycle.
    void MoveObjects(const std::vector<ObjectMove>& moves);
    // Appends a copy of each object, moved (a paste's drop); the objects
    // themselves stay as they are. The edit cycle.
    void AddMovedCopies(const std::vector<ObjectMove>& moves);
    void MoveTexts(const std::vector<CTextObject*>& texts, double dx, double dy);
    // Shifts the object's info box; the edit cycle.
    void MoveInfoBox(CCadObject& object, double dx, double dy);
    // The text and its height; the short cycle.
    void ChangeText(CTextObject& text, const std::string& value, double height);
    // The object's comment and accessories, or a connection's accessories,
    // as the properties dialog left them; the short cycle, so one undo step
    // takes the whole edit back.
    void ChangeObjectProperties(CCadObject& object, const std::string& comment, AdditionalObjectList accessories);
    void ChangeConnectionAccessories(CConnectionEntry& connection, AdditionalObjectList accessories);
    // Turns every selected object (in drawing order), then every selected
    // text, by `step` degrees, each angle folded into 0..360. The edit cycle
    // runs after each item, so each undo step takes back one item.
    void TurnSelection(double step);
    enum class MirrorAxis { Horizontal, Vertical };
    // Toggles one mirror flag of the object (0 becomes 1, anything else 0);
    // the edit cycle.
    void MirrorObject(CCadObject& object, MirrorAxis axis);
    // Appends a free text, unselected; only hint 1: a text alone is no
    // change worth saving or undoing.
    CTextObject& AddText(std::unique_ptr<CTextObject> text);
    // Sets the info-box flag of every selected object; hint 1 when a flag
    // changed. Not modified, no snapshot: the boxes are a display matter.
    void ShowSelectedInfoBoxes(bool show);
    // Deletes the selected texts and objects, empties both selections and
    // runs the edit cycle, also when nothing was selected. The connection
    // entries that name a renumbered piece go first (DropConnectionsFrom),
    // so the derivation hands no accessory to another connection. The items
    // listeners are told before anything is deleted, when anything is.
    void DeleteSelection();
    // Appends a dimension line and selects it; then modified, hint 1 and a
    // snapshot (dimensions change no connection).
    CDimensionEntry& AddDimension(const CDimensionEntry& dimension);
    // Deletes the selected dimension, telling the items listeners first,
    // with the same steps as AddDimension; false when none is selected.
    bool DeleteSelectedDimension();

    // --- display switches, modes and zoom ------------------------------------------
    // The switches send hint 1 and never mark the drawing modified. Numbers
    // and descriptions exclude each other.
    void ToggleShowNumbers();
    void ToggleShowDescriptions();
    void ToggleShowInfoBoxes();
    void ToggleShowConnectionPoints();
    void SetZoomWindowMode(bool on) { m_bZoomWindowMode = on; }
    void SetRectToClipboardMode(bool on) { m_bRectToClipboardMode = on; }
    void SetDimensionMode(bool on) { m_bDimensionMode = on; }
    // The main window's parts and connection panes (the lists mirror the
    // selection only while shown); the catalogue pane is no concern here.
    void SetPaneVisible(Pane pane, bool visible);
    // Closing skips the save question until the next change (the updater
    // starts).
    void SetDoNotAskToSave() { m_bDoNotAskToSave = true; }
    // The zoom, then hint 2.
    void SetZoom(double zoom);
    // The drawing point shown in the middle of the view; no hint (the view
    // reports where it is, or a zoom follows).
    void SetCenterPoint(platform::Point center) { m_ptCenter = center; }

    // --- geometry ---------------------------------------------------------
    // The drawing units the content covers (objects with their info boxes,
    // texts as +-10 squares, dimensions), with Windows' union rules; grown
    // by 2500 on every side with the margin. (0, 0, 0, 0) when empty.
    platform::Rect GetDrawingExtents(bool withMargin) const;
    // Centre point and zoom to show the whole drawing in the view (keeps
    // the zoom when the view is too small to hold anything); then hint 2.
    // Without a view only hint 2 is sent.
    void OnZoomFit();
    // Shifts objects, texts and dimensions so the content starts at
    // (2500, 2500); returns the shift. Connection entries and graphic items
    // stay (the entries are derived again after every geometry change).
    struct Shift {
        double dx = 0;
        double dy = 0;
    };
    Shift ReOrigin();

    // --- project properties ----------------------------------------------
    // The host's dialog; OK takes the values, marks the document modified
    // when any of them changed, and sends hint 0.
    void OnEditProperties();

    // --- print settings ------------------------------------------------------
    PrintOptions GetPrintOptions() const;
    // Takes the print choices and marks the drawing modified when any of
    // them changed; false when none did. No hint: nothing on screen shows them.
    bool SetPrintOptions(const PrintOptions& options);
    // Where the drawing prints on its sheet (device units from the printable
    // area's corner) and, when given, the page width that refers to; marks
    // the drawing modified.
    void SetDrawingArea(const platform::Rect& area, std::optional<int32_t> pageWidth);

    // --- connections --------------------------------------------------------
    // Derives the connection list from the objects' connection points
    // (ConnectionDerivation), keeping the accessories and selection of
    // entries that existed before, tells the items listeners and applies the
    // accessory changes the derivation asks for.
    void RebuildConnections();
    // The point of the (possibly mirrored) library object of piece
    // `pieceNumber` (1-based); null when either number is out of range.
    const CCadObjectConnectionPoint* GetConnectionPoint(int32_t pieceNumber, int32_t pointIndex) const;
    // Removes the object's first accessory whose remove-on-connection
    // categories hold the partner's category; false when none does.
    virtual bool RemoveConnectionAccessory(CCadObject* object, const CCadObject* partner);
    // Gives the object a copy of each library accessory whose
    // add-on-connection categories hold the partner's category, unless it
    // has one with that article already. True when some category matched.
    virtual bool AddConnectionAccessories(CCadObject* object, const CCadObject* partner);
    // Deletes the connection entries that name a piece number at or above
    // `pieceNumber`: they would hand their accessories to other connections
    // once the pieces are renumbered.
    void DropConnectionsFrom(int32_t pieceNumber);

    // --- file ----------------------------------------------------------------
    // Writes format version 8 with the catalogue records the objects use.
    void Serialize(ArchiveWriter& archive) const;
    // Reads versions 1 to 8 into the emptied drawing; once the whole file is
    // read, asks whether to take the catalogue's articles when a stored
    // record differs from the catalogue's. Throws ArchiveError on a damaged
    // file: another version, data that ends early or runs on after the last
    // field (the caller deletes what was read).
    void Serialize(ArchiveReader& archive);
    // How a read treats stored records that differ from the catalogue: ask,
    // or the answer given before (a drawing read again is read as it was).
    enum class StoredRecords { Ask, KeepStored, TakeCatalogue };
    // The same read; an Ask that led to the question becomes its answer.
    void Serialize(ArchiveReader& archive, StoredRecords& choice);

    // --- content ----------------------------------------------------------
    // Read by the view, the panes, printing and the writers; changed only
    // through the methods above. Piece number = index + 1.
    const std::vector<std::unique_ptr<CCadObject>>& Objects() const { return m_Objects; }
    const std::vector<std::unique_ptr<CTextObject>>& Texts() const { return m_Texts; }
    const std::vector<std::unique_ptr<CDimensionEntry>>& Dimensions() const { return m_Dimensions; }
    const std::vector<std::unique_ptr<CConnectionEntry>>& Connections() const { return m_Connections; }
    const std::vector<std::unique_ptr<CGfxObject>>& GfxObjects() const { return m_GfxObjects; }
    // Hold items of the arrays above; emptied whenever those are replaced.
    const std::unordered_set<CCadObject*>& SelectedObjects() const { return m_SelectedObjects; }
    const std::unordered_set<CTextObject*>& SelectedTexts() const { return m_SelectedTexts; }
    const std::unordered_set<CConnectionEntry*>& SelectedConnections() const { return m_SelectedConnections; }
    // The entries the last derivation made that had no equal entry before.
    const std::vector<CConnectionEntry*>& NewConnections() const { return m_NewConnections; }
    // An item of Dimensions(), painted as selected; null for none.
    CDimensionEntry* SelectedDimension() const { return m_pSelectedDimension; }
    // The drawing point in the middle of the view.
    platform::Point CenterPoint() const { return m_ptCenter; }
    // Until New or Open has finished, and during Open's derivation: the
    // derivation then leaves the connected objects' accessories alone.
    bool IsLoading() const { return m_bLoading; }
    // The undo snapshots kept, and the index of the one equal to the
    // current state (-1 before the first).
    std::size_t SnapshotCount() const { return m_Undo.Count(); }
    int UndoIndex() const { return m_Undo.Index(); }

    int32_t m_nPageWidth = 0;  // the page width the drawing area refers to

    bool m_bDoNotAskToSave = false;

protected:
    bool ReadContents(const std::vector<uint8_t>& bytes) override;
    bool WriteContents(std::vector<uint8_t>& bytes) override;
    void ReportFileError(platform::DocumentFileError error, const std::string& path, int systemError) override;
    // Yes replaces the file; No keeps it (Save As can save the drawing
    // under another name).
    bool ConfirmReplaceChangedFile(const std::string& path) override;
    std::string DefaultTitle() const override;

private:
    bool m_bLoading = true;  // IsLoading()

    // Sets up drawings that no command makes, for tests, tools and
    // benchmarks (tests/common/DrawingBuilder.h); the one friend.
    friend class DrawingBuilder;

    // Tells the items listeners when there are items to delete or replace
    // (graphic items count only when asked), and drops what names them: the
    // selections and the new connections.
    void LetGoOfItems(bool graphicItems);
    // Lets go of every item and deletes them all.
    void DeleteItems();
    // Tells the items listeners that items are about to go.
    void NotifyItemsReplacing();
    // Empties the selection sets but the one of `kept`.
    enum class SelectionKind { None, Objects, Texts, Connections };
    void ClearSelectionExcept(SelectionKind kept);
    // Modified, hint 1 and a snapshot after a dimension came or went.
    void EndDimensionChange();
    // Undo and redo: the snapshot at the undo index becomes the drawing
    // (the graphic items stay), and the connections are derived again.
    void RestoreUndoState();
    // The pane flags from the host.
    void TakePaneFlags();
    // The derivation and the new list taken in; returns the accessory
    // changes it asks for (RebuildConnections applies them).
    const std::vector<ConnectionDerivation::AccessoryChange>& DeriveConnections();
    // Applies the derivation's accessory changes in order: a join through
    // the two virtual rules above, both ways; restored and withdrawn lines
    // directly.
    void ApplyAccessoryChanges(const std::vector<ConnectionDerivation::AccessoryChange>& changes);

    std::vector<std::unique_ptr<CCadObject>> m_Objects;
    std::vector<std::unique_ptr<CTextObject>> m_Texts;
    std::vector<std::unique_ptr<CDimensionEntry>> m_Dimensions;
    std::vector<std::unique_ptr<CConnectionEntry>> m_Connections;
    std::vector<std::unique_ptr<CGfxObject>> m_GfxObjects;
    std::unordered_set<CCadObject*> m_SelectedObjects;
    std::unordered_set<CTextObject*> m_SelectedTexts;
    std::unordered_set<CConnectionEntry*> m_SelectedConnections;
    std::vector<CConnectionEntry*> m_NewConnections;
    CDimensionEntry* m_pSelectedDimension = nullptr;
    platform::Point m_ptCenter;

    UndoStack m_Undo;  // never holds the graphic items

    IDocumentHost* m_pHost = nullptr;
    std::vector<DocumentItemsListener*> m_ItemsListeners;
    DerivationWorkspace m_Derivation;
};
