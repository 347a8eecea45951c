#pragma once
// The commands on the selected items of the drawing: rotate by a chosen
// angle or a quarter turn, mirror one object, switch the selected objects'
// info boxes, show an article's 2-D picture or open its 3-D file, and insert
// a new free text where the user last right-clicked; and the copy of the
// drawing to the clipboard.
// Each has the rule that enables it; a command whose rule does not hold
// does nothing. Changes go through the document's entry points.

#include <cstdint>
#include <string>

class CBrenvikCADDoc;
class ViewController;
class ViewHost;

class ObjectCommands {
public:
    // None of the arguments is owned; all must outlive this object.
    ObjectCommands(CBrenvikCADDoc& doc, ViewController& view, ViewHost& host);

    // The check state of the info-box command.
    enum class InfoBoxCheck { Hidden = 0, Shown = 1, Mixed = 2 };

    // --- enable rules ------------------------------------------------------
    // Exactly one selected object or exactly one selected text.
    bool CanRotate() const;
    // Exactly one selected object (texts play no part).
    bool CanMirror() const;
    // Some object is selected.
    bool CanSwitchInfoBoxes() const;
    // Shown when every selected object shows its box, Hidden when none
    // does (also with no selection), Mixed otherwise.
    InfoBoxCheck InfoBoxState() const;
    // Exactly one selected object, and a file at its article's 2-D picture
    // path (3-D file path when `image3D`).
    bool CanViewPicture(bool image3D) const;

    // --- handlers ------------------------------------------------------------
    // The rotate dialog; OK turns every selected object and text by its step.
    void OnObjectRotate();
    void OnObjectRotateLeft();
    void OnObjectRotateRight();
    void OnObjectMirrorHorz();
    void OnObjectMirrorVert();
    // Any hidden box among the selected objects shows them all; else all hide.
    void OnObjectInfobox();
    // A text "[unnamed]" of height 100 at the last right click (at client
    // (100, 100) before the first one), in drawing units.
    void OnTextNew();
    // The placed objects to the clipboard as a picture.
    void OnBlueprintCopy();
    void OnViewpic2d();
    void OnViewpic3d();

private:
    void Turn(double step);
    // The article's picture path of the one selected object; empty when
    // there is no such object, article or name.
    std::string PicturePath(bool image3D) const;

    CBrenvikCADDoc& m_doc;
    ViewController& m_view;
    ViewHost& m_host;
};
