#pragma once
// What the view asks of the program around it: the panes, the main frame's
// start picture and caption bar, the update check, the end of the start-up,
// the popup menus and the dialogs of placing and editing. The application
// implements it; tests record it and script the dialogs' answers.

#include "view/PaneSink.h"

#include "catalog/CAdditionalObject.h"
#include "platform/Rect.h"
#include "support/CommandNumbers.h"

#include <cstdint>
#include <optional>
#include <string>

class BlueprintPicture;

// Menu resources the view shows.
inline constexpr int32_t kEditPopupMenu = 119;    // cut, copy, paste
inline constexpr int32_t kObjectPopupMenu = 323;  // popups of the selection:
inline constexpr int32_t kObjectPopup = 0;        //   objects (or nothing)
inline constexpr int32_t kConnectionPopup = 1;    //   connection entries
inline constexpr int32_t kTextPopup = 2;          //   texts

class CBrenvikCADDoc;
class CCadObject;
class CConnectionEntry;

// What the object properties dialog gives on OK: the comment (an object's
// only) and the accessories.
struct ObjectPropertiesAnswer {
    std::string comment;
    AdditionalObjectList accessories;
};

class ViewHost {
public:
    virtual ~ViewHost() = default;

    virtual PaneSink& Panes() = 0;
    virtual bool IsSplashVisible() const = 0;
    virtual void HideSplash() = 0;
    // Shows the caption bar when a newer program version is known.
    virtual void UpdateCaptionBar() = 0;
    virtual void CheckForUpdate() = 0;
    // The start-up is over: from now on a new document opens the project
    // properties by itself.
    virtual void EndStartPhase() = 0;
    // Shows popup `popup` of menu resource `menu` at a client point of the
    // view; the chosen command takes the program's command route.
    virtual void ShowPopupMenu(int32_t menu, int32_t popup, platform::Point client) = 0;
    // Sends command `number` (a resource number) the program's command route.
    virtual void SendCommand(int32_t number) = 0;
    // The crop dialog over a picture of the view's whole client area, with
    // the band (client pixels, normalised) as the first crop.
    virtual void RectToClipboard(const platform::Rect& band) = 0;

    // The length dialog of a variable-length article, in millimetres
    // without the article's fixed part: the typed text (',' already '.') on
    // OK, none on Cancel.
    virtual std::optional<std::string> AskLength(double initial, double minimum, double maximum) = 0;
    // The warning dialog of an article; returns its do-not-show-again value.
    virtual int32_t ShowWarningDialog(const std::string& warning) = 0;
    // The text properties dialog on a text and its height as text; true on
    // OK, with the entered values.
    virtual bool EditTextProperties(std::string& text, std::string& size) = 0;
    // The rotate dialog, preset to left by 90 degrees: the signed step in
    // degrees (negative for left) on OK, none on Cancel.
    virtual std::optional<double> AskRotation() = 0;

    // Puts the drawing's picture on the clipboard, as SVG and as a bitmap.
    virtual void CopyPicture(const BlueprintPicture& picture) = 0;
    // The picture dialog on a picture file.
    virtual void ShowPicture(const std::string& path) = 0;
    // Opens a file with the desktop's default application; a failure is
    // not reported.
    virtual void OpenWithDefaultApplication(const std::string& path) = 0;
    // The properties dialog of a placed object (comment and accessories) or,
    // with a null object, of a connection (accessories); none on Cancel.
    virtual std::optional<ObjectPropertiesAnswer> EditObjectProperties(const CBrenvikCADDoc& doc,
                                                                       const CCadObject* object,
                                                                       const CConnectionEntry* connection) = 0;
};
