// Upload answers' headers as the server sends them: a byte count is a non-negative number written
// in the header's digits, and an upload address is an http(s) address of bounded length that never
// leaves https.
#include "kits/tus/Protocol.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto count = kits::tus::parseByteCount(text)) {
        if (*count < 0 || text.find(std::to_string(*count)) == std::string_view::npos) {
            std::abort();
        }
    }
    for (std::string_view endpoint : {"https://upload.orvo.example/files/", "http://127.0.0.1:1080/files"}) {
        if (auto address = kits::tus::resolveUploadURL(endpoint, text)) {
            const bool secure = endpoint.starts_with("https:");
            if (address->size() > 2048 ||
                !(address->starts_with("https://") || (!secure && address->starts_with("http://")))) {
                std::abort();
            }
        }
    }
    return 0;
}
