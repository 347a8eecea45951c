// The drawing view's window under the test display: it shows the scroll
// model in native bars, maps scroll and mouse events and its timers onto the
// controller, and renders a saved demo drawing into a bitmap. The picture is
// written as drawing.png in the build folder (docs/drawing.png is a copy).

#include "../ViewFakes.h"

#include "DemoDrawing.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include "view/wx/CBrenvikCADView.h"

#include "support/CINIFileEx.h"
#include "support/ProgramOptions.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>

using namespace view_fakes;

namespace {

void Settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    for (int waited = 0; waited < milliseconds && !condition(); waited += 10) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    return condition();
}

// Places catalogue article `id` turned by `angle` so that its point `point`
// lies on point `targetPoint` of `target`.
CCadObject& PlaceTurned(CBrenvikCADDoc& doc, int32_t id, double angle, std::size_t point, const CCadObject& target,
                        std::size_t targetPoint, double width = 0)
{
    CCadObject& object = demo_drawing::PlaceArticle(doc, id);
    object.m_dAngle = angle;
    object.m_dWidth = width;
    double tx = 0, ty = 0, px = 0, py = 0;
    target.GetLibraryObject()->m_ConnectionPoints.at(targetPoint).GetWorldPosition(tx, ty, target);
    object.GetLibraryObject()->m_ConnectionPoints.at(point).GetWorldPosition(px, py, object);
    object.m_dX = tx - px;
    object.m_dY = ty - py;
    return object;
}

// The demo water main with a branch: a tee left of the main, couplings at
// every joint of the PE pipes, a branch pipe down to a bend and on to the
// right, ending in an adaptor and a gate valve; a pipe left of the tee whose
// end stays open. Couplings, tee and adaptors hide their info boxes, and so
// does the main's valve.
void BuildNetwork(CBrenvikCADDoc& doc)
{
    constexpr int32_t kPipe = 101, kBend = 201, kTee = 203, kAdaptor = 402, kCoupling = 404, kValve = 301;
    demo_drawing::Build(doc);
    const CCadObject& main = *doc.Objects().front();
    const CCadObject& mainCoupling = PlaceTurned(doc, kCoupling, 0, 1, main, 0);
    const CCadObject& tee = PlaceTurned(doc, kTee, 0, 1, mainCoupling, 0);
    const CCadObject& leftCoupling = PlaceTurned(doc, kCoupling, 0, 1, tee, 0);
    PlaceTurned(doc, kPipe, 0, 1, leftCoupling, 0, 1200);
    const CCadObject& teeCoupling = PlaceTurned(doc, kCoupling, 90, 0, tee, 2);
    const CCadObject& down = PlaceTurned(doc, kPipe, 90, 0, teeCoupling, 1, 1500);
    const CCadObject& bendCoupling = PlaceTurned(doc, kCoupling, 90, 0, down, 1);
    const CCadObject& bend = PlaceTurned(doc, kBend, 180, 1, bendCoupling, 1);
    const CCadObject& branchCoupling = PlaceTurned(doc, kCoupling, 0, 0, bend, 0);
    const CCadObject& branch = PlaceTurned(doc, kPipe, 0, 0, branchCoupling, 1, 2000);
    const CCadObject& endCoupling = PlaceTurned(doc, kCoupling, 0, 0, branch, 1);
    const CCadObject& adaptor = PlaceTurned(doc, kAdaptor, 0, 0, endCoupling, 1);
    PlaceTurned(doc, kValve, 0, 0, adaptor, 1);
    for (const auto& object : doc.Objects()) {
        const int32_t id = object->m_pLibraryObject->m_nId;
        if (id == kCoupling || id == kTee || id == kAdaptor)
            object->m_bShowInfoBox = 0;
    }
    // The main's valve keeps its box hidden, the demo's lone bend moves to
    // free space and its texts next to what they name.
    doc.Objects()[5]->m_bShowInfoBox = 0;
    doc.Objects()[6]->m_dX = main.m_dX + 3800;
    doc.Objects()[6]->m_dY = main.m_dY + 1000;
    doc.Texts()[0]->m_dX = main.m_dX + 1500;
    doc.Texts()[0]->m_dY = main.m_dY - 450;
    doc.Texts()[1]->m_dX = down.m_dX - 250;
    doc.Texts()[1]->m_dY = down.m_dY + 1350;
    doc.Texts()[1]->m_dHeight = 80;
    doc.RunEditCycle();
}

class CBrenvikCADViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Drawing", wxPoint(0, 0), wxSize(1000, 700));
        m_view = new CBrenvikCADView(m_frame, doc, host);
        m_frame->SetClientSize(1000, 700);
        m_frame->Show();
        Settle();
        docHost.clientSize = m_view->ClientSize();
        doc.SetHost(&docHost);
        DrawingBuilder::SetLoading(doc, false);
        log.clear();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        Settle(2);
        EXPECT_EQ(g_pCadView, nullptr);
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
    }

    // The scroll bars show what the controller's model holds.
    void ExpectBarsMatchTheModel() const
    {
        const ScrollModel& scroll = m_view->Controller().Scroll();
        for (const auto& [orientation, axis] :
             {std::pair{wxHORIZONTAL, ScrollAxis::Horizontal}, std::pair{wxVERTICAL, ScrollAxis::Vertical}}) {
            // GTK shows a bar while its range exceeds its thumb.
            if (!scroll.IsBarVisible(axis)) {
                EXPECT_LE(m_view->GetScrollRange(orientation), m_view->GetScrollThumb(orientation));
                continue;
            }
            EXPECT_EQ(m_view->GetScrollRange(orientation), scroll.Total(axis));
            EXPECT_EQ(m_view->GetScrollThumb(orientation), scroll.Client(axis));
            EXPECT_EQ(m_view->GetScrollPos(orientation), scroll.Pos(axis));
        }
    }

    wxImage Render() const
    {
        const platform::Size size = m_view->ClientSize();
        wxBitmap bitmap(size.cx, size.cy, 24);
        {
            wxMemoryDC dc(bitmap);
            m_view->RenderTo(dc);
        }
        return bitmap.ConvertToImage();
    }

    testing_support::TemporaryHome home;
    testing_support::ScriptedUi ui;
    document_fixtures::FakeHost docHost;
    CBrenvikCADDoc doc;
    Log log;
    RecordingViewHost host{log};
    wxFrame* m_frame = nullptr;
    CBrenvikCADView* m_view = nullptr;
};

bool HasPixel(const wxImage& image, unsigned char r, unsigned char g, unsigned char b)
{
    const unsigned char* data = image.GetData();
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < pixels; ++i)
        if (data[3 * i] == r && data[3 * i + 1] == g && data[3 * i + 2] == b)
            return true;
    return false;
}

