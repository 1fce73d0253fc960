#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
    bool secure = false;   // sent over https only
    bool httpOnly = false; // never shown to a page's scripts
    bool hostOnly = false; // sent to `domain` itself only, not to the hosts below it
    // When it goes, in seconds on the jar's clock; none: it stays until the jar is cleared.
    std::optional<double> expiresAt;

    bool operator==(const HTTPCookie&) const = default;
};

// How much a cookie jar keeps (browsers' figures).
struct HTTPCookieLimits {
    std::size_t nameValueBytes = 4096; // a cookie's name and value together
    std::size_t cookiesPerDomain = 50; // a registrable domain's
    std::size_t cookies = 3000;        // the jar's
};

// The process's cookie jar, filled from the Set-Cookie headers of the pages web views load, by the
// browser rules: a cookie belongs to the host of the answer that set it (or a domain above it that
// is not a public suffix; an IP address only ever to itself), a `Secure` one is set and sent over
// https only, an `HttpOnly` one is never shown to scripts, one goes only to the paths under its
// `Path` and only until it expires (`Max-Age`, else `Expires`; one already expired deletes the
// cookie it replaces).
//
// The jar is bounded as browsers bound theirs (HTTPCookieLimits): a cookie's name and value take
// at most nameValueBytes, a domain (the registrable domain, "orvo.example" for "www.orvo.example")
// keeps at most cookiesPerDomain and the jar cookies; past a bound the cookie used least recently goes.
// An expired cookie is gone from the moment it expires. Cookies are filed by domain, so filing
// and reading one touch only that domain's.
class HTTPCookieStorage {
public:
    using Limits = HTTPCookieLimits;
    static constexpr std::size_t maxNameValueBytes = Limits{}.nameValueBytes;
    static constexpr std::size_t maxCookiesPerDomain = Limits{}.cookiesPerDomain;
    static constexpr std::size_t maxCookies = Limits{}.cookies;
    // An attribute value longer than this is ignored (a Path or Domain of that size is no one's).
    static constexpr std::size_t maxAttributeBytes = 1024;

    // Seconds since the Unix epoch.
    using Now = std::function<double()>;

    // A jar on the main run loop's clock, with the browsers' limits.
    HTTPCookieStorage();
    // A jar on its own clock.
    explicit HTTPCookieStorage(Now now, Limits limits = {});
    HTTPCookieStorage(const HTTPCookieStorage&) = delete;
    HTTPCookieStorage& operator=(const HTTPCookieStorage&) = delete;

    static HTTPCookieStorage& shared();

    // Every cookie kept that has not expired, oldest first.
    std::vector<HTTPCookie> cookies() const;
    // Every cookie that belongs to `host` (a domain cookie included), whatever its flags and path.
    std::vector<HTTPCookie> cookiesForHost(const std::string& host) const;
    // The cookies a request to `url` carries, those with the longest path first: none for an
    // address that is not http(s), no `Secure` one over http, and for a page's scripts
    // (`forScripts`) no `HttpOnly` one either. They count as used now.
    std::vector<HTTPCookie> cookiesForURL(const std::string& url, bool forScripts = false);
    // "name=value; name=value" of cookiesForURL(), as a Cookie header or document.cookie reads.
    std::string cookieText(const std::string& url, bool forScripts = false);
    // Replaces a cookie of the same name, domain and path, keeping its place in the order; one
    // that has expired only removes it, and one past maxNameValueBytes is not kept.
    void setCookie(HTTPCookie cookie);
    void deleteCookie(const HTTPCookie& cookie);
    void removeAllCookies();
    // Stores the cookie of one Set-Cookie header value of the answer from `url`. Ignored: a malformed
    // one, one whose Domain is not the answer's host or a domain above it, one whose Domain is a
    // public suffix (unless it is the host itself, which makes it a host cookie), a `Secure` one
    // set over http, any from an address that is not http(s).
    void acceptSetCookieHeader(const std::string& url, const std::string& headerValue);

private:
    struct Stored;
    using Use = std::list<Stored>; // least recently used first
    using Expiries = std::multimap<double, Use::iterator>;
    struct Stored {
        HTTPCookie cookie;
        std::uint64_t created = 0;
        std::uint64_t used = 0;
        std::optional<Expiries::iterator> expiry;
    };
    using Shelf = std::vector<Use::iterator>;

    bool alive(const HTTPCookie& cookie) const;
    // Removes every cookie that has expired, soonest first.
    void dropExpired();
    void forget(Shelf& shelf, Shelf::iterator place);
    void forget(Use::iterator stored);
    void markUsed(Use::iterator stored);
    void evictLeastUsed(Shelf& shelf);

    Now now_;
    Limits limits_;
    Use byUse_;
    Expiries byExpiry_;
    std::unordered_map<std::string, Shelf> shelves_; // by the registrable domain of the cookie's domain
    std::uint64_t lastCreated_ = 0;
    std::uint64_t lastUsed_ = 0;
};

// True when `domain` (lower case, no leading dot) is a public suffix ("example", "co.uk"): no
// cookie may be set for it. The list is the system's public-suffix list (libpsl).
bool isPublicSuffix(const std::string& domain);

} // namespace platform
