/*
 * Command handlers on the document's current selection: each checks its enable rule again, then
 * makes one document call or hands a dialog or picture to the host. Rotation takes its step from
 * the host's dialog, and the new text's position comes from the view's last right click and
 * scroll.
 */
#include "view/ObjectCommands.h"

#include "view/BlueprintPicture.h"
#include "view/ViewController.h"
#include "view/ViewHost.h"

#include "catalog/CLibraryObject.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/CodePage.h"
#include "platform/NumberFormat.h"
#include "support/ccLanguage.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr double kQuarterTurn = 90.0;
// The client point used when no right click has been recorded.
constexpr platform::Point kDefaultTextPoint{100, 100};
constexpr double kNewTextHeight = 100.0;

} // namespace

ObjectCommands::ObjectCommands(CBrenvikCADDoc& doc, ViewController& view, ViewHost& host)
    : m_doc(doc), m_view(view), m_host(host)
{
}

// --- enable rules ---------------------------------------------------------------

bool ObjectCommands::CanRotate() const
{
    return m_doc.SelectedObjects().size() == 1 || m_doc.SelectedTexts().size() == 1;
}

bool ObjectCommands::CanMirror() const { return m_doc.SelectedObjects().size() == 1; }

bool ObjectCommands::CanSwitchInfoBoxes() const { return !m_doc.SelectedObjects().empty(); }

ObjectCommands::InfoBoxCheck ObjectCommands::InfoBoxState() const
{
    const auto& selected = m_doc.SelectedObjects();
    const auto shown = std::count_if(selected.begin(), selected.end(),
                                     [](const CCadObject* object) { return object->m_bShowInfoBox != 0; });
    if (shown == 0)
        return InfoBoxCheck::Hidden;
    // Three selected objects with two showing their boxes give Mixed.
    return static_cast<std::size_t>(shown) == selected.size() ? InfoBoxCheck::Shown : InfoBoxCheck::Mixed;
}

bool ObjectCommands::CanViewPicture(bool image3D) const
{
    const std::string path = PicturePath(image3D);
    std::error_code error;
    // An empty path fails before the file system is asked; the error_code overload reports a
    // failing lookup as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string ObjectCommands::PicturePath(bool image3D) const
{
    if (m_doc.SelectedObjects().size() != 1)
        return {};
    // With exactly one object selected, begin() is that object.
    const CLibraryObject* library = (*m_doc.SelectedObjects().begin())->GetLibraryObject();
    return library ? library->GetImagePath(image3D, true) : std::string();
}

// --- handlers ---------------------------------------------------------------------

void ObjectCommands::Turn(double step)
{
    if (CanRotate())
        m_doc.TurnSelection(step);
}

void ObjectCommands::OnObjectRotate()
{
    if (!CanRotate())
        return;
    // A cancelled dialog gives no value and turns nothing.
    if (const std::optional<double> step = m_host.AskRotation())
        m_doc.TurnSelection(*step);
}

// Left turns by a negative quarter turn, right by a positive one.
void ObjectCommands::OnObjectRotateLeft() { Turn(-kQuarterTurn); }

void ObjectCommands::OnObjectRotateRight() { Turn(kQuarterTurn); }

void ObjectCommands::OnObjectMirrorHorz()
{
    if (CanMirror())
        m_doc.MirrorObject(**m_doc.SelectedObjects().begin(), CBrenvikCADDoc::MirrorAxis::Horizontal);
}

void ObjectCommands::OnObjectMirrorVert()
{
    if (CanMirror())
        m_doc.MirrorObject(**m_doc.SelectedObjects().begin(), CBrenvikCADDoc::MirrorAxis::Vertical);
}

void ObjectCommands::OnObjectInfobox()
{
    if (CanSwitchInfoBoxes())
        m_doc.ShowSelectedInfoBoxes(InfoBoxState() != InfoBoxCheck::Shown);
}

void ObjectCommands::OnTextNew()
{
    platform::Point client = m_view.State().ptLastRightClick;
    // (0, 0) counts as no right click yet, so a real click at the client origin also lands at the
    // default point.
    if (client.x == 0 && client.y == 0)
        client = kDefaultTextPoint;
    const ScrollModel& scroll = m_view.Scroll();
    auto text = std::make_unique<CTextObject>();
    text->m_dAngle = 0.0;
    text->m_dHeight = kNewTextHeight;
    // The client point plus the scroll position, divided by the zoom: client (200, 150), scroll
    // (400, 0) and zoom 0.5 give (1200, 300), made whole.
    text->m_dX = platform::SaturatingToInt((static_cast<double>(client.x) + scroll.Pos(ScrollAxis::Horizontal)) /
                                           m_doc.m_dZoom);
    text->m_dY = platform::SaturatingToInt((static_cast<double>(client.y) + scroll.Pos(ScrollAxis::Vertical)) /
                                           m_doc.m_dZoom);
    // The document stores 8-bit text: a language text from a UTF-16 file
    // would otherwise keep its "UTF8_" marker inside the brackets.
    text->m_strText = "[" + platform::DisplayTextToCp1252(ccGetLngText("LID_UNNAMED")) + "]";
    // The document takes ownership of the new text.
    m_doc.AddText(std::move(text));
}

void ObjectCommands::OnBlueprintCopy() { m_host.CopyPicture(BlueprintPicture(m_doc)); }

void ObjectCommands::OnViewpic2d()
{
    if (CanViewPicture(false))
        m_host.ShowPicture(PicturePath(false));
}

void ObjectCommands::OnViewpic3d()
{
    // The 3-D file goes to the system's default application, while the 2-D picture above is shown
    // by the host itself.
    if (CanViewPicture(true))
        m_host.OpenWithDefaultApplication(PicturePath(true));
}
