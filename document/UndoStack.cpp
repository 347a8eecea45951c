#include "document/UndoStack.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// How a snapshot copies an item of each kind, and when an item equals its
// state: every field the copy carries, numbers to the bit (the saved file
// tells -0 from 0).
template <class Item>
struct ItemState;

template <>
struct ItemState<CCadObject> {
    static void Copy(CCadObject& to, const CCadObject& from)
    {
        to.CopyFrom(from);
        // The info box and the article id are saved in the file too.
        to.m_bShowInfoBox = from.m_bShowInfoBox;
        to.m_dInfoBoxOffsetX = from.m_dInfoBoxOffsetX;
        to.m_dInfoBoxOffsetY = from.m_dInfoBoxOffsetY;
        to.m_nArticleId = from.m_nArticleId;
    }
    static bool Same(const CCadObject& a, const CCadObject& b)
    {
        return a.m_pLibraryObject == b.m_pLibraryObject && a.m_pStoredRecord == b.m_pStoredRecord &&
               SameBits(a.m_dAngle, b.m_dAngle) && SameBits(a.m_dX, b.m_dX) && SameBits(a.m_dY, b.m_dY) &&
               SameBits(a.m_dWidth, b.m_dWidth) && a.m_bMirrorHorizontal == b.m_bMirrorHorizontal &&
               a.m_bMirrorVertical == b.m_bMirrorVertical && a.m_bShowInfoBox == b.m_bShowInfoBox &&
               SameBits(a.m_dInfoBoxOffsetX, b.m_dInfoBoxOffsetX) &&
               SameBits(a.m_dInfoBoxOffsetY, b.m_dInfoBoxOffsetY) && a.m_nArticleId == b.m_nArticleId &&
               a.m_strComment == b.m_strComment && a.m_Accessories == b.m_Accessories;
    }
};

template <>
struct ItemState<CTextObject> {
    static void Copy(CTextObject& to, const CTextObject& from) { to = from; }
    static bool Same(const CTextObject& a, const CTextObject& b)
    {
        return SameBits(a.m_dAngle, b.m_dAngle) && SameBits(a.m_dX, b.m_dX) && SameBits(a.m_dY, b.m_dY) &&
               SameBits(a.m_dHeight, b.m_dHeight) && a.m_strText == b.m_strText;
    }
};

// The sides and the accessories; number, position and library point are
// the derivation's.
template <>
struct ItemState<CConnectionEntry> {
    static void Copy(CConnectionEntry& to, const CConnectionEntry& from)
    {
        to.m_nFromObject = from.m_nFromObject;
        to.m_nFromPoint = from.m_nFromPoint;
        to.m_nToObject = from.m_nToObject;
        to.m_nToPoint = from.m_nToPoint;
        to.m_Accessories = from.m_Accessories;
    }
    static bool Same(const CConnectionEntry& a, const CConnectionEntry& b)
    {
        return a.m_nFromObject == b.m_nFromObject && a.m_nFromPoint == b.m_nFromPoint &&
               a.m_nToObject == b.m_nToObject && a.m_nToPoint == b.m_nToPoint && a.m_Accessories == b.m_Accessories;
    }
};

template <>
struct ItemState<CDimensionEntry> {
    static void Copy(CDimensionEntry& to, const CDimensionEntry& from) { to = from; }
    static bool Same(const CDimensionEntry& a, const CDimensionEntry& b)
    {
        return SameBits(a.m_dX1, b.m_dX1) && SameBits(a.m_dY1, b.m_dY1) && SameBits(a.m_dX2, b.m_dX2) &&
               SameBits(a.m_dY2, b.m_dY2) && SameBits(a.m_dX3, b.m_dX3) && SameBits(a.m_dY3, b.m_dY3);
    }
};

template <class Item>
using Origins = std::vector<UndoStack::Taken<Item>>;

// The state an item of the drawing was taken as or restored from. The items
// mostly come in the order of the origins, so the next one is looked at
// first; the others are looked up.
template <class Item>
class OriginFinder {
public:
    explicit OriginFinder(const Origins<Item>& origins) : m_origins(origins) {}

    const std::shared_ptr<const Item>* Find(const Item* item)
    {
        if (m_next >= m_origins.size() || m_origins[m_next].item != item) {
            if (m_byItem.empty()) {
                m_byItem.reserve(m_origins.size());
                for (std::size_t i = 0; i < m_origins.size(); ++i)
                    m_byItem.emplace(m_origins[i].item, i);
            }
            const auto found = m_byItem.find(item);
            if (found == m_byItem.end())
                return nullptr;
            m_next = found->second;
        }
        return m_origins[m_next++].state;
    }

private:
    const Origins<Item>& m_origins;
    std::size_t m_next = 0;
    std::unordered_map<const Item*, std::size_t> m_byItem;
};

