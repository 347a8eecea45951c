/*
 * Reads the three medium flags from either record type and decides suitability, treating a
 * flagless article as suiting all media.
 */
#include "catalog/MediumSuitability.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CLibraryObject.h"

MediumFlags MediumFlagsOf(const CLibraryObject& object)
{
    return {object.m_bGas != 0, object.m_bWater != 0, object.m_bSewage != 0};
}

MediumFlags MediumFlagsOf(const CCadObjectArticle& article)
{
    return {article.m_nGas != 0, article.m_nWater != 0, article.m_nSewage != 0};
}

bool SuitsMedium(MediumFlags flags, int32_t medium)
{
    if (!flags.gas && !flags.water && !flags.sewage)
        return true;
    switch (medium) {
    // Example: flags with only gas set give false for medium 2, true for medium 0.
    case 1: return flags.gas;
    case 2: return flags.water;
    case 3: return flags.sewage;
    default: return true;
    }
}
