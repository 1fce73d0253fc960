/*
 * Builds addresses from the main bundle's hosts and settings, afresh on each call. The two counter
 * addresses go through newsCounter, which adds the key to what fixedAddress returns; the tracker
 * address uses fixedAddress alone.
 */
#include "Core/Network/FixedAddresses.hpp"

#include "Core/Network/QueryItem.hpp"
#include "platform/foundation/Bundle.hpp"

#include <cstdio>
#include <string_view>

namespace orvo {

namespace {

constexpr std::string_view kNewsCountKeySetting = "newsCountApiKey";

// "https://<host of kind><path>", or the empty text (after a diagnostic) when the host is missing.
std::string fixedAddress(std::string_view kind, std::string_view path) {
    auto host = platform::Bundle::main().serviceHost(kind, "production");
    if (!host || host->empty()) {
        std::fprintf(stderr, "FixedAddresses: ServiceHosts.json has no \"%.*s\" host\n",
                     static_cast<int>(kind.size()), kind.data());
        return {};
    }
    return "https://" + *host + std::string(path);
}

std::string newsCountKey() {
    auto key = platform::Bundle::main().settingString(kNewsCountKeySetting);
    if (!key) {
        std::fprintf(stderr, "FixedAddresses: the bundle has no \"%.*s\" setting\n",
                     static_cast<int>(kNewsCountKeySetting.size()), kNewsCountKeySetting.data());
        return {};
    }
    return *key;
}

std::string newsCounter(std::string_view path) {
    std::string address = fixedAddress("news-count", path);
    // The empty text is passed on as it is: with a query item added, callers could no longer
    // recognise a missing host by emptiness.
    return address.empty() ? address : appendingQueryItems(address, {{"apikey", newsCountKey()}});
}

} // namespace

std::string stickyTrackerAddress() {
    return fixedAddress("tracking-probe", "/probes/event.php");
}

std::string newsTagCountAddress() {
    return newsCounter("/news/tags/count");
}

std::string newsCountAddress() {
    return newsCounter("/news/news/count");
}

} // namespace orvo
