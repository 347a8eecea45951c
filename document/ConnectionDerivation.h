#pragma once
// The connection list derived from the placed objects' connection points,
// with the accessory changes that joining and parting objects bring. The
// derivation changes no object: the document applies the changes it
// returns, after taking the new list in.
//
// The phases, in order, and what each keeps from the previous entries:
// 1. Collect the points: every connection point of every object's (possibly
//    mirrored) library object, in object and then library order, at its
//    drawing position. Nothing is kept.
// 2. Pair them: each point, in that order, takes the first later free point
//    within kConnectionDistance that it may join (the earlier point asks the
//    connection rule with the two library objects and their German short
//    names; the rule reads nothing of the placed objects, so alike catalogue
//    points are judged once); a point that takes none is an open end.
//    Nothing is kept.
// 3. Match the previous entries: a previous entry with the same from piece,
//    from point, to piece and to point (the first in list order) goes on as
//    the new one. The entry itself is kept, so its accessories as they were
//    edited and its place in the selection survive.
// 4. Build the new ones: any other entry gets the accessories its two points
//    call for. Every entry, kept or new, takes its from point's position and
//    library point anew. Outside loading, each joint (kept or new) asks for
//    its two objects' connection accessory rules.
// 5. Sort: by from piece, to piece (open ends first), from point, to point;
//    the entries are numbered in that order.
// 6. Apply the partners' accessory rules, also while loading: each object's
//    library lines that a connection removes come back once no partner in
//    the new list asks for their removal, and lines that a connection brings
//    go once no partner asks for them. Nothing of the previous list counts.
//
// The accessory rules of 4 and 6 depend on the objects' accessories as they
// stand when applied, one after the other, so they come back as changes to
// apply in order.

#include "document/CConnectionEntry.h"

#include "catalog/CAdditionalObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCadObject;
class CCadObjectConnectionPoint;
struct DerivationWorkspace;

class ConnectionDerivation {
public:
    using Objects = std::vector<std::unique_ptr<CCadObject>>;
    using Entries = std::vector<std::unique_ptr<CConnectionEntry>>;

    // One change of a placed object's accessories.
    struct AccessoryChange {
        enum class Kind {
            // The object was joined with the partner: the connection
            // accessory rules of both, each with the other as partner.
            Join,
            // The line comes back unless the object has an accessory with
            // its article.
            Restore,
            // The object's last accessory with the line's article goes.
            Withdraw,
        };
        Kind kind;
        CCadObject* object;
        CCadObject* partner;            // Join only
        const CAdditionalObject* line;  // Restore and Withdraw: a line of the object's library object
    };

    // What a derivation gives back; it lives in the workspace until the next
    // derivation with it.
    struct Result {
        // The new list, sorted and numbered.
        Entries entries;
        // The entries taken over from the previous list, and the new ones,
        // each in the order of their from points.
        std::vector<CConnectionEntry*> kept;
        std::vector<CConnectionEntry*> fresh;
        // To apply in order once the list is in place.
        std::vector<AccessoryChange> accessoryChanges;
    };

    // Derives the list of `objects`. The previous entries that go on are
    // moved out of `previous`; the others stay there. While `loading`, the
    // joints ask for no connection accessory rules.
    static Result& Derive(const Objects& objects, Entries& previous, bool loading, DerivationWorkspace& workspace);

    // The slot of an accessory's quantity table for a connection type code;
    // -1 for codes outside the table.
    static int GetConnectionTypeRank(int32_t typeCode);
    // The point of the (possibly mirrored) library object of piece
    // `pieceNumber` (1-based); null when either number is out of range.
    static const CCadObjectConnectionPoint* GetConnectionPoint(const Objects& objects, int32_t pieceNumber,
                                                               int32_t pointIndex);
    // Whether the partner's category is one of the ";"-separated ids (each
    // read as atoi reads it, so an empty token is category 0); false for a
    // partner without a library object.
    static bool IsInCategories(const std::string& categories, const CCadObject* partner);

private:
    ConnectionDerivation(const Objects& objects, Entries& previous, bool loading, DerivationWorkspace& workspace);

    // The phases.
    void CollectPoints();
    const std::vector<std::ptrdiff_t>& PairPoints();
    void MatchAndBuildEntries(const std::vector<std::ptrdiff_t>& partner);
    void SortEntries();
    void ApplyPartnerRules();

    // A new entry's accessories from its two points.
    void AddAutomaticAccessories(CConnectionEntry& entry) const;
    CCadObject* ObjectOf(int32_t pieceNumber) const;

    const Objects& m_objects;
    Entries& m_previous;
    const bool m_loading;
    DerivationWorkspace& m_work;
    Result& m_result;
};
