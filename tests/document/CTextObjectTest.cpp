// Free texts: defaults and record.

#include "document/CTextObject.h"

#include "support/ccLanguage.h"

#include <gtest/gtest.h>

namespace {

// A new text takes its caption from the language table, so the entry is set before construction.
// The table is cleared at the end so later tests start without it.
TEST(CTextObject, ANewTextHasTheTranslatedDefaultAndALoadedOneKeepsItsOwn)
{
    g_LanguageTable["LID_TXT_NONAME"] = "Neuer Text";
    CTextObject text;
    EXPECT_EQ(text.m_dHeight, 100.0);
    EXPECT_EQ(text.m_strText, "Neuer Text");

    // The record is a leading 32-bit value, then angle, x, y and height as doubles, then the text.
    // Reading must use every byte, and storing the loaded text must give back the same bytes.
    ArchiveWriter w;
    w.WriteI32(1);
    for (double value : {90.0, 3000.0, -20.5, 250.0})
        w.WriteDouble(value);
    w.WriteString("Hausanschlu\xDF");
    const std::vector<uint8_t> bytes = w.TakeBytes();

    CTextObject loaded;
    ArchiveReader reader(bytes);
    loaded.Serialize(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(loaded.m_dAngle, 90.0);
    EXPECT_EQ(loaded.m_dX, 3000.0);
    EXPECT_EQ(loaded.m_dY, -20.5);
    EXPECT_EQ(loaded.m_dHeight, 250.0);
    EXPECT_EQ(loaded.m_strText, "Hausanschlu\xDF");
    EXPECT_EQ(StoreRecord(loaded), bytes);
    g_LanguageTable.clear();
}

} // namespace
