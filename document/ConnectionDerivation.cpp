#include "document/ConnectionDerivation.h"

#include "document/DerivationWorkspace.h"

#include "catalog/CCadObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"

#include "platform/NumberFormat.h"
#include "support/CTokenString.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

namespace {

// The four numbers that say which connection an entry is.
using EntryKey = std::array<int32_t, 4>;

EntryKey KeyOf(const CConnectionEntry& entry)
{
    return {entry.m_nFromObject, entry.m_nFromPoint, entry.m_nToObject, entry.m_nToPoint};
}

} // namespace

ConnectionDerivation::Result& ConnectionDerivation::Derive(const Objects& objects, Entries& previous, bool loading,
                                                           DerivationWorkspace& workspace)
{
    ConnectionDerivation derivation(objects, previous, loading, workspace);
    derivation.CollectPoints();
    derivation.MatchAndBuildEntries(derivation.PairPoints());
    derivation.SortEntries();
    derivation.ApplyPartnerRules();
    return derivation.m_result;
}

int ConnectionDerivation::GetConnectionTypeRank(int32_t typeCode)
{
    // Slot by type code 0 to 21.
    static constexpr std::array<int, 22> kSlots = {3, 2, 4, 9, 5, 7, 8, 0, 6, 10, 2,
                                                   3, 1, 14, 13, 12, 11, 4, 16, 15, 17, 18};
    return typeCode >= 0 && typeCode < static_cast<int32_t>(kSlots.size()) ? kSlots[static_cast<std::size_t>(typeCode)]
                                                                            : -1;
}

const CCadObjectConnectionPoint* ConnectionDerivation::GetConnectionPoint(const Objects& objects, int32_t pieceNumber,
                                                                          int32_t pointIndex)
{
    if (pieceNumber < 1 || static_cast<std::size_t>(pieceNumber) > objects.size() || pointIndex < 0)
        return nullptr;
    const CLibraryObject* library = objects[static_cast<std::size_t>(pieceNumber) - 1]->GetLibraryObject();
    if (!library || static_cast<std::size_t>(pointIndex) >= library->m_ConnectionPoints.size())
        return nullptr;
    return &library->m_ConnectionPoints[static_cast<std::size_t>(pointIndex)];
}

bool ConnectionDerivation::IsInCategories(const std::string& categories, const CCadObject* partner)
{
    if (!partner || !partner->m_pLibraryObject)
        return false;
    const int32_t category = partner->m_pLibraryObject->m_nCategoryId;
    CTokenString tokens;
    tokens.SetText(categories);
    std::string token;
    for (bool more = tokens.GetFirst(token); more; more = tokens.GetNext(token)) {
        if (platform::ParseInt(token) == category)
            return true;
    }
    return false;
}

ConnectionDerivation::ConnectionDerivation(const Objects& objects, Entries& previous, bool loading,
                                           DerivationWorkspace& workspace)
    : m_objects(objects), m_previous(previous), m_loading(loading), m_work(workspace), m_result(workspace.result)
{
    m_result.entries.clear();
    m_result.kept.clear();
    m_result.fresh.clear();
    m_result.accessoryChanges.clear();
}

CCadObject* ConnectionDerivation::ObjectOf(int32_t pieceNumber) const
{
    return pieceNumber >= 1 && static_cast<std::size_t>(pieceNumber) <= m_objects.size()
               ? m_objects[static_cast<std::size_t>(pieceNumber) - 1].get()
               : nullptr;
}

void ConnectionDerivation::CollectPoints()
{
    auto& points = m_work.points;
    auto& positions = m_work.positions;
    points.clear();
    positions.clear();
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const CCadObject& object = *m_objects[i];
        const CLibraryObject* library = object.GetLibraryObject();
        if (!library)
            continue;
        for (std::size_t j = 0; j < library->m_ConnectionPoints.size(); ++j) {
            const CCadObjectConnectionPoint* point = &library->m_ConnectionPoints[j];
            PointPosition position;
            point->GetWorldPosition(position.x, position.y, object);
            points.push_back({static_cast<int32_t>(i + 1), static_cast<int32_t>(j), point, library});
            positions.push_back(position);
        }
    }
}

