// Feeds arbitrary text to the XML reader and walks what it built.
#include "support/ccXML.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Large enough for texts nested far past the reader's depth limit, so the
// limit itself is exercised.
constexpr std::size_t kMaxInput = 64 * 1024;

void Walk(ccXML& element)
{
    element.FindChild(element.GetName());
    element.GetChildValue("a", "");
    const auto& attributes = element.GetAttributes();
    for (int i = 0; i < attributes.GetSize(); ++i)
        attributes.Lookup(attributes.GetAt(i)->name);
    for (int i = 0; i < element.GetChildCount(); ++i)
        Walk(*element.GetChild(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ccXML xml(text.c_str());
    Walk(xml);
    return 0;
}
