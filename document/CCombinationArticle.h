#pragma once
// One line of the combination print's summary: an article and how often it
// occurs over all chosen drawings.

#include <cstdint>
#include <string>

struct CCombinationArticle {
    // A placed article counts under its library object's id negated, an
    // accessory under its (positive) article id, so the two never meet.
    // 64 bits: a stored id of INT32_MIN still negates.
    int64_t m_nId = 0;
    int64_t m_nCount = 0;
    std::string m_strOrderNumber; // empty when the catalogue lacks the article
    std::string m_strCaption;     // in the program's language, empty without one
    friend bool operator==(const CCombinationArticle&, const CCombinationArticle&) = default;
};
