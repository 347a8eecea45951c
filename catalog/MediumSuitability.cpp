#include "catalog/MediumSuitability.h"

bool SuitsMedium(MediumFlags flags, int32_t medium)
{
    if (!flags.gas && !flags.water && !flags.sewage)
        return true;
    switch (medium) {
    case 1: return flags.gas;
    case 2: return flags.water;
    case 3: return flags.sewage;
    default: return true;
    }
}