// The states of `items`: an item's origin where it equals it, else a copy.
template <class Item>
SharedItemList<Item> TakeStates(const std::vector<std::unique_ptr<Item>>& items, const SharedItemList<Item>& before,
                                const Origins<Item>& origins, Origins<Item>& taken)
{
    OriginFinder<Item> finder(origins);
    typename SharedItemList<Item>::Builder builder(before);
    for (const auto& item : items) {
        const std::shared_ptr<const Item>* origin = finder.Find(item.get());
        if (origin && ItemState<Item>::Same(**origin, *item)) {
            builder.Append(*origin);
        } else {
            auto state = std::make_shared<Item>();
            ItemState<Item>::Copy(*state, *item);
            builder.Append(std::move(state));
        }
    }
    SharedItemList<Item> states = builder.Finish();
    taken.clear();
    taken.reserve(items.size());
    std::size_t i = 0;
    states.ForEach([&](const std::shared_ptr<const Item>& state) { taken.push_back({items[i++].get(), &state}); });
    return states;
}

// The items of a restore, made before any item of the drawing is touched:
// copies of the states, with a gap where the drawing's item at that place
// equals its state and stays.
template <class Item>
struct RestoredItems {
    RestoredItems(const SharedItemList<Item>& states, const std::vector<std::unique_ptr<Item>>& current)
    {
        items.reserve(states.Size());
        origins.reserve(states.Size());
        states.ForEach([&](const std::shared_ptr<const Item>& state) {
            const std::size_t i = items.size();
            if (i < current.size() && ItemState<Item>::Same(*current[i], *state)) {
                items.emplace_back();
                origins.push_back({current[i].get(), &state});
                return;
            }
            auto copy = std::make_unique<Item>();
            ItemState<Item>::Copy(*copy, *state);
            origins.push_back({copy.get(), &state});
            items.push_back(std::move(copy));
        });
    }

    // Fills the gaps with the items that stay and puts the list in place;
    // the items that did not stay are deleted.
    void Commit(std::vector<std::unique_ptr<Item>>& current, Origins<Item>& taken) noexcept
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i])
                items[i] = std::move(current[i]);
        }
        current.swap(items);
        taken.swap(origins);
    }

    std::vector<std::unique_ptr<Item>> items;
    Origins<Item> origins;
};

} // namespace

void UndoStack::Clear()
{
    m_snapshots.clear();
    m_index = -1;
    m_origins = {};
}

void UndoStack::Push(const Items& items)
{
    static const Snapshot kNone;
    const Snapshot& current = m_index >= 0 ? m_snapshots[static_cast<std::size_t>(m_index)] : kNone;
    Origins origins;
    Snapshot next{TakeStates(items.objects, current.objects, m_origins.objects, origins.objects),
                  TakeStates(items.texts, current.texts, m_origins.texts, origins.texts),
                  TakeStates(items.connections, current.connections, m_origins.connections, origins.connections),
                  TakeStates(items.dimensions, current.dimensions, m_origins.dimensions, origins.dimensions)};
    const auto kept = static_cast<std::size_t>(m_index + 1);
    m_snapshots.reserve(kept + 1);
    // From here on nothing allocates.
    m_snapshots.erase(m_snapshots.begin() + static_cast<std::ptrdiff_t>(kept), m_snapshots.end());
    m_snapshots.push_back(std::move(next));
    m_origins = std::move(origins);
    m_index = static_cast<int>(kept);
}

void UndoStack::Restore(const Items& items)
{
    const Snapshot& snapshot = m_snapshots[static_cast<std::size_t>(m_index)];
    RestoredItems<CCadObject> objects(snapshot.objects, items.objects);
    RestoredItems<CTextObject> texts(snapshot.texts, items.texts);
    RestoredItems<CConnectionEntry> connections(snapshot.connections, items.connections);
    RestoredItems<CDimensionEntry> dimensions(snapshot.dimensions, items.dimensions);
    objects.Commit(items.objects, m_origins.objects);
    texts.Commit(items.texts, m_origins.texts);
    connections.Commit(items.connections, m_origins.connections);
    dimensions.Commit(items.dimensions, m_origins.dimensions);
}

void UndoStack::KeepCurrentOnly()
{
    if (m_index < 0)
        return;
    Snapshot current = std::move(m_snapshots[static_cast<std::size_t>(m_index)]);
    m_snapshots.clear();
    m_snapshots.push_back(std::move(current));
    m_index = 0;
}
