#include "platform/web/HTTPCookieStorage.hpp"

#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

#include <libpsl.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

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
    return !domain.empty() && host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

// The scheme and lower-case host of a web address; none when it is not http(s) with a host.
struct Origin {
    bool secure = false;
    std::string host;
};

std::optional<Origin> originOf(const std::string& address) {
    auto url = URL::parse(address);
    if (!url || url->host().empty() || (url->scheme() != "http" && url->scheme() != "https")) {
        return std::nullopt;
    }
    return Origin{url->scheme() == "https", loweredName(url->host())};
}

const psl_ctx_t* publicSuffixList() {
    // The newest of the system's list and the one built into the library; loaded once, read only.
    static const psl_ctx_t* list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return list;
}

} // namespace

bool isPublicSuffix(const std::string& domain) {
    const psl_ctx_t* list = publicSuffixList();
    // Without a list every domain counts as one: cookies then stay with the host that set them.
    return list == nullptr || psl_is_public_suffix2(list, domain.c_str(), PSL_TYPE_ANY) != 0;
}

HTTPCookieStorage& HTTPCookieStorage::shared() {
    static HTTPCookieStorage storage;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { storage.removeAllCookies(); });
    return storage;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForHost(const std::string& host) const {
    std::vector<HTTPCookie> found;
    std::copy_if(cookies_.begin(), cookies_.end(), std::back_inserter(found),
                 [&](const HTTPCookie& cookie) { return domainMatches(loweredName(host), cookie.domain); });
    return found;
}

std::vector<HTTPCookie> HTTPCookieStorage::cookiesForURL(const std::string& url, bool forScripts) const {
    const auto origin = originOf(url);
    if (!origin) {
        return {};
    }
    std::vector<HTTPCookie> found = cookiesForHost(origin->host);
    std::erase_if(found, [&](const HTTPCookie& cookie) {
        return (cookie.secure && !origin->secure) || (cookie.httpOnly && forScripts);
    });
    return found;
}

std::string HTTPCookieStorage::cookieText(const std::string& url, bool forScripts) const {
    std::string text;
    for (const auto& cookie : cookiesForURL(url, forScripts)) {
        text += (text.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    }
    return text;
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

void HTTPCookieStorage::acceptSetCookieHeader(const std::string& url, const std::string& headerValue) {
    const auto origin = originOf(url);
    if (!origin) {
        return;
    }
    std::string_view rest = headerValue;
    auto semicolon = rest.find(';');
    std::string_view pair = rest.substr(0, semicolon);
    auto equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    HTTPCookie cookie{trimmed(pair.substr(0, equals)), trimmed(pair.substr(equals + 1)), origin->host, "/"};
    if (cookie.name.empty()) {
        return;
    }
    while (semicolon != std::string_view::npos) {
        rest = rest.substr(semicolon + 1);
        semicolon = rest.find(';');
        std::string attribute = trimmed(rest.substr(0, semicolon));
        auto eq = attribute.find('=');
        std::string key = loweredName(trimmed(std::string_view(attribute).substr(0, eq)));
        std::string value =
            eq == std::string::npos ? "" : trimmed(std::string_view(attribute).substr(eq + 1));
        if (key == "path" && value.starts_with("/")) {
            cookie.path = value;
        } else if (key == "domain" && !value.empty()) {
            std::string domain = loweredName(value.starts_with(".") ? value.substr(1) : value);
            // A page may widen a cookie only to a domain it belongs to, and never to a public
            // suffix, which would hand it to every site under it.
            if (!domainMatches(origin->host, domain) || (domain != origin->host && isPublicSuffix(domain))) {
                return;
            }
            cookie.domain = domain;
        } else if (key == "secure") {
            cookie.secure = true;
        } else if (key == "httponly") {
            cookie.httpOnly = true;
        }
    }
    if (cookie.secure && !origin->secure) {
        return; // a page over http may not set a cookie only https pages would receive
    }
    setCookie(std::move(cookie));
}

} // namespace platform
