/*
 * Downloads pictures for the story viewer and stores the decoded result in IGCache. An address is
 * percent-encoded, checked for a web scheme and host, and requested; the answer is decoded, cached
 * and then passed to the completion. Pending transfers are kept in tasks_ under a running number
 * until their answer arrives. The cache is not consulted here, so callers look there first, and
 * two calls for one address start two transfers.
 */
#include "Classes/UI/Story/Loader/IGURLSession.hpp"

#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "kits/http/Target.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <cctype>

namespace orvo {

namespace {

bool allowedInQuery(unsigned char c) {
    if (std::isalnum(c)) {
        return true;
    }
    // The percent sign is left out on purpose: it may stay only as part of a complete escape,
    // which isEscape() decides.
    static constexpr std::string_view kAllowed = "!$&'()*+,-./:;=?_~@";
    return kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isEscape(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
           std::isxdigit(static_cast<unsigned char>(text[at + 2]));
}

bool formsWebURL(std::string_view address) {
    const auto hostStart = address.find("://");
    if (hostStart == std::string_view::npos) {
        return false;
    }
    const auto scheme = address.substr(0, hostStart);
    return (scheme == "http" || scheme == "https") && hostStart + 3 < address.size() &&
           address[hostStart + 3] != '/';
}

} // namespace

IGURLSession& IGURLSession::instance() {
    static IGURLSession session;
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { session = IGURLSession{}; });
    return session;
}

std::string IGURLSession::encodedAddress(std::string_view address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        // Existing escapes are kept, so "a b%20c" becomes "a%20b%20c" and a lone percent sign, as
        // in "50%", becomes "50%25". Encoding a result again leaves it unchanged, which keeps
        // cache keys stable.
        if (allowedInQuery(c) || isEscape(address, i)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0x0F]);
        }
    }
    return encoded;
}

void IGURLSession::fetchImage(const std::string& address, Completion completion) {
    const std::string encoded = encodedAddress(address);
    if (!formsWebURL(encoded)) {
        completion(IGFailure::of(IGError::invalidImageURL));
        return;
    }
    const std::uint64_t task = ++lastTask_;
    kits::http::Target target{encoded, "", kits::http::Method::GET, kits::http::PlainTask{},
                              kits::http::Headers{{"Accept", "image/*"}}};
    // A provider per transfer: it reads the bundle's transport settings as they are now.
    kits::http::Provider provider;
    auto handle =
        provider.request(target, [this, task, encoded, completion](const kits::http::Result& result) {
            // If the answer comes before request() returns, nothing is stored under this number
            // yet and the erase does nothing.
            tasks_.erase(task);
            if (const auto* error = result.error()) {
                completion(IGFailure::transfer(error->localizedDescription));
                return;
            }
            auto image = platform::UIImage::decode(result.response()->body);
            // The transfer worked but its body is not a readable picture; this is reported as
            // downloadError and nothing is cached.
            if (!image) {
                completion(IGFailure::of(IGError::downloadError));
                return;
            }
            // Cached before the completion runs, under the same encoded key that setRemoteImage()
            // looks up.
            IGCache::shared().insert(encoded, image);
            completion(image);
        });
    // A transfer already answered has had its erase, so storing its handle now would leave it in
    // tasks_ for good.
    if (handle.isPending()) {
        tasks_.emplace(task, std::move(handle));
    }
}

} // namespace orvo
