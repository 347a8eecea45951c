// The document's side of the connection derivation: taking the derived list
// in, carrying the selection over and applying the accessory changes.

#include "document/CBrenvikCADDoc.h"

#include "document/ConnectionDerivation.h"
#include "document/DocumentItemsListener.h"

#include "catalog/CLibraryObject.h"

#include <algorithm>

namespace {

// True when the object already carries an accessory of this article id; the add paths use it so
// each article appears at most once per object.
bool HasAccessoryWithArticle(const CCadObject& object, int32_t articleId)
{
    return std::any_of(object.m_Accessories.begin(), object.m_Accessories.end(),
                       [&](const CAdditionalObject& accessory) { return accessory.m_nArticleId == articleId; });
}

} // namespace

const CCadObjectConnectionPoint* CBrenvikCADDoc::GetConnectionPoint(int32_t pieceNumber, int32_t pointIndex) const
{
    // Resolves the point against this document's object list.
    return ConnectionDerivation::GetConnectionPoint(m_Objects, pieceNumber, pointIndex);
}

bool CBrenvikCADDoc::RemoveConnectionAccessory(CCadObject* object, const CCadObject* partner)
{
    // Removes only the first accessory whose remove-categories include the partner and reports
    // whether it removed one, so callers loop until it returns false. An accessory with no
    // remove-categories never matches.
    auto& accessories = object->m_Accessories;
    const auto found = std::find_if(accessories.begin(), accessories.end(), [&](const CAdditionalObject& accessory) {
        return !accessory.m_strRemoveCategories.empty() &&
               ConnectionDerivation::IsInCategories(accessory.m_strRemoveCategories, partner);
    });
    if (found == accessories.end())
        return false;
    accessories.erase(found);
    return true;
}

bool CBrenvikCADDoc::AddConnectionAccessories(CCadObject* object, const CCadObject* partner)
{
    const CLibraryObject* library = object->GetLibraryObject();
    // The object's record comes from GetLibraryObject, but the partner's is read straight from
    // m_pLibraryObject; when either is missing nothing is added.
    if (!library || !partner || !partner->m_pLibraryObject)
        return false;
    bool matched = false;
    // Each catalogue line whose add-categories include the partner counts as a match. Its copy is
    // appended only when no accessory of that article is present.
    for (const CAdditionalObject& line : library->m_Accessories) {
        if (line.m_strAddCategories.empty() || !ConnectionDerivation::IsInCategories(line.m_strAddCategories, partner))
            continue;
        matched = true;
        if (!HasAccessoryWithArticle(*object, line.m_nArticleId))
            object->m_Accessories.push_back(line);
    }
    // True when any line matched, even if every matching article was already present and nothing
    // was appended.
    return matched;
}

void CBrenvikCADDoc::DropConnectionsFrom(int32_t pieceNumber)
{
    const auto names = [pieceNumber](const CConnectionEntry& entry) {
        // The open end's to side (0, 0) is ignored. With pieceNumber 3, an entry from 1 to 4 goes,
        // and an open end from 2 stays.
        return entry.m_nFromObject >= pieceNumber || (!entry.IsOpenEnd() && entry.m_nToObject >= pieceNumber);
    };
    // The predicates dereference the entries, so the raw-pointer lists must be pruned before
    // m_Connections erases and destroys those same entries.
    std::erase_if(m_SelectedConnections, [&](CConnectionEntry* entry) { return names(*entry); });
    std::erase_if(m_NewConnections, [&](CConnectionEntry* entry) { return names(*entry); });
    std::erase_if(m_Connections, [&](const auto& entry) { return names(*entry); });
}

void CBrenvikCADDoc::ApplyAccessoryChanges(const std::vector<ConnectionDerivation::AccessoryChange>& changes)
{
    using Kind = ConnectionDerivation::AccessoryChange::Kind;
    // Changes are applied in the order the derivation listed them; a later change sees the
    // accessories an earlier one left.
    for (const ConnectionDerivation::AccessoryChange& change : changes) {
        CCadObject& object = *change.object;
        switch (change.kind) {
        case Kind::Join:
            // Join strips every remove-category accessory from both sides, one per call, before
            // either side gets the add-category lines for its new partner.
            while (RemoveConnectionAccessory(&object, change.partner)) {
            }
            while (RemoveConnectionAccessory(change.partner, &object)) {
            }
            AddConnectionAccessories(&object, change.partner);
            AddConnectionAccessories(change.partner, &object);
            break;
        case Kind::Restore:
            // Restore puts back a copy of the line unless an accessory of that article is already
            // there.
            if (!HasAccessoryWithArticle(object, change.line->m_nArticleId))
                object.m_Accessories.push_back(*change.line);
            break;
        case Kind::Withdraw: {
            auto& accessories = object.m_Accessories;
            // Withdraw removes only the last accessory with the line's article id; when there is
            // none, nothing changes.
            const auto last = std::find_if(accessories.rbegin(), accessories.rend(), [&](const CAdditionalObject& accessory) {
                return accessory.m_nArticleId == change.line->m_nArticleId;
            });
            if (last != accessories.rend())
                accessories.erase(std::next(last).base());
            break;
        }
        }
    }
}

// The derived changes are applied as soon as the list has been replaced.
void CBrenvikCADDoc::RebuildConnections() { ApplyAccessoryChanges(DeriveConnections()); }

const std::vector<ConnectionDerivation::AccessoryChange>& CBrenvikCADDoc::DeriveConnections()
{
    // Remember the selection; the entries it names are replaced below.
    const std::unordered_set<CConnectionEntry*> wasSelected = std::move(m_SelectedConnections);
    // A moved-from set has a valid but unspecified content, so it is emptied before kept entries
    // are added back.
    m_SelectedConnections.clear();

    ConnectionDerivation::Result& derived = ConnectionDerivation::Derive(m_Objects, m_Connections, m_bLoading, m_Derivation);
    // Only entries the derivation kept can stay selected; fresh entries start unselected.
    for (CConnectionEntry* entry : derived.kept) {
        if (wasSelected.count(entry))
            m_SelectedConnections.insert(entry);
    }
    m_NewConnections.assign(derived.fresh.begin(), derived.fresh.end());
    // The old list's array is kept for the next derivation; the old entries
    // that did not go on are deleted with it.
    m_Connections.swap(derived.entries);
    derived.entries.clear();
    // Iterates over a copy, so a listener that adds or removes listeners during
    // OnConnectionsReplaced does not invalidate the loop.
    for (DocumentItemsListener* listener : std::vector<DocumentItemsListener*>(m_ItemsListeners))
        listener->OnConnectionsReplaced();
    return derived.accessoryChanges;
}
