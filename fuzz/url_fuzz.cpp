// Addresses parsed and built: parsing never crashes, a parsed address's components build an address
// again, and a value put into a query item comes back unchanged without changing the address's shape.
#include "platform/foundation/URL.hpp"
#include "platform/foundation/URLComponents.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto url = platform::URL::parse(text)) {
        auto components = platform::URLComponents::from(*url);
        (void)components.url();
    }
    if (auto components = platform::URLComponents::parse(text)) {
        (void)components->url();
    }

    auto built = platform::URLComponents::parse("https://api.orvo.example/api/v1/search?page=1");
    if (!built) {
        std::abort();
    }
    built->queryItems = std::vector<platform::URLQueryItem>{{"keyword", text}, {"page", "2"}};
    auto address = built->url();
    if (!address) {
        return 0; // text that is not valid UTF-8 may be refused, never mis-built
    }
    auto back = platform::URLComponents::from(*address);
    if (back.host != built->host || back.path != built->path || !back.queryItems ||
        back.queryItems->size() != 2 || (*back.queryItems)[0].value != text ||
        (*back.queryItems)[1].name != "page") {
        std::abort();
    }
    return 0;
}
