#include "platform/web/HTTPCookieStorage.hpp"

#include "SetCookieHeader.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

#include <arpa/inet.h>
#include <libpsl.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {
namespace {

std::string loweredName(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An IPv4 address, or an IPv6 one (in brackets, as an address writes it, or bare).
bool isIPAddress(const std::string& host) {
    in_addr address{};
    return host.starts_with('[') || host.find(':') != std::string::npos ||
           ::inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// The host is the domain or a host name under it; an IP address is only ever itself.
bool domainMatches(const std::string& host, const std::string& domain) {
    if (host == domain) {
        return true;
    }
    return !domain.empty() && !isIPAddress(host) && host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

bool belongsTo(const HTTPCookie& cookie, const std::string& host) {
    return cookie.hostOnly ? host == cookie.domain : domainMatches(host, cookie.domain);
}

// A request's path is under the cookie's: the same, or below it at a "/".
bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    if (!requestPath.starts_with(cookiePath)) {
        return false;
    }
    return requestPath.size() == cookiePath.size() || cookiePath.ends_with('/') ||
           requestPath[cookiePath.size()] == '/';
}

// The path a cookie without a Path of its own gets: the request's up to its last "/" ("/" when
// that is the first).
std::string defaultPath(const std::string& requestPath) {
    const auto last = requestPath.rfind('/');
    if (!requestPath.starts_with('/') || last == 0) {
        return "/";
    }
    return requestPath.substr(0, last);
}

// The scheme, lower-case host and path of a web address; none when it is not http(s) with a host.
struct Origin {
    bool secure = false;
    std::string host;
    std::string path;
};

std::optional<Origin> originOf(const std::string& address) {
    auto url = URL::parse(address);
    if (!url || url->host().empty() || (url->scheme() != "http" && url->scheme() != "https")) {
        return std::nullopt;
    }
    const std::string& path = url->percentEncodedPath();
    return Origin{url->scheme() == "https", loweredName(url->host()), path.empty() ? "/" : path};
}

const psl_ctx_t* publicSuffixList() {
    // The newest of the system's list and the one built into the library; loaded once, read only.
    static const psl_ctx_t* list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return list;
}

// The shelf a domain's cookies are filed on: its registrable domain ("orvo.example" for
// "www.orvo.example"); a domain that has none (a public suffix, an IP address) is its own.
std::string shelfKey(const std::string& domain) {
    const psl_ctx_t* list = publicSuffixList();
    if (list == nullptr || isIPAddress(domain)) {
        return domain;
    }
    const char* registrable = psl_registrable_domain(list, domain.c_str());
    return registrable ? std::string(registrable) : domain;
}

// The shelves that may hold a cookie for `host`: those of the host and of every domain above it.
std::vector<std::string> shelfKeysFor(const std::string& host) {
    std::vector<std::string> keys{shelfKey(host)};
    if (isIPAddress(host)) {
        return keys;
    }
    for (auto dot = host.find('.'); dot != std::string::npos; dot = host.find('.', dot + 1)) {
        std::string key = shelfKey(host.substr(dot + 1));
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

// The cookies of the stored records, the first made first.
template <typename Stored> std::vector<HTTPCookie> oldestFirst(std::vector<const Stored*> kept) {
    std::sort(kept.begin(), kept.end(),
              [](const Stored* a, const Stored* b) { return a->created < b->created; });
    std::vector<HTTPCookie> found;
    for (const Stored* stored : kept) {
        found.push_back(stored->cookie);
    }
    return found;
}

bool sameCookie(const HTTPCookie& a, const HTTPCookie& b) {
    return a.name == b.name && a.domain == b.domain && a.path == b.path;
}

} // namespace

bool isPublicSuffix(const std::string& domain) {
    const psl_ctx_t* list = publicSuffixList();
    // Without a list every domain counts as one: cookies then stay with the host that set them.
    return list == nullptr || psl_is_public_suffix2(list, domain.c_str(), PSL_TYPE_ANY) != 0;
}

HTTPCookieStorage::HTTPCookieStorage() : HTTPCookieStorage([] { return RunLoop::main().now(); }) {}

HTTPCookieStorage::HTTPCookieStorage(Now now, Limits limits) : now_(std::move(now)), limits_(limits) {}

HTTPCookieStorage& HTTPCookieStorage::shared() {
    static HTTPCookieStorage storage;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { storage.removeAllCookies(); });
    return storage;
}

bool HTTPCookieStorage::alive(const HTTPCookie& cookie) const {
    return !cookie.expiresAt || now_() < *cookie.expiresAt;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookies() const {
    std::vector<const Stored*> kept;
    for (const auto& stored : byUse_) {
        if (alive(stored.cookie)) {
            kept.push_back(&stored);
        }
    }
    return oldestFirst(std::move(kept));
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForHost(const std::string& host) const {
    const std::string name = loweredName(host);
    std::vector<const Stored*> kept;
    for (const auto& key : shelfKeysFor(name)) {
        if (auto shelf = shelves_.find(key); shelf != shelves_.end()) {
            for (const auto& stored : shelf->second) {
                if (alive(stored->cookie) && belongsTo(stored->cookie, name)) {
                    kept.push_back(&*stored);
                }
            }
        }
    }
    return oldestFirst(std::move(kept));
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForURL(const std::string& url, bool forScripts) {
    const auto origin = originOf(url);
    if (!origin) {
        return {};
    }
    dropExpired();
    std::vector<Use::iterator> sent;
    for (const auto& key : shelfKeysFor(origin->host)) {
        auto shelf = shelves_.find(key);
        if (shelf == shelves_.end()) {
            continue;
        }
        for (const auto& stored : shelf->second) {
            const HTTPCookie& cookie = stored->cookie;
            if (belongsTo(cookie, origin->host) && pathMatches(origin->path, cookie.path) &&
                (!cookie.secure || origin->secure) && !(cookie.httpOnly && forScripts)) {
                sent.push_back(stored);
            }
        }
    }
    // Longer paths first; of the same length, the older first.
    std::sort(sent.begin(), sent.end(), [](const Use::iterator& a, const Use::iterator& b) {
        const auto aLength = a->cookie.path.size(), bLength = b->cookie.path.size();
        return aLength != bLength ? aLength > bLength : a->created < b->created;
    });
    std::vector<HTTPCookie> found;
    for (const auto& stored : sent) {
        markUsed(stored);
        found.push_back(stored->cookie);
    }
    return found;
}

std::string HTTPCookieStorage::cookieText(const std::string& url, bool forScripts) {
    std::string text;
    for (const auto& cookie : cookiesForURL(url, forScripts)) {
        text += (text.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    }
    return text;
}

void HTTPCookieStorage::setCookie(HTTPCookie cookie) {
    if (cookie.name.size() + cookie.value.size() > limits_.nameValueBytes) {
        return;
    }
    dropExpired();
    const std::string key = shelfKey(cookie.domain);
    std::optional<std::uint64_t> created;
    if (auto shelf = shelves_.find(key); shelf != shelves_.end()) {
        auto same =
            std::find_if(shelf->second.begin(), shelf->second.end(),
                         [&](const Use::iterator& stored) { return sameCookie(stored->cookie, cookie); });
        if (same != shelf->second.end()) {
            created = (*same)->created;
            forget(shelf->second, same);
        }
        if (shelf->second.empty()) {
            shelves_.erase(shelf);
        }
    }
    if (!alive(cookie)) {
        return; // an expired cookie only deletes the one it replaces
    }
    const auto expiresAt = cookie.expiresAt;
    byUse_.push_back({std::move(cookie), created ? *created : ++lastCreated_, ++lastUsed_, std::nullopt});
    const auto stored = std::prev(byUse_.end());
    if (expiresAt) {
        stored->expiry = byExpiry_.emplace(*expiresAt, stored);
    }
    Shelf& shelf = shelves_[key];
    shelf.push_back(stored);
    if (shelf.size() > limits_.cookiesPerDomain) {
        evictLeastUsed(shelf);
    }
    if (byUse_.size() > limits_.cookies) {
        forget(byUse_.begin());
    }
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie) {
    auto shelf = shelves_.find(shelfKey(cookie.domain));
    if (shelf == shelves_.end()) {
        return;
    }
    auto same = std::find_if(shelf->second.begin(), shelf->second.end(),
                             [&](const Use::iterator& stored) { return sameCookie(stored->cookie, cookie); });
    if (same != shelf->second.end()) {
        forget(shelf->second, same);
    }
    if (shelf->second.empty()) {
        shelves_.erase(shelf);
    }
}

void HTTPCookieStorage::removeAllCookies() {
    shelves_.clear();
    byExpiry_.clear();
    byUse_.clear();
}

void HTTPCookieStorage::dropExpired() {
    const double now = now_();
    while (!byExpiry_.empty() && byExpiry_.begin()->first <= now) {
        forget(byExpiry_.begin()->second);
    }
}

void HTTPCookieStorage::forget(Shelf& shelf, Shelf::iterator place) {
    const Use::iterator stored = *place;
    shelf.erase(place);
    if (stored->expiry) {
        byExpiry_.erase(*stored->expiry);
    }
    byUse_.erase(stored);
}

// A cookie found by its place in the order of use: its shelf goes too when it was the last on it.
void HTTPCookieStorage::forget(Use::iterator stored) {
    auto shelf = shelves_.find(shelfKey(stored->cookie.domain));
    forget(shelf->second, std::find(shelf->second.begin(), shelf->second.end(), stored));
    if (shelf->second.empty()) {
        shelves_.erase(shelf);
    }
}

void HTTPCookieStorage::markUsed(Use::iterator stored) {
    stored->used = ++lastUsed_;
    byUse_.splice(byUse_.end(), byUse_, stored);
}

void HTTPCookieStorage::evictLeastUsed(Shelf& shelf) {
    auto least =
        std::min_element(shelf.begin(), shelf.end(),
                         [](const Use::iterator& a, const Use::iterator& b) { return a->used < b->used; });
    forget(shelf, least);
}

void HTTPCookieStorage::acceptSetCookieHeader(const std::string& url, const std::string& headerValue) {
    const auto origin = originOf(url);
    if (!origin) {
        return;
    }
    auto header = SetCookieHeader::parse(headerValue, maxAttributeBytes);
    if (!header) {
        return;
    }
    HTTPCookie cookie{std::move(header->name),
                      std::move(header->value),
                      origin->host,
                      header->path.value_or(defaultPath(origin->path)),
                      header->secure,
                      header->httpOnly,
                      true};
    if (header->domain && !header->domain->empty()) {
        const std::string& domain = *header->domain;
        // A page may widen a cookie only to a domain it belongs to, and never to a public suffix,
        // which would hand it to every site under it; an address is never widened at all.
        if (isIPAddress(origin->host) || isPublicSuffix(domain)) {
            if (domain != origin->host) {
                return;
            }
        } else if (!domainMatches(origin->host, domain)) {
            return;
        } else {
            cookie.domain = domain;
            cookie.hostOnly = false;
        }
    }
    if (cookie.secure && !origin->secure) {
        return; // a page over http may not set a cookie only https pages would receive
    }
    if (header->maxAge) {
        cookie.expiresAt = *header->maxAge <= 0 ? -std::numeric_limits<double>::infinity()
                                                : now_() + static_cast<double>(*header->maxAge);
    } else if (header->expires) {
        cookie.expiresAt = header->expires;
    }
    setCookie(std::move(cookie));
}

} // namespace platform
