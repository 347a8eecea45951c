/*
 * Builds a list of cases the catalogue content must exercise, each a flag saying whether some
 * record meets it and a line describing it, and returns the descriptions of the cases no record
 * meets. The constructor stores the content and the data folder. FindGaps does all the work in one
 * pass. It layers small any-of helpers over library objects, their connection points and their
 * accessory lines, then checks sizes, media, views, warnings, texts per language and accessories.
 * Picture cases also look on disk, below the data folder's Images2D and Images3D folders. Gaps
 * come back in the order the cases were added, so the output is stable from run to run.
 */
#include "CatalogueCoverage.h"

#include "platform/DataFolders.h"
#include "platform/NumberFormat.h"
#include "support/ccText.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

namespace {

// The names and numbers the connection rule singles out.
constexpr const char* kQuickCouplingPrefix = "761-QZB";
// An object with this order number counts only if it also has a coupling point of type 4, 5 or 6.
constexpr const char* kTransitionOrderNumber = "648 207 5113";
// Each name must occur as an exact short name. Objects with any other name can supply the separate
// d125 spigot case.
constexpr const char* kTransitionPartnerNames[] = {"PE-125-d125 SDR 11", "PE-125-d125 SDR 17"};
// Each category here needs at least one library object in it, or the case for that category is a
// gap.
constexpr int32_t kExcludedCategories[] = {45, 46, 48, 65};
// Inclusive upper bound: types 0 to 21, so 22 cases, one per type.
constexpr int32_t kLastConnectionType = 21;
// Sizes whose filter labels read "QEL".
constexpr int32_t kQelSizes[] = {34, 46, 69};
// Longer texts need the 3-byte length prefix of the archive.
constexpr std::size_t kShortStringLimit = 255;
// The language choice never offers this one; the demo keeps it without texts.
constexpr const char* kLanguageNeverOffered = "SI";

// The size check keeps front() and back() off an empty string. "[abc]" and even "[]" count as
// keys; "[abc" and "abc]" do not.
bool IsLanguageKeyWarning(const std::string& warning)
{
    return warning.size() >= 2 && warning.front() == '[' && warning.back() == ']';
}

// Inclusive on both ends, so exactly types 4, 5 and 6 are couplings.
bool IsCoupling(int32_t type) { return type >= 4 && type <= 6; }

// True when any quantity is nonzero. An empty list gives false, so such a line counts as having no
// quantity.
bool HasQuantity(const CAdditionalObject& line)
{
    return std::any_of(line.m_nQuantities.begin(), line.m_nQuantities.end(), [](int32_t n) { return n != 0; });
}

// Packs the three media into bits: gas 1, water 2, sewage 4. Gas and sewage set gives 5; none set
// gives 0.
int MediaFlags(int32_t gas, int32_t water, int32_t sewage)
{
    return (gas ? 1 : 0) | (water ? 2 : 0) | (sewage ? 4 : 0);
}

// Counts the set bits among the three low bits. For example, 5 (gas and sewage) gives 2.
int FlagCount(int flags) { return (flags & 1) + ((flags >> 1) & 1) + ((flags >> 2) & 1); }

} // namespace

CatalogueCoverage::CatalogueCoverage(const CatalogueContent& content, std::string dataFolder)
    : m_content(content), m_dataFolder(std::move(dataFolder))
{
}

// Backslashes become forward slashes, so a name like "pipes\a.png" resolves to
// Images2D/pipes/a.png. A directory or an absent path gives false.
bool CatalogueCoverage::PictureExists(bool image3D, const std::string& name) const
{
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::string folder = platform::JoinPath(m_dataFolder, image3D ? "Images3D" : "Images2D");
    return std::filesystem::is_regular_file(platform::JoinPath(folder, relative));
}

