#pragma once

#include <string>
#include <vector>

namespace platform {

struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
    bool secure = false;   // sent over https only
    bool httpOnly = false; // never shown to a page's scripts
};

// The process's cookie jar, filled from the Set-Cookie headers of the pages web views load, by the
// browser rules: a cookie belongs to the host of the answer that set it (or a domain above it that
// is not a public suffix), a `Secure` one is set and sent over https only, an `HttpOnly` one is
// never shown to scripts.
class HTTPCookieStorage {
public:
    static HTTPCookieStorage& shared();

    const std::vector<HTTPCookie>& cookies() const { return cookies_; }
    // Every cookie that belongs to `host` (a domain cookie included), whatever its flags.
    std::vector<HTTPCookie> cookiesForHost(const std::string& host) const;
    // The cookies a request to `url` carries: none for an address that is not http(s), no `Secure`
    // one over http, and for a page's scripts (`forScripts`) no `HttpOnly` one either.
    std::vector<HTTPCookie> cookiesForURL(const std::string& url, bool forScripts = false) const;
    // "name=value; name=value" of cookiesForURL(), as a Cookie header or document.cookie reads.
    std::string cookieText(const std::string& url, bool forScripts = false) const;
    // Replaces a cookie of the same name, domain and path.
    void setCookie(HTTPCookie cookie);
    void deleteCookie(const HTTPCookie& cookie);
    void removeAllCookies() { cookies_.clear(); }
    // Stores the cookie of one Set-Cookie header value of the answer from `url`. Ignored: a malformed
    // one, one whose Domain is not the answer's host or a domain above it, one whose Domain is a
    // public suffix (unless it is the host itself), a `Secure` one set over http, any from an
    // address that is not http(s).
    void acceptSetCookieHeader(const std::string& url, const std::string& headerValue);

private:
    std::vector<HTTPCookie> cookies_;
};

// True when `domain` (lower case, no leading dot) is a public suffix ("example", "co.uk"): no
// cookie may be set for it. The list is the system's public-suffix list (libpsl).
bool isPublicSuffix(const std::string& domain);

} // namespace platform