TEST_F(CBrenvikCADViewTest, RendersASavedDrawing)
{
    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
    testing_support::TempFolder folder;
    const std::string path = folder / "Netz.bv2";
    {
        CBrenvikCADDoc source;
        ASSERT_TRUE(source.OnNewDocument());
        BuildNetwork(source);
        ASSERT_TRUE(source.DoSave(path));
    }

    ASSERT_TRUE(doc.OpenDocumentFile(path));
    m_view->OnInitialUpdate();
    ASSERT_EQ(doc.Objects().size(), 20u);
    DrawingBuilder::Select(doc, *doc.Objects()[2]);
    DrawingBuilder::Select(doc, *doc.Texts()[0]);
    DrawingBuilder::Select(doc, *doc.Connections()[3]);
    doc.UpdateAllViews(nullptr, 1);
    Settle();
    ExpectBarsMatchTheModel();
    EXPECT_TRUE(m_view->Controller().Scroll().IsBarVisible(ScrollAxis::Horizontal)) << "the margin lies outside";

    const wxImage picture = Render();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(picture.SaveFile(BRENVIK_PROGRAM_DIR "/../drawing.png", wxBITMAP_TYPE_PNG));

    // White paper with the selection in blue, number discs, markers of
    // connected and open ends, the grey dimension and the info boxes, in
    // exact colours (no blending at the edges).
    EXPECT_EQ(picture.GetRed(0, 0), 255);
    EXPECT_EQ(picture.GetBlue(0, 0), 255);
    EXPECT_TRUE(HasPixel(picture, 0, 0, 255));
    EXPECT_TRUE(HasPixel(picture, 0, 255, 0));
    EXPECT_TRUE(HasPixel(picture, 0, 92, 0));
    EXPECT_TRUE(HasPixel(picture, 192, 0, 0));
    EXPECT_TRUE(HasPixel(picture, 128, 128, 128));
    EXPECT_TRUE(HasPixel(picture, 232, 232, 232));
    EXPECT_EQ(m_view->Controller().State().infoBoxes.GetSize(), 7) << "pipes, the branch's valve and bend";
}

// The native bars follow the model, and their events scroll it by the
// framework's amounts.
TEST_F(CBrenvikCADViewTest, ScrollBarEventsMoveTheView)
{
    doc.m_dZoom = 1.0;
    m_view->OnInitialUpdate();
    Settle();
    const ScrollModel& scroll = m_view->Controller().Scroll();
    ASSERT_EQ(scroll.Total(ScrollAxis::Vertical), 5000);
    ExpectBarsMatchTheModel();

    const int32_t before = scroll.Pos(ScrollAxis::Vertical);
    wxScrollWinEvent lineDown(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    m_view->GetEventHandler()->ProcessEvent(lineDown);
    EXPECT_EQ(scroll.Pos(ScrollAxis::Vertical), before + 50);
    wxScrollWinEvent track(wxEVT_SCROLLWIN_THUMBTRACK, 1234, wxHORIZONTAL);
    m_view->GetEventHandler()->ProcessEvent(track);
    EXPECT_EQ(scroll.Pos(ScrollAxis::Horizontal), 1234);
    ExpectBarsMatchTheModel();


    // Content that fits shows no bars.
    doc.m_dZoom = 0.05;
    doc.UpdateAllViews(nullptr, 2);
    Settle();
    EXPECT_FALSE(scroll.IsBarVisible(ScrollAxis::Vertical));
    ExpectBarsMatchTheModel();
    // Without bars the client area is the whole window, and the model knows.
    EXPECT_EQ(m_view->ClientSize(), (platform::Size{1000, 700}));
    EXPECT_EQ(scroll.ClientSize(), m_view->ClientSize());

    wxMouseEvent rightUp(wxEVT_RIGHT_UP);
    rightUp.SetPosition(wxPoint(40, 30));
    m_view->GetEventHandler()->ProcessEvent(rightUp);
    EXPECT_THAT(log, testing::Contains("popup 119/0 at 40,30"));
}

// The start-up timer is a real timer of the window, and fires once.
TEST_F(CBrenvikCADViewTest, TheStartupTimerEndsTheStartup)
{
    CINIFileEx ini;
    ini.SetFileName(GetUserIniPath());
    ini.WriteString("Configuration", "SendUsage", "1");
    host.splashVisible = true;
    m_view->OnInitialUpdate();
    EXPECT_FALSE(std::count(log.begin(), log.end(), "start phase over"));
    EXPECT_TRUE(WaitFor([&] { return std::count(log.begin(), log.end(), "start phase over") > 0; }, 3000));
    EXPECT_EQ(docHost.propertiesCalls, 1);
    EXPECT_FALSE(host.splashVisible);
    EXPECT_TRUE(ui.Messages().empty());
    Settle(40);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start phase over"), 1);
}

} // namespace
