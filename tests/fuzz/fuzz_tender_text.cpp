// Feeds arbitrary bytes to the tender-text reader and looks up order numbers
// taken from the input.
#include "catalog/CTenderTextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CTenderTextFile file;
    file.LoadBytes(bytes);
    std::string title, text, label, product;
    for (const std::string& number : {std::string(), bytes.substr(0, 16), std::string("6481010110")})
        file.GetTenderText(number, title, text, label, product);
    return 0;
}
