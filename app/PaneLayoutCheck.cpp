/*
 * Checks a stored perspective part by part. After the header, each part between unescaped '|' is
 * either a dock size or a pane, and one failing part rejects the whole layout. A pane needs a
 * non-empty name and every key of the bounds table, each in range. A floating pane must also have
 * a size and be reachable on some display.
 */
#include "PaneLayoutCheck.h"

#include <charconv>
#include <map>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kHeader = "layout2|";
constexpr unsigned kFloatingFlag = 1; // the manager's "floating" state bit
// The part of a floating pane that must be on a display to be reachable.
constexpr int kReachable = 16;

// Splits at `separator` where no backslash escapes it.
std::vector<std::string_view> SplitUnescaped(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash skips the next character, so "a\;b" stays one part, with the backslash
        // included.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last separator is always added, so "a|" yields "a" and "".
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<long long> Number(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, unparsable or overflowing numbers, and trailing characters as in "12px".
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool InRange(std::string_view text, long long low, long long high)
{
    const std::optional<long long> value = Number(text);
    return value && *value >= low && *value <= high;
}

// The bounds of every numeric key a pane has (the manager writes them all).
struct Bounds {
    long long low;
    long long high;
};
const std::map<std::string_view, Bounds>& PaneNumberBounds()
{
    // Its 16 keys are also the count a complete pane must reach.
    static const std::map<std::string_view, Bounds> bounds = {
        {"state", {0, 0xFFFFFFFFLL}},
        {"dir", {0, 5}},
        {"layer", {0, kMaxPaneLayer}},
        {"row", {0, kMaxPaneRow}},
        {"pos", {0, kMaxPanePosition}},
        {"prop", {0, 1000000}},
        {"bestw", {-1, kMaxPaneSize}},
        {"besth", {-1, kMaxPaneSize}},
        {"minw", {-1, kMaxPaneSize}},
        {"minh", {-1, kMaxPaneSize}},
        {"maxw", {-1, kMaxPaneSize}},
        {"maxh", {-1, kMaxPaneSize}},
        {"floatx", {-kMaxPaneSize * 4LL, kMaxPaneSize * 4LL}},
        {"floaty", {-kMaxPaneSize * 4LL, kMaxPaneSize * 4LL}},
        {"floatw", {-1, kMaxPaneSize}},
        {"floath", {-1, kMaxPaneSize}},
    };
    return bounds;
}

bool IsSanePane(std::string_view pane, const std::vector<ScreenRect>& displays)
{
    std::map<std::string_view, long long> numbers;
    bool named = false;
    for (const std::string_view field : SplitUnescaped(pane, ';')) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view key = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);
        if (key == "name" || key == "caption") {
            // Only a non-empty name makes the pane named; captions may hold any text.
            named |= key == "name" && !value.empty();
            continue;
        }
        const auto bounds = PaneNumberBounds().find(key);
        if (bounds == PaneNumberBounds().end() || !InRange(value, bounds->second.low, bounds->second.high))
            return false;
        // Number cannot fail here, since InRange accepted the same text; a repeated key keeps its
        // last value.
        numbers[key] = *Number(value);
    }
    // A missing key leaves fewer entries than the table has, which rejects the pane.
    if (!named || numbers.size() != PaneNumberBounds().size())
        return false;
    if ((numbers["state"] & kFloatingFlag) == 0)
        return true;
    // A floating pane has a size and is reachable on a present display.
    const ScreenRect window{static_cast<int>(numbers["floatx"]), static_cast<int>(numbers["floaty"]),
                            static_cast<int>(numbers["floatw"]), static_cast<int>(numbers["floath"])};
    // The table allows -1 for floatw and floath; a floating pane does not.
    if (window.width <= 0 || window.height <= 0)
        return false;
    for (const ScreenRect& display : displays) {
        // Example: a 300×200 pane at (1910,1070) on a 1920×1080 display at (0,0) overlaps 10×10 =
        // 100 pixels, below 16×16 = 256, so that display does not count.
        if (window.width <= display.width && window.height <= display.height &&
            OverlapArea(window, display) >= int64_t{kReachable} * kReachable)
            return true;
    }
    return false;
}

// "dock_size(dir,layer,row)=size"
bool IsSaneDockSize(std::string_view part)
{
    constexpr std::string_view prefix = "dock_size(";
    const std::size_t close = part.find(")=");
    if (!part.starts_with(prefix) || close == std::string_view::npos)
        return false;
    // Example: "dock_size(4,0,1)=250" gives dir 4, layer 0, row 1 and size 250, all within bounds.
    const std::vector<std::string_view> place = SplitUnescaped(part.substr(prefix.size(), close - prefix.size()), ',');
    return place.size() == 3 && InRange(place[0], 0, 5) && InRange(place[1], 0, kMaxPaneLayer) &&
           InRange(place[2], 0, kMaxPaneRow) && InRange(part.substr(close + 2), 0, kMaxPaneSize);
}

} // namespace

bool IsSanePaneLayout(const std::string& layout, const std::vector<ScreenRect>& displays)
{
    const std::string_view text = layout;
    if (!text.starts_with(kHeader))
        return false;
    for (const std::string_view part : SplitUnescaped(text.substr(kHeader.size()), '|')) {
        // Empty parts come from the '|' that ends each entry.
        if (part.empty())
            continue;
        // Only the "dock_size(" prefix makes a part a dock size; every other part is checked as a
        // pane.
        if (part.starts_with("dock_size(") ? !IsSaneDockSize(part) : !IsSanePane(part, displays))
            return false;
    }
    return true;
}
