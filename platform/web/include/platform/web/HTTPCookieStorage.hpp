#pragma once

#include <string>
#include <vector>

namespace platform {

struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
};

// The process's cookie jar, filled from the Set-Cookie headers of the pages web views load.
class HTTPCookieStorage {
public:
    static HTTPCookieStorage& shared();

    const std::vector<HTTPCookie>& cookies() const { return cookies_; }
    // The cookies sent to `host`.
    std::vector<HTTPCookie> cookiesForHost(const std::string& host) const;
    // Replaces a cookie of the same name, domain and path.
    void setCookie(HTTPCookie cookie);
    void deleteCookie(const HTTPCookie& cookie);
    void removeAllCookies() { cookies_.clear(); }
    // Stores the cookie of one Set-Cookie header value received from `host`; a malformed one is ignored.
    void acceptSetCookieHeader(const std::string& host, const std::string& headerValue);

private:
    std::vector<HTTPCookie> cookies_;
};

} // namespace platform
