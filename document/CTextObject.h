#pragma once
// A free text of the drawing: anchor, rotation, height in drawing units.

#include "catalog/Archive.h"

#include <string>

class CTextObject {
public:
    // Height 100 and the translated default text ("LID_TXT_NONAME").
    CTextObject();

    // Record version 1; reading ignores the version value.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    double m_dAngle = 0;  // degrees
    double m_dX = 0;
    double m_dY = 0;
    double m_dHeight = 100.0;
    std::string m_strText;
};
