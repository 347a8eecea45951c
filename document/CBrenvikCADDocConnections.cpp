// The connection derivation of the drawing document.

#include "document/CBrenvikCADDoc.h"

#include "document/ConnectionPointPairing.h"
#include "document/DocumentItemsListener.h"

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

// Whether the partner's category is one of the ";"-separated ids (each read
// as atoi reads it, so an empty token is category 0).
bool IsInCategories(const std::string& categories, const CCadObject* partner)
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

bool HasAccessoryWithArticle(const CCadObject& object, int32_t articleId)
{
    return std::any_of(object.m_Accessories.begin(), object.m_Accessories.end(),
                       [&](const CAdditionalObject& accessory) { return accessory.m_nArticleId == articleId; });
}

} // namespace

int CBrenvikCADDoc::GetConnectionTypeRank(int32_t typeCode)
{
    // Slot by type code 0 to 21.
    static constexpr std::array<int, 22> kSlots = {3, 2, 4, 9, 5, 7, 8, 0, 6, 10, 2,
                                                   3, 1, 14, 13, 12, 11, 4, 16, 15, 17, 18};
    return typeCode >= 0 && typeCode < static_cast<int32_t>(kSlots.size()) ? kSlots[static_cast<std::size_t>(typeCode)]
                                                                            : -1;
}

const CCadObjectConnectionPoint* CBrenvikCADDoc::GetConnectionPoint(int32_t pieceNumber, int32_t pointIndex) const
{
    if (pieceNumber < 1 || static_cast<std::size_t>(pieceNumber) > m_Objects.size() || pointIndex < 0)
        return nullptr;
    const CLibraryObject* library = m_Objects[static_cast<std::size_t>(pieceNumber) - 1]->GetLibraryObject();
    if (!library || static_cast<std::size_t>(pointIndex) >= library->m_ConnectionPoints.size())
        return nullptr;
    return &library->m_ConnectionPoints[static_cast<std::size_t>(pointIndex)];
}

bool CBrenvikCADDoc::RemoveConnectionAccessory(CCadObject* object, const CCadObject* partner)
{
    auto& accessories = object->m_Accessories;
    const auto found = std::find_if(accessories.begin(), accessories.end(), [&](const CAdditionalObject& accessory) {
        return !accessory.m_strRemoveCategories.empty() && IsInCategories(accessory.m_strRemoveCategories, partner);
    });
    if (found == accessories.end())
        return false;
    accessories.erase(found);
    return true;
}

bool CBrenvikCADDoc::AddConnectionAccessories(CCadObject* object, const CCadObject* partner)
{
    const CLibraryObject* library = object->GetLibraryObject();
    if (!library || !partner || !partner->m_pLibraryObject)
        return false;
    bool matched = false;
    for (const CAdditionalObject& line : library->m_Accessories) {
        if (line.m_strAddCategories.empty() || !IsInCategories(line.m_strAddCategories, partner))
            continue;
        matched = true;
        if (!HasAccessoryWithArticle(*object, line.m_nArticleId))
            object->m_Accessories.push_back(line);
    }
    return matched;
}

void CBrenvikCADDoc::DropConnectionsFrom(int32_t pieceNumber)
{
    const auto names = [pieceNumber](const CConnectionEntry& entry) {
        return entry.m_nFromObject >= pieceNumber || (!entry.IsOpenEnd() && entry.m_nToObject >= pieceNumber);
    };
    std::erase_if(m_SelectedConnections, [&](CConnectionEntry* entry) { return names(*entry); });
    std::erase_if(m_NewConnections, [&](CConnectionEntry* entry) { return names(*entry); });
    std::erase_if(m_Connections, [&](const auto& entry) { return names(*entry); });
}

void CBrenvikCADDoc::AddAutomaticAccessories(CConnectionEntry& entry) const
{
    const CCadObjectConnectionPoint* p = GetConnectionPoint(entry.m_nFromObject, entry.m_nFromPoint);
    const CCadObjectConnectionPoint* q =
        entry.IsOpenEnd() ? nullptr : GetConnectionPoint(entry.m_nToObject, entry.m_nToPoint);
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

void CBrenvikCADDoc::ApplyPartnerRules()
{
    // The partners of each object (by piece index) from the connection
    // list, as one flat array: partners of piece i at [first[i], first[i + 1]).
    const auto piece = [this](int32_t number) -> const CCadObject* {
        return number >= 1 && static_cast<std::size_t>(number) <= m_Objects.size()
                   ? m_Objects[static_cast<std::size_t>(number) - 1].get()
                   : nullptr;
    };
    auto& pairs = m_Derivation.partnerPairs;
    pairs.clear();
    for (const auto& entry : m_Connections) {
        const CCadObject* from = piece(entry->m_nFromObject);
        const CCadObject* to = entry->IsOpenEnd() ? nullptr : piece(entry->m_nToObject);
        if (!from || !to)
            continue;
        if (to->m_pLibraryObject)
            pairs.emplace_back(static_cast<std::size_t>(entry->m_nFromObject) - 1, to);
        if (from->m_pLibraryObject)
            pairs.emplace_back(static_cast<std::size_t>(entry->m_nToObject) - 1, from);
    }
    auto& first = m_Derivation.firstPartner;
    first.assign(m_Objects.size() + 1, 0);
    for (const auto& [index, partner] : pairs)
        ++first[index + 1];
    for (std::size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    auto& partners = m_Derivation.partners;
    partners.resize(pairs.size());
    auto& fill = m_Derivation.partnerFill;
    fill.assign(first.begin(), first.end() - 1);
    for (const auto& [index, partner] : pairs)
        partners[fill[index]++] = partner;

    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        CCadObject& object = *m_Objects[i];
        const CLibraryObject* library = object.GetLibraryObject();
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
            if (!line.m_strRemoveCategories.empty() && !anyPartnerIn(line.m_strRemoveCategories) &&
                !HasAccessoryWithArticle(object, line.m_nArticleId))
                object.m_Accessories.push_back(line);
            // ... and a line a connection brought goes once no partner asks
            // for it.
            if (!line.m_strAddCategories.empty() && !anyPartnerIn(line.m_strAddCategories)) {
                auto& accessories = object.m_Accessories;
                const auto last = std::find_if(accessories.rbegin(), accessories.rend(), [&](const CAdditionalObject& accessory) {
                    return accessory.m_nArticleId == line.m_nArticleId;
                });
                if (last != accessories.rend())
                    accessories.erase(std::next(last).base());
            }
        }
    }
}

