#include "CTenderTextFile.h"

#include "platform/CodePage.h"
#include "platform/FileBytes.h"

CTenderTextFile g_TenderTexts;

namespace {

// The value of the element's first child node: "" without one, and "" when
// that child is an element (only text and CDATA nodes carry a value).
std::string NodeText(const pugi::xml_node& element)
{
    return platform::Utf8ToCp1252(element.first_child().value());
}

} // namespace

int CTenderTextFile::Load(const std::string& path)
{
    std::string bytes;
    if (!platform::ReadFileBytes(path, bytes)) {
        m_document.reset();
        m_groups = pugi::xml_node();
        return kUnreadable;
    }
    return LoadBytes(bytes);
}

int CTenderTextFile::LoadBytes(const std::string& bytes)
{
    m_groups = pugi::xml_node();
    // A failed parse leaves a partial tree behind; it must not answer lookups.
    if (!m_document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto)) {
        m_document.reset();
        return kUnreadable;
    }
    m_groups = m_document.child("root").child("subproductgroups");
    return m_groups ? kLoaded : kNoGroups;
}

int CTenderTextFile::GetTenderText(const std::string& orderNumber, std::string& title, std::string& tenderText,
                                   std::string& supplierLabel, std::string& productText) const
{
    if (!m_groups)
        return kNotLoaded;
    // The file's texts are UTF-8; a non-ASCII order number must be too.
    const std::string key = platform::Cp1252ToUtf8(orderNumber);
    for (const pugi::xml_node& group : m_groups.children()) {
        for (const pugi::xml_node& product : group.child("products").children()) {
            for (const pugi::xml_node& number : product.child("Produktnummer").children()) {
                if (key != number.value())
                    continue;
                title = NodeText(group.child("title"));
                tenderText = NodeText(group.child("TenderText"));
                supplierLabel = NodeText(product.child("SubProdCatSupLab"));
                productText = NodeText(product.child("Ausschreibungstext_Produktbezogen"));
                return kFound;
            }
        }
    }
    return kNotFound;
}

std::string CTenderTextFile::FileName(const std::string& folder, const std::string& language)
{
    return folder + "BrenvikCADTTF_" + language + ".xml";
}
