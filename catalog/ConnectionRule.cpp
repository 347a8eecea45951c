// Whether two connection points may be joined: article exclusions, the
// connection type table and the nominal size ranges.

#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"

#include "platform/NumberFormat.h"
#include "support/ccText.h"

#include <array>
#include <bitset>
#include <initializer_list>

namespace {

constexpr int kTypeCount = 22;
using TypeSet = std::bitset<kTypeCount>;

constexpr const char* kQuickCouplingPrefix = "761-QZB";
constexpr const char* kTransitionCouplingOrderNumber = "648 207 5113";

constexpr TypeSet Types(std::initializer_list<int> types)
{
    unsigned long long mask = 0;
    for (const int type : types)
        mask |= 1ULL << type;
    return TypeSet(mask);
}

// For each type of point A, the types of point B it joins with. Symmetric.
constexpr std::array<TypeSet, kTypeCount> kTypeTable = {
    Types({1, 10}),                         // 0
    Types({0, 4, 5, 6, 9, 11, 12}),         // 1
    Types({2, 17}),                         // 2
    Types({4, 5, 6}),                       // 3
    Types({1, 3, 8, 10}),                   // 4
    Types({1, 3, 8, 10, 20, 21}),           // 5
    Types({1, 3, 8, 10, 21}),               // 6
    Types({8}),                             // 7
    Types({4, 5, 6, 7}),                    // 8
    Types({1, 10}),                         // 9
    Types({0, 4, 5, 6, 9, 11, 12}),         // 10
    Types({1, 10}),                         // 11
    Types({1, 10, 13, 14, 15, 16, 18, 19}), // 12
    Types({12, 14}),                        // 13
    Types({12, 13}),                        // 14
    Types({12, 16}),                        // 15
    Types({12, 15}),                        // 16
    Types({2, 17}),                         // 17
    Types({12, 19}),                        // 18
    Types({12, 18}),                        // 19
    Types({5}),                             // 20
    Types({5, 6}),                          // 21
};

// Codes outside the table skip the type test; a code of B outside it
// matches no set.
bool TypesPass(int32_t typeA, int32_t typeB)
{
    if (typeA < 0 || typeA >= kTypeCount)
        return true;
    return typeB >= 0 && typeB < kTypeCount && kTypeTable[static_cast<std::size_t>(typeA)].test(static_cast<std::size_t>(typeB));
}

bool HasQuickCouplingPrefix(const CLibraryObject& library)
{
    return ccMakeUpper(library.m_strShortName.substr(0, 7)) == kQuickCouplingPrefix;
}

bool IsRestrictedCategory(const CLibraryObject& library)
{
    const int32_t category = library.m_nCategoryId;
    return category == 45 || category == 46 || category == 48 || category == 65;
}

// Step 1: articles that must not meet, whatever their points say.
bool ArticlesExcluded(const CCadObjectConnectionPoint& pointB, const CLibraryObject& libraryA,
                      const CLibraryObject& libraryB, std::string_view nameA, std::string_view nameB)
{
    // The special article is looked at first, wherever it stands; the
    // points keep their roles.
    const bool swap = HasQuickCouplingPrefix(libraryB) || libraryB.m_strOrderNumber == kTransitionCouplingOrderNumber;
    const CLibraryObject& p = swap ? libraryB : libraryA;
    const CLibraryObject& q = swap ? libraryA : libraryB;

    // The quick coupling is not approved for cast fittings and valves,
    // steel pipes and steel flanges.
    if (HasQuickCouplingPrefix(p)) {
        if (IsRestrictedCategory(q))
            return true;
    } else if (HasQuickCouplingPrefix(q) && IsRestrictedCategory(p)) {
        return true;
    }

    // The transition coupling's coupling end only suits SDR 11 and SDR 17.
    const int32_t typeB = pointB.m_nType;
    if (p.m_strOrderNumber == kTransitionCouplingOrderNumber && (typeB == 4 || typeB == 5 || typeB == 6) &&
        q.m_strShortName != "PE-125-d125 SDR 11" && q.m_strShortName != "PE-125-d125 SDR 17")
        return true;

    // Pressure classes 10 and 16 never meet.
    const auto has = [](std::string_view name, const char* part) { return name.find(part) != std::string_view::npos; };
    return (has(nameA, "PN10") && has(nameB, "PN16")) || (has(nameA, "PN16") && has(nameB, "PN10"));
}

struct SizeRange {
    int32_t on;
    double min;
    double max;
};

// Ranges in thousandths, as integers; an upper end of 0 is the lower end.
bool RangesOverlap(const SizeRange& a, const SizeRange& b)
{
    const auto ends = [](const SizeRange& range, int& low, int& high) {
        low = platform::SaturatingToInt(range.min * 1000.0);
        high = platform::SaturatingToInt(range.max * 1000.0);
        if (high == 0)
            high = low;
    };
    int lowA, highA, lowB, highB;
    ends(a, lowA, highA);
    ends(b, lowB, highB);
    return !(highA < lowB || lowA > highB);
}

std::string_view GermanShortName(const CLibraryObject* library)
{
    return library ? library->GetGermanShortName() : std::string_view();
}

} // namespace

bool CCadObjectConnectionPoint::CanConnect(const CCadObjectConnectionPoint& pointB, const CLibraryObject* libraryA,
                                           const CLibraryObject* libraryB) const
{
    return CanConnect(pointB, libraryA, libraryB, GermanShortName(libraryA), GermanShortName(libraryB));
}

bool CCadObjectConnectionPoint::CanConnect(const CCadObjectConnectionPoint& pointB, const CLibraryObject* libraryA,
                                           const CLibraryObject* libraryB, std::string_view nameA,
                                           std::string_view nameB) const
{
    if (libraryA && libraryB && ArticlesExcluded(pointB, *libraryA, *libraryB, nameA, nameB))
        return false;

    if (!TypesPass(m_nType, pointB.m_nType))
        return false;

    const std::array<SizeRange, 3> rangesA = {SizeRange{m_bRange1On, m_dMinSize, m_dMaxSize},
                                              SizeRange{m_bRange2On, m_dMinSize2, m_dMaxSize2},
                                              SizeRange{m_bRange3On, m_dMinSize3, m_dMaxSize3}};
    const std::array<SizeRange, 3> rangesB = {SizeRange{pointB.m_bRange1On, pointB.m_dMinSize, pointB.m_dMaxSize},
                                              SizeRange{pointB.m_bRange2On, pointB.m_dMinSize2, pointB.m_dMaxSize2},
                                              SizeRange{pointB.m_bRange3On, pointB.m_dMinSize3, pointB.m_dMaxSize3}};
    for (std::size_t i = 0; i < rangesA.size(); ++i)
        if (rangesA[i].on && rangesB[i].on && !RangesOverlap(rangesA[i], rangesB[i]))
            return false;
    return true;
}
