#pragma once
// Pango layouts kept for a device's cairo context, through which a screen
// canvas measures and draws its texts.
//
// wx makes a new layout for every measurement and every drawing of a text,
// so a label measured and then drawn was laid out twice, and most of a big
// drawing's first paint went into that. Here a text measured and then drawn
// in the same font is laid out once, in a scratch layout.
//
// A paint draws many texts again and again (the info boxes of every piece
// of one article), so a text laid out a second time while its first laying
// out is still remembered gets a layout of its own, kept with its lines
// until it is the least recently used of the most kept. Texts drawn once
// (piece numbers) only pass through the scratch layout and cost what they
// cost before. A cairo context of its own drops them all.
//
// Width and Draw give exactly what wxDC::GetTextExtent and
// wxGraphicsContext::DrawText give on the same context: the wxFont's own
// Pango description, the same text, a layout made on the same context with
// text anti-aliasing as DrawText has it, the same colour and position.
// That holds only where Serves says so; elsewhere the caller uses wx.

#include <wx/colour.h>
#include <wx/font.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class wxGraphicsContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _cairo cairo_t;

namespace platform {

class CairoTextLayout {
public:
    // Enough for the distinct lines of a big network's info boxes; a kept
    // layout of a short text takes a few kilobytes.
    static constexpr std::size_t kMostKept = 256;
    // A paint uses a handful of fonts; with more than this many the kept
    // layouts start afresh rather than search a long list on every text.
    static constexpr std::size_t kMostFonts = 16;

    explicit CairoTextLayout(std::size_t mostKept = kMostKept);
    ~CairoTextLayout();
    CairoTextLayout(const CairoTextLayout&) = delete;
    CairoTextLayout& operator=(const CairoTextLayout&) = delete;

    // Whether texts in `font` on `gc` may go through the kept layout: not
    // where wx would scale the font (a system font scaling), add attributes
    // (underline, strike-through) or lay out for a scaled or turned context.
    static bool Serves(wxGraphicsContext& gc, const wxFont& font);

    // What GetTextExtent(text).x gives for the program text `text` on a DC
    // drawing through `gc` in `font`.
    int Width(wxGraphicsContext& gc, const wxFont& font, std::string_view text);
    // Draws what gc.DrawText(text, x, y) draws with `font` in `colour`, with
    // the context's anti-aliasing on as for text.
    void Draw(wxGraphicsContext& gc, const wxFont& font, std::string_view text, int x, int y, const wxColour& colour);

    // How many texts have a layout of their own.
    std::size_t KeptCount() const { return m_kept.size(); }

private:
    struct Kept {
        std::size_t font;
        std::string text;
        PangoLayout* layout;
    };
    using KeptList = std::list<Kept>;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // A font the kept layouts are in, and its texts that have a layout.
    struct KeptFont {
        PangoFontDescription* description;
        std::unordered_map<std::string, KeptList::iterator, TextHash, std::equal_to<>> texts;
    };

    // The layout holding `text` in `font`, made for gc's cairo context.
    PangoLayout* Prepare(wxGraphicsContext& gc, const wxFont& font, std::string_view text);
    // The index of `description` among the kept fonts, added if new.
    std::size_t FontIndex(const PangoFontDescription* description);
    // A layout for `text` in font `font` kept from now on, the least
    // recently used one's where as many are kept as may be.
    PangoLayout* Keep(std::size_t font, std::string_view text);
    void DropKept();
    // Remembers that the text of `hash` was laid out, forgetting the
    // oldest one remembered where as many are remembered as may be.
    void Remember(std::uint64_t hash);

    const std::size_t m_mostKept;
    PangoLayout* m_layout = nullptr;
    cairo_t* m_madeFor = nullptr;
    // The program text the scratch layout holds and the index of its font:
    // setting a text lays it out anew.
    std::string m_text;
    std::size_t m_textFont = SIZE_MAX;
    // Most recently used first.
    KeptList m_kept;
    std::vector<KeptFont> m_fonts;
    std::size_t m_lastFont = 0;
    // Hashes of the last texts laid out in the scratch layout (of their
    // text and font), and the order they came in, the oldest at m_seenNext
    // once there are as many as are remembered.
    std::unordered_set<std::uint64_t> m_seen;
    std::vector<std::uint64_t> m_seenOrder;
    std::size_t m_seenNext = 0;
};

} // namespace platform
