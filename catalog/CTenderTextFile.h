#pragma once
// The tender texts: the standard wording of each article for a call for tenders, read once at
// start from "BrenvikCADTTF_<language>.xml" beside the program. The file
// holds product groups (title and tender text) with their products (order
// number, supplier label and the product's own text); a lookup by order
// number gives the four texts of the first matching product.
//
// The file is UTF-8 XML; the texts come back as Windows-1252 program texts
// ('?' for characters the code page lacks, and for bytes that are not
// UTF-8, so a damaged text still gives a text).

#include <pugixml.hpp>

#include <string>

class CTenderTextFile {
public:
    enum LoadResult { kLoaded = 0, kUnreadable = -1, kNoGroups = -2 };
    enum LookupResult { kFound = 0, kNotLoaded = -1, kNotFound = -2 };

    // Replaces whatever was loaded before, also when the new file fails:
    // kUnreadable for a file that cannot be read or is not well-formed XML,
    // kNoGroups without a "root" element holding "subproductgroups".
    int Load(const std::string& path);
    // Parses bytes already in memory; the same results as Load.
    int LoadBytes(const std::string& bytes);

    // Looks up `orderNumber` (a program text, compared byte for byte after
    // conversion to UTF-8: case and blanks count). On kFound the four outputs
    // are set; otherwise they are left as they were.
    int GetTenderText(const std::string& orderNumber, std::string& title, std::string& tenderText,
                      std::string& supplierLabel, std::string& productText) const;

    // "BrenvikCADTTF_<language>.xml" in `folder` (which ends in '/').
    static std::string FileName(const std::string& folder, const std::string& language);

private:
    pugi::xml_document m_document;
    pugi::xml_node m_groups;  // "root"/"subproductgroups"; empty until a load succeeded
};

// The program's tender texts, loaded at start.
extern CTenderTextFile g_TenderTexts;
