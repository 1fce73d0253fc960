// Content links from outside (pushes, shared addresses): reading a permalink's pieces never
// crashes, whatever the text.
#include "Extension/Permalink.hpp"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)orvo::permalinkIdComponent(text);
    (void)orvo::channelIdFromURL(text);
    return 0;
}
