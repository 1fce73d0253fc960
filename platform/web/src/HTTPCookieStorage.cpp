#include "platform/web/HTTPCookieStorage.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string trimmed(std::string_view text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    auto end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string loweredName(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool domainMatches(const std::string& host, const std::string& domain) {
    if (host == domain) {
        return true;
    }
    return host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

} // namespace

HTTPCookieStorage& HTTPCookieStorage::shared() {
    static HTTPCookieStorage storage;
    return storage;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForHost(const std::string& host) const {
    std::vector<HTTPCookie> found;
    std::copy_if(cookies_.begin(), cookies_.end(), std::back_inserter(found),
                 [&](const HTTPCookie& cookie) { return domainMatches(loweredName(host), cookie.domain); });
    return found;
}

void HTTPCookieStorage::setCookie(HTTPCookie cookie) {
    deleteCookie(cookie);
    cookies_.push_back(std::move(cookie));
}

void HTTPCookieStorage::deleteCookie(const HTTPCookie& cookie) {
    std::erase_if(cookies_, [&](const HTTPCookie& stored) {
        return stored.name == cookie.name && stored.domain == cookie.domain && stored.path == cookie.path;
    });
}

void HTTPCookieStorage::acceptSetCookieHeader(const std::string& host, const std::string& headerValue) {
    std::string_view rest = headerValue;
    auto semicolon = rest.find(';');
    std::string_view pair = rest.substr(0, semicolon);
    auto equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    HTTPCookie cookie{trimmed(pair.substr(0, equals)), trimmed(pair.substr(equals + 1)), loweredName(host),
                      "/"};
    if (cookie.name.empty()) {
        return;
    }
    while (semicolon != std::string_view::npos) {
        rest = rest.substr(semicolon + 1);
        semicolon = rest.find(';');
        std::string attribute = trimmed(rest.substr(0, semicolon));
        auto eq = attribute.find('=');
        std::string key = loweredName(attribute.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : trimmed(attribute.substr(eq + 1));
        if (key == "path" && value.starts_with("/")) {
            cookie.path = value;
        } else if (key == "domain" && !value.empty()) {
            std::string domain = loweredName(value.starts_with(".") ? value.substr(1) : value);
            // A page may widen a cookie only to a domain it belongs to.
            if (domainMatches(cookie.domain, domain)) {
                cookie.domain = domain;
            }
        }
    }
    setCookie(std::move(cookie));
}

} // namespace platform
