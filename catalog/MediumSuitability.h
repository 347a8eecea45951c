#pragma once
// Which articles suit a drawing's medium. One rule for the catalogue pane,
// the parts list's colouring and the accessory choice, so the three never
// disagree about an article.

#include <cstdint>

class CCadObjectArticle;
class CLibraryObject;

// The media an article is made for, from its catalogue flags.
struct MediumFlags {
    bool gas = false;
    bool water = false;
    bool sewage = false;
};

// The flags as the catalogue records hold them (any value but 0 is set).
MediumFlags MediumFlagsOf(const CLibraryObject& object);
MediumFlags MediumFlagsOf(const CCadObjectArticle& article);

// True when an article with these flags suits `medium` (1 gas, 2 water,
// 3 sewage). An article with no flag suits every medium, and every article
// suits any other medium value: 0 when no drawing is open, or a value from a
// damaged file.
bool SuitsMedium(MediumFlags flags, int32_t medium);