// Each expect call appends one case. Nothing stops early, so every gap is reported in one run.
std::vector<std::string> CatalogueCoverage::FindGaps() const
{
    const auto& objects = m_content.libraryObjects;
    // The helpers nest: anyPoint is anyObject over each object's points, and anyPointLine is
    // anyPoint over each point's accessories. anyObjectLine is anyObject over the object's own
    // accessories.
    auto anyObject = [&](const std::function<bool(const CLibraryObject&)>& test) {
        return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return test(*object); });
    };
    auto anyPoint = [&](const std::function<bool(const CCadObjectConnectionPoint&)>& test) {
        return anyObject([&](const CLibraryObject& object) {
            return std::any_of(object.m_ConnectionPoints.begin(), object.m_ConnectionPoints.end(),
                               test);
        });
    };
    auto anyPointLine = [&](const std::function<bool(const CAdditionalObject&)>& test) {
        return anyPoint([&](const CCadObjectConnectionPoint& point) {
            return std::any_of(point.m_Accessories.begin(), point.m_Accessories.end(),
                               test);
        });
    };
    auto anyObjectLine = [&](const std::function<bool(const CAdditionalObject&)>& test) {
        return anyObject([&](const CLibraryObject& object) {
            return std::any_of(object.m_Accessories.begin(), object.m_Accessories.end(),
                               test);
        });
    };
    // substr(0, 7) returns the whole name when it is shorter than seven characters, so short names
    // simply fail the comparison.
    auto prefix = [](const CLibraryObject& object) { return object.m_strShortName.substr(0, 7); };
    auto hasLanguage = [&](const std::string& code) {
        return std::any_of(m_content.languages.begin(), m_content.languages.end(),
                           [&](const auto& language) { return language->m_strCode == code; });
    };
    // True if any text map of objects, categories, main groups, articles or article groups has an
    // entry for the code, even an empty one. It stops at the first hit.
    auto anyText = [&](const std::string& code) {
        auto in = [&](const StringMap& texts) { return texts.count(code) != 0; };
        return anyObject([&](const CLibraryObject& o) { return in(o.m_ShortNames) || in(o.m_Captions); }) ||
               std::any_of(m_content.categories.begin(), m_content.categories.end(),
                           [&](const auto& c) { return in(c->m_Names); }) ||
               std::any_of(m_content.maingroups.begin(), m_content.maingroups.end(),
                           [&](const auto& g) { return in(g->m_Names) || in(g->m_SecondTexts); }) ||
               std::any_of(m_content.articles.begin(), m_content.articles.end(),
                           [&](const auto& a) { return in(a->m_Captions); }) ||
               std::any_of(m_content.articlegroups.begin(), m_content.articlegroups.end(),
                           [&](const auto& g) { return in(g->m_FirstTexts) || in(g->m_SecondTexts); });
    };

    // Pairs of (covered, description), kept in insertion order for the report.
    std::vector<std::pair<bool, std::string>> cases;
    auto expect = [&](bool covered, std::string what) { cases.emplace_back(covered, std::move(what)); };

    for (int32_t type = 0; type <= kLastConnectionType; ++type)
        expect(anyPoint([&](const CCadObjectConnectionPoint& p) { return p.m_nType == type; }),
               platform::FormatText("a connection point of type %d", type));

    // The article exclusions of the connection rule.
    for (int32_t category : kExcludedCategories)
        expect(anyObject([&](const CLibraryObject& o) { return o.m_nCategoryId == category; }),
               platform::FormatText("a library object in category %d, which quick couplings must not join",
                                    category));
    // An exact match of the first seven characters.
    expect(anyObject([&](const CLibraryObject& o) { return prefix(o) == kQuickCouplingPrefix; }),
           std::string("a short name beginning \"") + kQuickCouplingPrefix + "\"");
    // The prefix must differ as written yet match after ccMakeUpper, so an exact match never
    // satisfies this case.
    expect(anyObject([&](const CLibraryObject& o) {
               return prefix(o) != kQuickCouplingPrefix && ccMakeUpper(prefix(o)) == kQuickCouplingPrefix;
           }),
           std::string("a short name beginning \"") + kQuickCouplingPrefix + "\" in other letter case");
    // Both conditions must hold on the same object.
    expect(anyObject([&](const CLibraryObject& o) {
               return o.m_strOrderNumber == kTransitionOrderNumber &&
                      std::any_of(o.m_ConnectionPoints.begin(), o.m_ConnectionPoints.end(),
                                  [](const CCadObjectConnectionPoint& p) { return IsCoupling(p.m_nType); });
           }),
           std::string("order number \"") + kTransitionOrderNumber + "\" with a coupling point (type 4, 5 or 6)");
    for (const char* name : kTransitionPartnerNames)
        expect(anyObject([&](const CLibraryObject& o) { return o.m_strShortName == name; }),
               std::string("the short name \"") + name + "\"");
    // Needs a type-1 point with minimum size exactly 125 on an object whose short name is neither
    // partner name.
    expect(anyObject([&](const CLibraryObject& o) {
               return std::none_of(std::begin(kTransitionPartnerNames), std::end(kTransitionPartnerNames),
                                   [&](const char* name) { return o.m_strShortName == name; }) &&
                      std::any_of(o.m_ConnectionPoints.begin(), o.m_ConnectionPoints.end(), [](const CCadObjectConnectionPoint& p) {
                          return p.m_nType == 1 && p.m_dMinSize == 125;
                      });
           }),
           "a further d125 spigot under another short name");
    // A substring match anywhere in the short name, checked separately for each pressure.
    for (const char* pressure : {"PN10", "PN16"})
        expect(anyObject([&](const CLibraryObject& o) { return o.m_strShortName.find(pressure) != std::string::npos; }),
               std::string("a short name holding \"") + pressure + "\"");

    // Size ranges and the size filter.
    expect(anyPoint([](const CCadObjectConnectionPoint& p) { return !p.m_bRange1On; }), "size range 1 switched off");
    // Being switched on is not enough: the maximum must exceed the minimum, since equal bounds
    // describe a single size.
    expect(anyPoint([](const CCadObjectConnectionPoint& p) { return p.m_bRange2On && p.m_dMaxSize2 > p.m_dMinSize2; }),
           "size range 2 switched on as a range");
    // The same rule as for range 2: switched on and maximum above minimum.
    expect(anyPoint([](const CCadObjectConnectionPoint& p) { return p.m_bRange3On && p.m_dMaxSize3 > p.m_dMinSize3; }),
           "size range 3 switched on as a range");
    // Range 1 has no switch test here, only maximum above minimum.
    expect(anyPoint([](const CCadObjectConnectionPoint& p) { return p.m_dMaxSize > p.m_dMinSize; }),
           "size range 1 as a range");
    for (int32_t size : kQelSizes)
        expect(anyPoint([&](const CCadObjectConnectionPoint& p) { return p.m_dMinSize == size; }),
               platform::FormatText("a connection point of size %d (a \"QEL\" filter entry)", size));

    // Lengths, media, views.
    expect(anyObject([](const CLibraryObject& o) { return o.m_bVariableLength && o.m_dFixedPart == 0; }),
           "a variable-length object without fixed part");
    // Strictly positive fixed part; the zero case is the one just above.
    expect(anyObject([](const CLibraryObject& o) { return o.m_bVariableLength && o.m_dFixedPart > 0; }),
           "a variable-length object with a fixed part");
    // Distinct flag combinations from objects and articles together. Because it is a set, two
    // records with the same pair count once.
    std::set<int> media;
    for (const auto& o : objects)
        media.insert(MediaFlags(o->m_bGas, o->m_bWater, o->m_bSewage));
    for (const auto& a : m_content.articles)
        media.insert(MediaFlags(a->m_nGas, a->m_nWater, a->m_nSewage));
    // Flag value 0 means no medium flag is set at all.
    expect(media.count(0) != 0, "an article for every medium (no medium flag set)");
    // Any single-bit combination: 1, 2 or 4.
    expect(std::any_of(media.begin(), media.end(), [](int flags) { return FlagCount(flags) == 1; }),
           "an article for one medium");
    // Needs two different two-bit combinations, for example 3 and 5; 3 occurring twice is not
    // enough.
    expect(std::count_if(media.begin(), media.end(), [](int flags) { return FlagCount(flags) == 2; }) >= 2,
           "articles for two different pairs of media");
    // View kinds 1, 2 and 3, one case each.
    for (int32_t view = 1; view <= 3; ++view)
        expect(anyObject([&](const CLibraryObject& o) { return o.m_nViewKind == view; }),
               platform::FormatText("a library object of view kind %d", view));
    // Met by an object whose connection point list is empty.
    expect(anyObject([](const CLibraryObject& o) { return o.m_ConnectionPoints.empty(); }),
           "a library object without connection points");

    // Warnings.
    expect(anyObject([](const CLibraryObject& o) { return IsLanguageKeyWarning(o.m_strWarning); }),
           "a warning naming a language text (\"[key]\")");
    // Any non-empty warning that is not bracketed like "[key]".
    expect(anyObject([](const CLibraryObject& o) {
               return !o.m_strWarning.empty() && !IsLanguageKeyWarning(o.m_strWarning);
           }),
           "a plain warning");
    // Strictly more than 255 characters, the point where the 3-byte length prefix is needed.
    expect(anyObject([](const CLibraryObject& o) { return o.m_strWarning.size() > kShortStringLimit; }),
           "a warning longer than 255 characters");

    // Pictures.
    expect(anyObject([&](const CLibraryObject& o) {
               // The name must contain a slash of either kind and the file must exist.
               const std::string name = o.GetImagePath(false, false);
               return name.find_first_of("\\/") != std::string::npos && PictureExists(false, name);
           }),
           "a 2-D picture in a subfolder");
    expect(anyObject([&](const CLibraryObject& o) {
               const std::string name = o.GetImagePath(false, false);
               // A non-empty 2-D name with no file behind it.
               return !name.empty() && !PictureExists(false, name);
           }),
           "a 2-D picture that is named but missing");
    expect(anyObject([&](const CLibraryObject& o) {
               // A non-empty 3-D name whose file exists.
               const std::string name = o.GetImagePath(true, false);
               return !name.empty() && PictureExists(true, name);
           }),
           "a 3-D picture");
    // Decided by the 2-D path alone; a 3-D picture does not matter here.
    expect(anyObject([](const CLibraryObject& o) { return o.GetImagePath(false, false).empty(); }),
           "a library object without picture");

    // Languages: every text that exists in German exists in every language
    // the program offers, so that no tile, list or inquiry file shows a
    // blank; and one language without texts, which is not offered.
    for (const char* code : {"DE", "EN", "NL", kLanguageNeverOffered})
        expect(hasLanguage(code), std::string("the language ") + code);
    // Holds only if no text map anywhere has an entry for this code.
    expect(!anyText(kLanguageNeverOffered), std::string(kLanguageNeverOffered) + " as a language without any text");
    // Maps without a non-empty German text are skipped. Otherwise each listed language except the
    // one never offered adds its own case, German included, which its own text always meets.
    auto inEveryLanguage = [&](const StringMap& texts, const std::string& what) {
        const auto german = texts.find("DE");
        if (german == texts.end() || german->second.empty())
            return;
        // Only languages present in the content are checked. A code missing from the language list
        // adds no case here.
        for (const auto& language : m_content.languages) {
            const std::string& code = language->m_strCode;
            if (code == kLanguageNeverOffered)
                continue;
            const auto text = texts.find(code);
            expect(text != texts.end() && !text->second.empty(), "the " + code + " text of " + what);
        }
    };
    // One check per text map per record, labelled with the record's id so the report names the
    // record.
    for (const auto& o : objects) {
        inEveryLanguage(o->m_ShortNames, platform::FormatText("library object %d's short name", o->m_nId));
        inEveryLanguage(o->m_Captions, platform::FormatText("library object %d's caption", o->m_nId));
    }
    for (const auto& a : m_content.articles)
        inEveryLanguage(a->m_Captions, platform::FormatText("article %d's caption", a->m_nId));
    for (const auto& g : m_content.articlegroups) {
        inEveryLanguage(g->m_FirstTexts, platform::FormatText("article group %d's first text", g->m_nId));
        inEveryLanguage(g->m_SecondTexts, platform::FormatText("article group %d's second text", g->m_nId));
    }
    for (const auto& c : m_content.categories)
        inEveryLanguage(c->m_Names, platform::FormatText("category %d's name", c->m_nId));
    for (const auto& g : m_content.maingroups) {
        inEveryLanguage(g->m_Names, platform::FormatText("main group %d's name", g->m_nId));
        inEveryLanguage(g->m_SecondTexts, platform::FormatText("main group %d's second text", g->m_nId));
    }

    // Categories and main groups.
    expect(anyObject([](const CLibraryObject& o) { return o.m_nCategoryId == -1; }),
           "a library object without category");
    // -1 means no main group, just as -1 on an object means no category.
    expect(std::any_of(m_content.categories.begin(), m_content.categories.end(),
                       [](const auto& c) { return c->m_nMaingroupId == -1; }),
           "a category without main group");

    // Accessories.
    expect(anyPointLine([](const CAdditionalObject& l) { return l.m_bAddAutomatically != 0; }),
           "a point accessory added automatically");
    // The three point-accessory cases split lines by the automatic flag and by HasQuantity:
    // automatic, by quantity, or neither.
    expect(anyPointLine([](const CAdditionalObject& l) { return !l.m_bAddAutomatically && HasQuantity(l); }),
           "a point accessory added by the partner's slot");
    expect(anyPointLine([](const CAdditionalObject& l) { return !l.m_bAddAutomatically && !HasQuantity(l); }),
           "an optional point accessory");
    // A non-empty category string is enough; its contents are not parsed.
    expect(anyObjectLine([](const CAdditionalObject& l) { return !l.m_strRemoveCategories.empty(); }),
           "an object accessory removed on connection");
    expect(anyObjectLine([](const CAdditionalObject& l) { return !l.m_strAddCategories.empty(); }),
           "an object accessory added on connection");
    // Any nonzero entry in m_nExtra meets this case.
    expect(anyObjectLine([](const CAdditionalObject& l) {
               return std::any_of(l.m_nExtra.begin(), l.m_nExtra.end(), [](int32_t n) { return n != 0; });
           }),
           "an accessory line with its three numbers set");
    expect(anyObject([](const CLibraryObject& o) { return !o.m_KeySet.empty(); }), "a library object with keys");
    expect(std::any_of(m_content.articles.begin(), m_content.articles.end(),
                       [](const auto& a) { return a->m_nShowSymbol != 0; }),
           "an article that shows its symbol");
    // Only requires that at least one article group exists.
    expect(!m_content.articlegroups.empty(), "an article group");

    // An empty result means every case is covered.
    std::vector<std::string> gaps;
    for (const auto& [covered, what] : cases) {
        if (!covered)
            gaps.push_back(what);
    }
    return gaps;
}
