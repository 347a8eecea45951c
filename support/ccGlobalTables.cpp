/*
 * Storage for the two global lookup tables. Both start empty and delete their elements when the
 * program ends.
 */
#include "support/ccGlobalTables.h"

ccKeyedCollection<ccDataTypeElementCollection> g_DataTypeTable;
ccKeyedCollection<ccCurrencyEntry> g_CurrencyTable;
