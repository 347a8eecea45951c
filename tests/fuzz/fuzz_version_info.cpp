// libFuzzer target: any bytes as the file a version block is read from.
// The ELF reader must reject what it cannot trust without reading outside
// the buffer; the seed, a version block as the build embeds it, gets the
// fuzzer past the header checks quickly.

#include "platform/CVersionInfo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CVersionInfo info;
    info.LoadFromImage(std::string_view(reinterpret_cast<const char*>(data), size));
    info.GetProductVersion("040704b0", "%s", true, true);
    return 0;
}