const std::vector<std::ptrdiff_t>& ConnectionDerivation::PairPoints()
{
    const auto& points = m_work.points;
    // The rule reads the two catalogue points, the library objects that
    // hold them and their names, all fixed by the catalogue point, so a
    // catalogue point is a kind: many alike points at one place are judged
    // once per kind.
    std::unordered_map<const CCadObjectConnectionPoint*, std::size_t> kindOf;
    auto& kinds = m_work.kinds;
    kinds.clear();
    for (const DerivationWorkspace::Point& point : points)
        kinds.push_back(kindOf.try_emplace(point.point, kindOf.size()).first->second);
    return m_work.pairing.Pair(m_work.positions, kinds, [&](std::size_t a, std::size_t b) {
        return points[a].point->CanConnect(*points[b].point, points[a].library, points[b].library);
    });
}

void ConnectionDerivation::MatchAndBuildEntries(const std::vector<std::ptrdiff_t>& partner)
{
    const auto& points = m_work.points;
    // The previous entries by their four numbers; the first in list order
    // counts. The new entries come in ascending order of these numbers, so
    // one pass over the sorted previous ones finds them all.
    auto& oldByKey = m_work.oldByKey;
    oldByKey.clear();
    for (std::size_t i = 0; i < m_previous.size(); ++i)
        oldByKey.emplace_back(KeyOf(*m_previous[i]), i);
    std::sort(oldByKey.begin(), oldByKey.end());
    auto old = oldByKey.begin();

    for (std::size_t a = 0; a < points.size(); ++a) {
        if (partner[a] == kTaken)
            continue;
        const DerivationWorkspace::Point& from = points[a];
        const DerivationWorkspace::Point* to = partner[a] >= 0 ? &points[static_cast<std::size_t>(partner[a])] : nullptr;
        if (to && !m_loading)
            m_result.accessoryChanges.push_back(
                {AccessoryChange::Kind::Join, ObjectOf(from.piece), ObjectOf(to->piece), nullptr});

        const EntryKey key = {from.piece, from.index, to ? to->piece : 0, to ? to->index : 0};
        while (old != oldByKey.end() && old->first < key)
            ++old;
        std::unique_ptr<CConnectionEntry> entry;
        if (old != oldByKey.end() && old->first == key) {
            entry = std::move(m_previous[old->second]);
            m_result.kept.push_back(entry.get());
        } else {
            entry = std::make_unique<CConnectionEntry>();
            entry->m_nFromObject = key[0];
            entry->m_nFromPoint = key[1];
            entry->m_nToObject = key[2];
            entry->m_nToPoint = key[3];
            m_result.fresh.push_back(entry.get());
            AddAutomaticAccessories(*entry);
        }
        entry->m_dX = m_work.positions[a].x;
        entry->m_dY = m_work.positions[a].y;
        entry->m_dBaseX = 0;
        entry->m_pConnectionPoint = from.point;
        m_result.entries.push_back(std::move(entry));
    }
}

void ConnectionDerivation::AddAutomaticAccessories(CConnectionEntry& entry) const
{
    const CCadObjectConnectionPoint* p = GetConnectionPoint(m_objects, entry.m_nFromObject, entry.m_nFromPoint);
    const CCadObjectConnectionPoint* q =
        entry.IsOpenEnd() ? nullptr : GetConnectionPoint(m_objects, entry.m_nToObject, entry.m_nToPoint);
    // A line comes with the connection when it is added automatically or
    // asks for a quantity in the partner type's slot.
    const auto qualifies = [](const CAdditionalObject& line, const CCadObjectConnectionPoint* partner) {
        if (line.m_bAddAutomatically)
            return true;
        const int slot = partner ? GetConnectionTypeRank(partner->m_nType) : -1;
        return slot >= 0 && line.m_nQuantities[static_cast<std::size_t>(slot)] != 0;
    };
    if (p) {
        for (const CAdditionalObject& line : p->m_Accessories) {
            if (qualifies(line, q))
                entry.m_Accessories.push_back(line);
        }
    }
    if (!q)
        return;
    // A line of the partner that the from side has too (same count and
    // article, whether or not the from side's own line came along) is taken
    // once only.
    std::vector<bool> used(p ? p->m_Accessories.size() : 0, false);
    for (const CAdditionalObject& line : q->m_Accessories) {
        if (!qualifies(line, p))
            continue;
        bool twin = false;
        for (std::size_t i = 0; p && i < p->m_Accessories.size() && !twin; ++i) {
            const CAdditionalObject& other = p->m_Accessories[i];
            if (!used[i] && other.m_nCount == line.m_nCount && other.m_nArticleId == line.m_nArticleId) {
                used[i] = true;
                twin = true;
            }
        }
        if (!twin)
            entry.m_Accessories.push_back(line);
    }
}

