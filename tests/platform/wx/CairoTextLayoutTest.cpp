// Texts measured and drawn through the kept layouts must give what wx's own
// calls give on the same context: the same widths and the same pixels,
// however often a text comes again and whichever layout it is kept in.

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

// Runs the steps through wx's own calls and through the kept layouts, each
// on a picture of its own, and compares widths and pixels.
void ExpectSameAsWx(const std::vector<Step>& steps, const std::string& what,
                    size_t mostKept = CairoTextLayout::kMostKept)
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
    CairoTextLayout layout(mostKept);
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

namespace {

// As a paint draws them: info box lines of a few articles over and over,
// each piece's own number once between them, the font changing from box to
// box; spread over the picture, partly off its edges.
std::vector<Step> RepeatedSteps(const std::vector<FontCase>& fonts, const std::vector<std::string>& numbers)
{
    std::vector<Step> steps;
    for (size_t i = 0; i < 90; ++i) {
        const std::string* text = i % 3 == 2 ? &numbers[i / 3] : &kTexts[(i * 5) % 7];
        const int n = static_cast<int>(i);
        steps.push_back({&fonts[(i / 2) % fonts.size()], text, wxPoint((n * 53) % kWidth - 12, (n * 29) % kHeight - 6),
                         wxPoint((n * 31) % kWidth - 8, (n * 47) % kHeight - 9)});
    }
    return steps;
}

std::vector<std::string> PieceNumbers(size_t count)
{
    std::vector<std::string> numbers;
    for (size_t i = 1; i <= count; ++i)
        numbers.push_back(std::to_string(i * 7919 % 100000));
    return numbers;
}

// Draws `text` in `font` as the canvas does: measured, then drawn.
void MeasureAndDraw(CairoTextLayout& layout, wxDC& dc, const wxFont& font, const std::string& text)
{
    wxGraphicsContext& gc = *dc.GetGraphicsContext();
    layout.Width(gc, font, text);
    layout.Draw(gc, font, text, 1, 1, kInk);
}

} // namespace

TEST(CairoTextLayout, MeasuresAndDrawsAsWxDoesWhenTextsComeAgain)
{
    const std::vector<std::string> numbers = PieceNumbers(30);
    // More fonts than are kept at once, one size after another.
    std::vector<FontCase> manyFonts;
    for (int i = 0; i < 20; ++i)
        manyFonts.push_back({6 + i * 0.75, "Arial", 400, i % 4 == 3});
    const std::vector<FontCase> fewFonts(kFonts.begin(), kFonts.begin() + 4);
    // Room for all, for a few (the least recently used giving way), for none.
    for (const size_t mostKept : {CairoTextLayout::kMostKept, size_t{3}, size_t{0}}) {
        ExpectSameAsWx(RepeatedSteps(fewFonts, numbers), "few fonts, " + std::to_string(mostKept) + " kept", mostKept);
        ExpectSameAsWx(RepeatedSteps(manyFonts, numbers), "many fonts, " + std::to_string(mostKept) + " kept",
                       mostKept);
    }
}

TEST(CairoTextLayout, MeasuresAndDrawsAsWxDoesWhenItStartsAfreshForMoreFonts)
{
    // A text in the first font, another in each of the next ones twice (kept
    // at the second time), a new text in the first font and then in one font
    // more than are kept at once: the scratch layout still holds that text
    // in the first font when the kept fonts start afresh.
    std::vector<FontCase> fonts;
    for (size_t i = 0; i <= CairoTextLayout::kMostFonts; ++i)
        fonts.push_back({6 + static_cast<double>(i), "Arial", 400, false});
    std::vector<Step> steps;
    const auto add = [&](size_t font, const std::string& text) {
        const int n = static_cast<int>(steps.size());
        steps.push_back({&fonts[font], &text, wxPoint(5 + (n * 37) % 200, (n * 23) % 190),
                         wxPoint(kWidth - 60 - (n * 13) % 80, (n * 41) % 200)});
    };
    add(0, kTexts[4]);
    for (int round = 0; round < 2; ++round)
        for (size_t font = 1; font < CairoTextLayout::kMostFonts; ++font)
            add(font, kTexts[10]);
    add(0, kTexts[3]);
    add(CairoTextLayout::kMostFonts, kTexts[3]);
    ExpectSameAsWx(steps, "more fonts than are kept at once");
}

TEST(CairoTextLayout, KeepsOnlyTextsThatComeAgainAndNoMoreThanItMay)
{
    PatternedPicture picture(60, 30);
    const wxFont font = MakeFont(kFonts.front());
    const wxFont other = MakeFont(kFonts[1]);
    const std::vector<std::string> numbers = PieceNumbers(3000);

    CairoTextLayout layout;
    for (const std::string& number : numbers)
        MeasureAndDraw(layout, picture.Dc(), font, number);
    EXPECT_EQ(layout.KeptCount(), 0u) << "texts drawn once";

    // The same text in another font is another text; a text the scratch
    // layout still holds is not laid out again.
    const wxFont third = MakeFont(kFonts[2]);
    for (const wxFont* f : {&font, &other, &other, &third, &font, &other})
        MeasureAndDraw(layout, picture.Dc(), *f, "Rohr DN 100");
    EXPECT_EQ(layout.KeptCount(), 2u);

    // Texts coming back, more of them than may be kept.
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < CairoTextLayout::kMostKept + 40; ++i)
            MeasureAndDraw(layout, picture.Dc(), font, numbers[i]);
    EXPECT_EQ(layout.KeptCount(), CairoTextLayout::kMostKept);
    for (const std::string& number : numbers)
        MeasureAndDraw(layout, picture.Dc(), font, number);
    EXPECT_EQ(layout.KeptCount(), CairoTextLayout::kMostKept);
}
