// Texts measured and drawn through the kept layout must give what wx's own
// calls give on the same context: the same widths and the same pixels.

#include "platform/wx/CairoTextLayout.h"

#include "PatternedPicture.h"
#include "platform/wx/WxText.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 360, kHeight = 220;

// Program texts (Windows-1252, or "UTF8_" + UTF-8): piece numbers of one to
// six places, umlauts and sharp s, mixed case, a single character, a line
// running off the picture.
const std::vector<std::string> kTexts = {
    "7", "42", "305", "1234", "98765", "123456", "Gr\xF6\xDF" "e \xC4nderung \xFC" "ber \xD6l", "UTF8_Stra\xC3\x9F" "e",
    "Wasserleitung DN 150 PE-HD", "W", "i",
    "Ein langer Text, der \xFC" "ber den Rand hinaus l\xE4uft und viele Zeichen hat: 0123456789 abcdefghij ABCDEFGHIJ",
};

struct FontCase {
    double points;
    wxString face;
    int weight;
    bool italic;
};

// Sizes of the view's fonts on a 96-dpi screen (6, 7.5, 8, 10, 14 points)
// and of piece numbers at other zooms.
const std::vector<FontCase> kFonts = {
    {6, "Arial", 400, false},      {7.5, "Arial", 400, false}, {8, "Arial", 400, false},
    {10, "Arial", 700, false},     {14, "Arial", 400, false},  {3.75, "Arial", 400, false},
    {21.5, "Arial", 400, false},   {9, "Arial", 400, true},    {11, "Arial", 700, true},
    {9, "DejaVu Serif", 400, false},
};

wxFont MakeFont(const FontCase& c)
{
    wxFont font(wxFontInfo(c.points).FaceName(c.face).Italic(c.italic));
    font.SetNumericWeight(c.weight);
    return font;
}

std::string Describe(const FontCase& c)
{
    return std::string(c.face.utf8_str()) + " " + std::to_string(c.points) + (c.weight > 400 ? " bold" : "") +
           (c.italic ? " italic" : "");
}

// One text in one font, measured and then drawn at `first`; once all are
// drawn, each is drawn again at `second`.
struct Step {
    const FontCase* font;
    const std::string* text;
    wxPoint first, second;
};

// The texts in rows down the picture, the first partly above and left of
// it, each in the font `fontOf` picks for it.
template <typename FontOf>
std::vector<Step> Steps(FontOf fontOf)
{
    std::vector<Step> steps;
    for (size_t i = 0; i < kTexts.size(); ++i) {
        const int n = static_cast<int>(i);
        steps.push_back({&fontOf(i), &kTexts[i], wxPoint(i == 0 ? -3 : 2 + 7 * n, -4 + 17 * n),
                         wxPoint(kWidth - 40 - 3 * n, 5 + 16 * n)});
    }
    return steps;
}

const wxColour kInk(20, 90, 200);

// Measures and draws the steps as the canvas does: the context without
// anti-aliasing while measuring, with it while drawing. Returns the widths.
template <typename Measure, typename Draw>
std::vector<int> Run(wxDC& dc, const std::vector<Step>& steps, Measure measure, Draw draw)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetTextForeground(kInk);
    std::vector<int> widths;
    for (const Step& step : steps) {
        const wxFont font = MakeFont(*step.font);
        dc.SetFont(font);
        widths.push_back(measure(*gc, font, *step.text));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        draw(*gc, font, *step.text, step.first);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    }
    for (const Step& step : steps) {
        const wxFont font = MakeFont(*step.font);
        dc.SetFont(font);
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        draw(*gc, font, *step.text, step.second);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    }
    return widths;
}

// Runs the steps through wx's own calls and through one kept layout, each
// on a picture of its own, and compares widths and pixels.
void ExpectSameAsWx(const std::vector<Step>& steps, const std::string& what)
{
    PatternedPicture byWx(kWidth, kHeight);
    const std::vector<int> expected = Run(
        byWx.Dc(), steps,
        [&](wxGraphicsContext&, const wxFont&, const std::string& text) {
            return byWx.Dc().GetTextExtent(ToWx(text)).x;
        },
        [](wxGraphicsContext& gc, const wxFont&, const std::string& text, wxPoint at) {
            gc.DrawText(ToWx(text), at.x, at.y);
        });

    PatternedPicture kept(kWidth, kHeight);
    CairoTextLayout layout;
    const std::vector<int> actual = Run(
        kept.Dc(), steps,
        [&](wxGraphicsContext& gc, const wxFont& font, const std::string& text) {
            EXPECT_TRUE(CairoTextLayout::Serves(gc, font));
            return layout.Width(gc, font, text);
        },
        [&](wxGraphicsContext& gc, const wxFont& font, const std::string& text, wxPoint at) {
            layout.Draw(gc, font, text, at.x, at.y, kInk);
        });

    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(actual[i], expected[i])
            << what << ", " << Describe(*steps[i].font) << ": width of \"" << *steps[i].text << "\"";
    const std::optional<wxPoint> first = FirstDifference(byWx.Image(), kept.Image());
    EXPECT_FALSE(first) << what << ": first different pixel " << first->x << "," << first->y;
}

} // namespace

TEST(CairoTextLayout, MeasuresAndDrawsEachFontAsWxDoes)
{
    for (const FontCase& font : kFonts)
        ExpectSameAsWx(Steps([&](size_t) -> const FontCase& { return font; }), Describe(font));
}

TEST(CairoTextLayout, MeasuresAndDrawsAsWxDoesWhenTheFontChangesFromTextToText)
{
    const auto byTurns = [](size_t i) -> const FontCase& { return kFonts[(i * 3) % kFonts.size()]; };
    ExpectSameAsWx(Steps(byTurns), "fonts by turns");
}

TEST(CairoTextLayout, ServesOnlyWhereItDrawsWhatWxDraws)
{
    PatternedPicture picture(20, 20);
    wxDC& dc = picture.Dc();
    wxGraphicsContext& gc = *dc.GetGraphicsContext();
    const wxFont plain = MakeFont(kFonts.front());
    EXPECT_TRUE(CairoTextLayout::Serves(gc, plain));
    EXPECT_FALSE(CairoTextLayout::Serves(gc, wxFont(plain).Underlined()));
    EXPECT_FALSE(CairoTextLayout::Serves(gc, wxFont(plain).Strikethrough()));
    dc.SetDeviceOrigin(5, 7);
    EXPECT_TRUE(CairoTextLayout::Serves(gc, plain));
    dc.SetUserScale(2, 2);
    EXPECT_FALSE(CairoTextLayout::Serves(gc, plain));
    dc.SetUserScale(1, 1);
    EXPECT_TRUE(CairoTextLayout::Serves(gc, plain));
}