void CBrenvikCADDoc::RebuildConnections()
{
    // Remember the selection; the entries it names are replaced below.
    const std::unordered_set<CConnectionEntry*> wasSelected = std::move(m_SelectedConnections);
    m_SelectedConnections.clear();
    m_NewConnections.clear();

    // Every connection point of every object, in order.
    using Point = DerivationWorkspace::Point;
    auto& points = m_Derivation.points;
    auto& positions = m_Derivation.positions;
    points.clear();
    positions.clear();
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        const CCadObject& object = *m_Objects[i];
        const CLibraryObject* library = object.GetLibraryObject();
        if (!library)
            continue;
        for (std::size_t j = 0; j < library->m_ConnectionPoints.size(); ++j) {
            const CCadObjectConnectionPoint* point = &library->m_ConnectionPoints[j];
            PointPosition position;
            point->GetWorldPosition(position.x, position.y, object);
            points.push_back({static_cast<int32_t>(i + 1), static_cast<int32_t>(j), point});
            positions.push_back(position);
        }
    }

    // Pair them: the earlier point asks the rule, with the German names.
    const auto objectOf = [this](const Point& point) { return m_Objects[static_cast<std::size_t>(point.piece) - 1].get(); };
    // The rule reads the two catalogue points and their libraries only, so
    // a catalogue point is a kind: many alike points at one place are
    // judged once per kind.
    std::unordered_map<const CCadObjectConnectionPoint*, std::size_t> kindOf;
    auto& kinds = m_Derivation.kinds;
    kinds.clear();
    for (const Point& point : points)
        kinds.push_back(kindOf.try_emplace(point.point, kindOf.size()).first->second);
    const std::vector<std::ptrdiff_t>& partner =
        m_Derivation.pairing.Pair(positions, kinds, [&](std::size_t a, std::size_t b) {
            const CCadObject* objectA = objectOf(points[a]);
            const CCadObject* objectB = objectOf(points[b]);
            return points[a].point->CanConnect(*points[b].point, objectA, objectB);
        });

    // The old entries by their four numbers; the first in list order counts.
    // The new entries come in ascending order of these numbers, so one pass
    // over the sorted old ones finds them all.
    auto& oldByKey = m_Derivation.oldByKey;
    oldByKey.clear();
    for (std::size_t i = 0; i < m_Connections.size(); ++i)
        oldByKey.emplace_back(KeyOf(*m_Connections[i]), i);
    std::sort(oldByKey.begin(), oldByKey.end());
    auto old = oldByKey.begin();

    auto& list = m_Derivation.entries;
    list.clear();
    for (std::size_t a = 0; a < points.size(); ++a) {
        if (partner[a] == kTaken)
            continue;
        const Point& from = points[a];
        const Point* to = partner[a] >= 0 ? &points[static_cast<std::size_t>(partner[a])] : nullptr;
        if (to && !m_bLoading) {
            CCadObject* objectA = objectOf(from);
            CCadObject* objectB = objectOf(*to);
            while (RemoveConnectionAccessory(objectA, objectB)) {
            }
            while (RemoveConnectionAccessory(objectB, objectA)) {
            }
            AddConnectionAccessories(objectA, objectB);
            AddConnectionAccessories(objectB, objectA);
        }

        // An equal old entry goes on as this one, with its accessories and
        // its selection; otherwise a new entry gets the accessories its
        // points call for.
        const EntryKey key = {from.piece, from.index, to ? to->piece : 0, to ? to->index : 0};
        while (old != oldByKey.end() && old->first < key)
            ++old;
        std::unique_ptr<CConnectionEntry> entry;
        if (old != oldByKey.end() && old->first == key) {
            entry = std::move(m_Connections[old->second]);
            if (wasSelected.count(entry.get()))
                m_SelectedConnections.insert(entry.get());
        } else {
            entry = std::make_unique<CConnectionEntry>();
            entry->m_nFromObject = key[0];
            entry->m_nFromPoint = key[1];
            entry->m_nToObject = key[2];
            entry->m_nToPoint = key[3];
            m_NewConnections.push_back(entry.get());
            AddAutomaticAccessories(*entry);
        }
        entry->m_dX = positions[a].x;
        entry->m_dY = positions[a].y;
        entry->m_dBaseX = 0;
        entry->m_pConnectionPoint = from.point;
        list.push_back(std::move(entry));
    }

    // By from piece, to piece (open ends first), from point, to point. The
    // list is in from-piece order already, so each piece's few entries are
    // sorted on their own. A point starts one entry at most, so no two
    // entries are equal and the sort needs no (heap-buffered) stability.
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
    // The old list's array is kept for the next derivation; the old entries
    // that did not go on are deleted with it.
    m_Connections.swap(list);
    list.clear();
    for (DocumentItemsListener* listener : std::vector<DocumentItemsListener*>(m_ItemsListeners))
        listener->OnConnectionsReplaced();

    ApplyPartnerRules();
}