void ConnectionDerivation::SortEntries()
{
    // By from piece, to piece (open ends first), from point, to point. The
    // list is in from-piece order already, so each piece's few entries are
    // sorted on their own. A point starts one entry at most, so no two
    // entries are equal and the sort needs no (heap-buffered) stability.
    auto& list = m_result.entries;
    for (auto run = list.begin(); run != list.end();) {
        const int32_t piece = (*run)->m_nFromObject;
        const auto end = std::find_if(run, list.end(), [piece](const auto& e) { return e->m_nFromObject != piece; });
        std::sort(run, end, [](const auto& a, const auto& b) {
            return std::tie(a->m_nToObject, a->m_nFromPoint, a->m_nToPoint) <
                   std::tie(b->m_nToObject, b->m_nFromPoint, b->m_nToPoint);
        });
        run = end;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->m_nNumber = static_cast<int32_t>(i);
}

void ConnectionDerivation::ApplyPartnerRules()
{
    // The partners of each object (by piece index) from the new list, as one
    // flat array: partners of piece i at [first[i], first[i + 1]).
    auto& pairs = m_work.partnerPairs;
    pairs.clear();
    for (const auto& entry : m_result.entries) {
        const CCadObject* from = ObjectOf(entry->m_nFromObject);
        const CCadObject* to = entry->IsOpenEnd() ? nullptr : ObjectOf(entry->m_nToObject);
        if (!from || !to)
            continue;
        if (to->m_pLibraryObject)
            pairs.emplace_back(static_cast<std::size_t>(entry->m_nFromObject) - 1, to);
        if (from->m_pLibraryObject)
            pairs.emplace_back(static_cast<std::size_t>(entry->m_nToObject) - 1, from);
    }
    auto& first = m_work.firstPartner;
    first.assign(m_objects.size() + 1, 0);
    for (const auto& [index, partner] : pairs)
        ++first[index + 1];
    for (std::size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    auto& partners = m_work.partners;
    partners.resize(pairs.size());
    auto& fill = m_work.partnerFill;
    fill.assign(first.begin(), first.end() - 1);
    for (const auto& [index, partner] : pairs)
        partners[fill[index]++] = partner;

    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        CCadObject* object = m_objects[i].get();
        const CLibraryObject* library = object->GetLibraryObject();
        if (!library)
            continue;
        const auto anyPartnerIn = [&](const std::string& categories) {
            return std::any_of(partners.begin() + static_cast<std::ptrdiff_t>(first[i]),
                               partners.begin() + static_cast<std::ptrdiff_t>(first[i + 1]),
                               [&](const CCadObject* partner) { return IsInCategories(categories, partner); });
        };
        for (const CAdditionalObject& line : library->m_Accessories) {
            // A line taken away by a connection comes back once no partner
            // asks for its removal ...
            if (!line.m_strRemoveCategories.empty() && !anyPartnerIn(line.m_strRemoveCategories))
                m_result.accessoryChanges.push_back({AccessoryChange::Kind::Restore, object, nullptr, &line});
            // ... and a line a connection brought goes once no partner asks
            // for it.
            if (!line.m_strAddCategories.empty() && !anyPartnerIn(line.m_strAddCategories))
                m_result.accessoryChanges.push_back({AccessoryChange::Kind::Withdraw, object, nullptr, &line});
        }
    }
}
