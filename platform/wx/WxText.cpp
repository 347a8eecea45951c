/*
 * Converts program texts to wx strings and back through wide strings and the program's code-page
 * routines.
 */
#include "WxText.h"

#include "platform/CodePage.h"

wxString ToWx(std::string_view text)
{
    return wxString(platform::ToWideString(platform::DisplayTextToUnicode(text)));
}

std::string FromWx(const wxString& text)
{
    return platform::EncodeCp1252(platform::FromWideString(text.ToStdWstring()));
}
