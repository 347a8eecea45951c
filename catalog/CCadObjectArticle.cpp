/*
 * Loads and stores catalogue articles, reading each field group only when the record version has
 * it, and copies articles field by field. Storing always writes version 4 with every field,
 * including the connection point, the shapes and the caption map.
 */
#include "catalog/CCadObjectArticle.h"

namespace {

constexpr int32_t kArticleVersion = 4;

} // namespace

CCadObjectArticle& CCadObjectArticle::operator=(const CCadObjectArticle& other)
{
    if (this == &other)
        return *this;
    m_nId = other.m_nId;
    m_strOrderNumber = other.m_strOrderNumber;
    m_strCaption = other.m_strCaption;
    m_Captions = other.m_Captions;
    m_nGas = other.m_nGas;
    m_nWater = other.m_nWater;
    m_nSewage = other.m_nSewage;
    m_nShowSymbol = other.m_nShowSymbol;
    m_Shapes = other.m_Shapes;
    m_ConnectionPoint = other.m_ConnectionPoint;
    m_dSymbolWidth = other.m_dSymbolWidth;
    m_dSymbolHeight = other.m_dSymbolHeight;
    return *this;
}

void CCadObjectArticle::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    m_nId = archive.ReadI32();
    m_strOrderNumber = archive.ReadString();
    m_strCaption = archive.ReadString();
    if (version >= 2) {
        m_nGas = archive.ReadI32();
        m_nWater = archive.ReadI32();
        m_nSewage = archive.ReadI32();
    }
    if (version >= 3) {
        m_nShowSymbol = archive.ReadI32();
        m_dSymbolWidth = archive.ReadDouble();
        m_dSymbolHeight = archive.ReadDouble();
        m_ConnectionPoint.Serialize(archive);
        SerializeDxfObjects(archive, m_Shapes);
    } else {
        m_Shapes.clear();
    }
    // Before version 4, the single caption becomes the only map entry, under "DE".
    if (version >= 4)
        SerializeStringMap(archive, m_Captions);
    else
        m_Captions = {{"DE", m_strCaption}};
}

void CCadObjectArticle::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kArticleVersion);
    archive.WriteI32(m_nId);
    archive.WriteString(m_strOrderNumber);
    archive.WriteString(m_strCaption);
    archive.WriteI32(m_nGas);
    archive.WriteI32(m_nWater);
    archive.WriteI32(m_nSewage);
    archive.WriteI32(m_nShowSymbol);
    archive.WriteDouble(m_dSymbolWidth);
    archive.WriteDouble(m_dSymbolHeight);
    m_ConnectionPoint.Serialize(archive);
    SerializeDxfObjects(archive, m_Shapes);
    SerializeStringMap(archive, m_Captions);
}
