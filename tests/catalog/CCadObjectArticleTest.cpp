/*
 * Tests the article record CCadObjectArticle. Each version from 1 to 4 loads and is stored as
 * version 4, and a stored record reads back and stores again to the same bytes. It also checks
 * that copy assignment makes deep copies of shapes and of connection-point accessories.
 * ArticleRecord builds the older formats with the same writer-side Serialize calls that the point,
 * the shapes and the string maps use.
 */
#include "catalog/CCadObjectArticle.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSentinel = 0xC0FFEE;

// The versions add, in turn: three flags (version 2), a symbol with its size, connection point and
// shapes (version 3), and a caption map (version 4).
std::vector<uint8_t> ArticleRecord(int32_t version)
{
    ArchiveWriter w;
    w.WriteI32(version);
    w.WriteI32(501);
    w.WriteString("6480301110");
    // Before version 4, this text alone fills the captions, under "DE".
    w.WriteString("Flachdichtung DN 100");
    if (version >= 2) {
        w.WriteI32(1);
        w.WriteI32(1);
        w.WriteI32(0);
    }
    if (version >= 3) {
        w.WriteI32(1);       // show symbol
        w.WriteDouble(4);    // symbol width
        w.WriteDouble(120);  // symbol height
        CCadObjectConnectionPoint point;
        point.m_nType = 10;
        point.m_dY = 60;
        point.Serialize(w);
        // Two shapes follow, each introduced by its kind code, kDxfLine or kDxfCircle, ahead of
        // its own data.
        w.WriteI32(2);
        w.WriteI32(kDxfLine);
        CDxfLine line;
        line.m_y2 = 120;
        line.Serialize(w);
        w.WriteI32(kDxfCircle);
        CDxfCircle circle;
        circle.m_radius = 2;
        circle.Serialize(w);
    }
    if (version >= 4)
        SerializeStringMap(w, StringMap{{"DE", "Flachdichtung DN 100"}, {"EN", "Flat gasket DN 100"}});
    return w.TakeBytes();
}

TEST(CCadObjectArticleTest, LoadsEveryVersionAndStoresVersion4)
{
    for (int32_t version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        std::vector<uint8_t> bytes = ArticleRecord(version);
        ArchiveWriter sentinel;
        sentinel.WriteU32(kSentinel);
        bytes.insert(bytes.end(), sentinel.Bytes().begin(), sentinel.Bytes().end());

        CCadObjectArticle article;
        // A shape present before loading must not survive: versions 1 and 2 load with no shapes at
        // all.
        article.m_Shapes.push_back(CDxfArc());
        ArchiveReader reader(bytes);
        article.Serialize(reader);
        EXPECT_EQ(reader.ReadU32(), kSentinel);

        EXPECT_EQ(article.m_nId, 501);
        EXPECT_EQ(article.m_strOrderNumber, "6480301110");
        EXPECT_EQ(article.m_nWater, version >= 2 ? 1 : 0);
        EXPECT_EQ(article.m_nShowSymbol, version >= 3 ? 1 : 0);
        EXPECT_EQ(article.m_dSymbolHeight, version >= 3 ? 120 : 0);
        EXPECT_EQ(article.m_ConnectionPoint.m_nType, version >= 3 ? 10 : 0);
        EXPECT_EQ(article.m_Shapes.size(), version >= 3 ? 2u : 0u);
        const StringMap captions = version >= 4
                                       ? StringMap{{"DE", "Flachdichtung DN 100"}, {"EN", "Flat gasket DN 100"}}
                                       : StringMap{{"DE", "Flachdichtung DN 100"}};
        EXPECT_EQ(article.m_Captions, captions);

        const std::vector<uint8_t> stored = StoreRecord(article);
        // The first stored byte is the low byte of the version, 4 whatever version was loaded.
        EXPECT_EQ(stored[0], 4);
        CCadObjectArticle reread;
        ArchiveReader again(stored);
        reread.Serialize(again);
        EXPECT_EQ(again.Remaining(), 0u);
        EXPECT_EQ(StoreRecord(reread), stored);
    }
    CCadObjectArticle article;
    const std::vector<uint8_t> current = ArticleRecord(4);
    ArchiveReader reader(current);
    article.Serialize(reader);
    // A current record is stored back byte for byte.
    EXPECT_EQ(StoreRecord(article), current);
}

TEST(CCadObjectArticleTest, AssignmentCopiesDeeply)
{
    const std::vector<uint8_t> bytes = ArticleRecord(4);
    CCadObjectArticle source;
    ArchiveReader reader(bytes);
    source.Serialize(reader);
    source.m_ConnectionPoint.m_Accessories.emplace_back();

    CCadObjectArticle copy;
    // The copy's own arc must be replaced, not kept alongside the source's shapes.
    copy.m_Shapes.push_back(CDxfArc());
    copy = source;
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));

    std::get<CDxfLine>(copy.m_Shapes[0]).m_y2 = 1;
    copy.m_ConnectionPoint.m_Accessories[0].m_nCount = 5;
    EXPECT_EQ(std::get<CDxfLine>(source.m_Shapes[0]).m_y2, 120.0f);
    // Changing the copy's line and accessory leaves the source's y2 of 120 and its default count
    // of 1.
    EXPECT_EQ(source.m_ConnectionPoint.m_Accessories[0].m_nCount, 1);
}

} // namespace
