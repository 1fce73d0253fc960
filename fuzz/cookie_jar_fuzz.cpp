// The cookie jar against a model of the cookie rules: Set-Cookie lines assembled from random
// pieces (names, values, Domain, Path, Max-Age, Expires, flags, attributes to pass over, in any
// order and case) answered by a few hosts over http(s), requests to those hosts and paths, and a
// clock that moves. Every Cookie header the jar sends, and every cookie it keeps, must be the
// model's. The model is kept plain: a list, scanned whole at every step.
#include "platform/web/HTTPCookieStorage.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kStart = 1700000000.0; // 2023-11-14 22:13:20 UTC

// A host, and the registrable domain it is filed under ("" for an IP address: itself).
struct Host {
    const char* name;
    const char* base;
};
// Chosen to sit close together: siblings and a parent under one domain, a host that is itself a
// public suffix, a two-part suffix, and IP addresses. baseOfHost aborts on a host not listed here.
constexpr std::array<Host, 11> hosts{{{"www.orvo.example", "orvo.example"},
                                      {"api.orvo.example", "orvo.example"},
                                      {"orvo.example", "orvo.example"},
                                      {"a.b.orvo.example", "orvo.example"},
                                      {"evil.example", "evil.example"},
                                      {"shop.example.co.uk", "example.co.uk"},
                                      {"bank.co.uk", "bank.co.uk"},
                                      {"github.io", "github.io"},
                                      {"someone.github.io", "someone.github.io"},
                                      {"127.0.0.1", ""},
                                      {"10.0.0.1", ""}}};

// A Domain attribute as written, and what its domain (lower case, no leading dot) is.
struct DomainInfo {
    const char* name; // as the model reads it
    bool publicSuffix;
    const char* base;
};
constexpr std::array<DomainInfo, 16> domains{{{"orvo.example", false, "orvo.example"},
                                              {"www.orvo.example", false, "orvo.example"},
                                              {"b.orvo.example", false, "orvo.example"},
                                              {"example", true, "example"},
                                              {"evil.example", false, "evil.example"},
                                              {"other.example", false, "other.example"},
                                              {"co.uk", true, "co.uk"},
                                              {"uk", true, "uk"},
                                              {"example.co.uk", false, "example.co.uk"},
                                              {"shop.example.co.uk", false, "example.co.uk"},
                                              {"github.io", true, "github.io"},
                                              {"io", true, "io"},
                                              {"someone.github.io", false, "someone.github.io"},
                                              {"0.0.1", false, "0.0.1"},
                                              {"127.0.0.1", false, ""},
                                              {"", false, ""}}};
// Pairs such as "/a" and "/ab", "/a" and "/a/", or "/a" and "/A" tell a proper path match from a
// plain prefix or caseless one.
constexpr std::array<const char*, 8> paths{"", "/", "/a", "/a/", "/a/b", "/ab", "/a/b/c", "/A"};
constexpr std::array<const char*, 4> names{"a", "b", "A", "sid"};

struct DateInfo {
    const char* text;
    // No value means that the model does not take the text as a date, so the attribute is passed
    // over.
    std::optional<double> time;
};
const std::array<DateInfo, 7> dates{{{"Thu, 01 Jan 1970 00:00:00 GMT", 0.0},
                                     {"Wed, 15 Nov 2023 00:00:00 GMT", 1700006400.0},
                                     {"Tue, 14-Nov-2023 22:14:20 GMT", kStart + 60},
                                     {"Fri, 01 Jan 2100 00:00:00 GMT", 4102444800.0},
                                     {"Nov 14 22:13:20 2023", kStart},
                                     {"Feb 30 2030 10:00:00", std::nullopt},
                                     {"tomorrow", std::nullopt}}};
// A text with no value beside it, such as "+5" or "5s", must be ignored by the jar rather than
// read as 5.
const std::array<std::pair<const char*, std::optional<long>>, 9> maxAges{{{"-1", -1},
                                                                          {"0", 0},
                                                                          {"1", 1},
                                                                          {"5", 5},
                                                                          {"60", 60},
                                                                          {"100000", 100000},
                                                                          {"+5", std::nullopt},
                                                                          {"5s", std::nullopt},
                                                                          {"", std::nullopt}}};

bool isIP(const std::string& host) {
    return host == "127.0.0.1" || host == "10.0.0.1";
}

std::string baseOfHost(const std::string& host) {
    for (const Host& h : hosts) {
        if (host == h.name) {
            return *h.base ? h.base : host;
        }
    }
    // A name missing from the table is a mistake in this harness, so it stops rather than carry on
    // with a wrong expectation.
    std::abort();
}

const DomainInfo& domainInfo(const std::string& domain) {
    for (const DomainInfo& d : domains) {
        if (domain == d.name) {
            return d;
        }
    }
    std::abort();
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Raises random letters, so the given text should be lower case. The model keeps the plain
// spelling and so expects the jar to ignore case.
std::string mixedCase(FuzzedDataProvider& input, std::string text) {
    for (char& c : text) {
        if (input.ConsumeBool()) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return text;
}

// The cookie rules, written out plainly.
struct ModelCookie {
    std::string name, value, domain, path, base;
    bool secure = false, httpOnly = false, hostOnly = false;
    // No value marks a session cookie, which expire leaves alone.
    std::optional<double> expires;
    // Stamps from the model's counters, not clock times. They order cookies even when many are
    // filed or sent at the same moment.
    std::uint64_t created = 0, used = 0;
};

struct Model {
    platform::HTTPCookieStorage::Limits limits;
    double now = kStart;
    std::vector<ModelCookie> cookies;
    std::uint64_t created = 0, used = 0;

    void expire() {
        // A cookie is gone at the very second it expires, not after it.
        std::erase_if(cookies, [&](const ModelCookie& c) { return c.expires && now >= *c.expires; });
    }

    // An empty base means every cookie is a candidate. At least one must qualify, as erasing end()
    // is undefined; file has just added one when it calls this.
    void evictLeastUsedOf(const std::string& base) {
        auto least = cookies.end();
        for (auto it = cookies.begin(); it != cookies.end(); ++it) {
            if ((base.empty() || it->base == base) && (least == cookies.end() || it->used < least->used)) {
                least = it;
            }
        }
        cookies.erase(least);
    }

    void file(ModelCookie cookie) {
        // Refused before anything is touched, so an oversized cookie leaves an older one of the
        // same name in place.
        if (cookie.name.size() + cookie.value.size() > limits.nameValueBytes) {
            return;
        }
        expire();
        cookie.created = ++created;
        for (auto it = cookies.begin(); it != cookies.end(); ++it) {
            // Name, domain and path identify a cookie; hostOnly does not, so a host-only cookie
            // and one with a Domain attribute can replace each other. The replacement keeps the
            // old creation stamp, and with it its place in the sending order.
            if (it->name == cookie.name && it->domain == cookie.domain && it->path == cookie.path) {
                cookie.created = it->created;
                cookies.erase(it);
                break;
            }
        }
        // Tested after the old cookie has been removed: this is how Max-Age=0 or a past date
        // deletes a cookie.
        if (cookie.expires && now >= *cookie.expires) {
            return;
        }
        cookie.used = ++used;
        cookies.push_back(cookie);
        // One cookie is added per call, so each limit is passed by at most one and a single
        // eviction restores it. The new cookie has the highest use stamp, so it is not the one
        // dropped while the limits are at least 1. The domain's limit comes first, which may
        // already bring the total back within bounds.
        const auto sameBase = std::count_if(cookies.begin(), cookies.end(),
                                            [&](const ModelCookie& c) { return c.base == cookie.base; });
        if (static_cast<std::size_t>(sameBase) > limits.cookiesPerDomain) {
            evictLeastUsedOf(cookie.base);
        }
        if (cookies.size() > limits.cookies) {
            evictLeastUsedOf("");
        }
    }

    // "/a" covers "/a" and "/a/b" but not "/ab", and "/a/" does not cover "/a". The cookie path
    // must not be empty; the index after it is in range because a longer request is what remains
    // once equality fails.
    static bool pathMatches(const std::string& request, const std::string& cookie) {
        return request == cookie ||
               (request.starts_with(cookie) && (cookie.back() == '/' || request[cookie.size()] == '/'));
    }

    std::string send(const std::string& host, const std::string& path, bool secure, bool forScripts) {
        expire();
        std::vector<ModelCookie*> sent;
        for (auto& c : cookies) {
            // A host-only cookie needs the exact host; others also go to subdomains, where the
            // added dot keeps "notorvo.example" from passing as part of "orvo.example". IP
            // addresses have no subdomains, so they get no tail match.
            const bool domainOK = c.hostOnly
                                      ? host == c.domain
                                      : host == c.domain || (!isIP(host) && host.ends_with("." + c.domain));
            if (domainOK && pathMatches(path, c.path) && (secure || !c.secure) &&
                !(forScripts && c.httpOnly)) {
                sent.push_back(&c);
            }
        }
        // Longer paths first, then older cookies. Creation stamps are unique, so the order is
        // fully fixed and the header can be compared as text.
        std::sort(sent.begin(), sent.end(), [](const ModelCookie* a, const ModelCookie* b) {
            return a->path.size() != b->path.size() ? a->path.size() > b->path.size()
                                                    : a->created < b->created;
        });
        std::string text;
        for (ModelCookie* c : sent) {
            // Stamped in sending order, so of the cookies in one header the first counts as least
            // recently used when eviction comes.
            c->used = ++used;
            text += (text.empty() ? "" : "; ") + c->name + "=" + c->value;
        }
        return text;
    }
};

// The path up to its last slash, without it: "/a/b" and "/a/" give "/a", while "/a" and an empty
// path give "/".
std::string defaultPath(const std::string& path) {
    const auto last = path.rfind('/');
    return path.empty() || path[0] != '/' || last == 0 ? "/" : path.substr(0, last);
}

std::string requestPath(const std::string& path) {
    return path.empty() ? "/" : path;
}

// One Set-Cookie line and the cookie the model files for it (none when the rules refuse it).
void answer(FuzzedDataProvider& input, platform::HTTPCookieStorage& jar, Model& model) {
    const std::string host = hosts[input.ConsumeIntegralInRange<std::size_t>(0, hosts.size() - 1)].name;
    const bool https = input.ConsumeBool();
    const std::string path = paths[input.ConsumeIntegralInRange<std::size_t>(0, paths.size() - 1)];
    // The port and a query full of slashes must not affect the cookie: it is filed by host alone,
    // and its default path comes from the path part.
    const std::string url = std::string(https ? "https" : "http") + "://" + host +
                            (input.ConsumeBool() ? ":8443" : "") + path +
                            (input.ConsumeBool() ? "?q=/x/y" : "");

    ModelCookie cookie;
    cookie.name = names[input.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        // Name and value together exactly fill the limit, which is still accepted; the next case
        // is one byte over and refused. The limit must not be below the name's length, or the
        // unsigned subtraction would wrap.
        cookie.value = std::string(model.limits.nameValueBytes - cookie.name.size(), 'v');
        break;
    case 1:
        cookie.value = std::string(model.limits.nameValueBytes - cookie.name.size() + 1, 'w');
        break;
    default:
        for (std::size_t n = input.ConsumeIntegralInRange<std::size_t>(0, 6); n > 0; --n) {
            cookie.value += static_cast<char>('a' + input.ConsumeIntegralInRange(0, 25));
        }
    }
    // The spaces around "=" are absent from the model's name and value, so the jar has to trim
    // them.
    std::string line = cookie.name + (input.ConsumeBool() ? "=" : " = ") + cookie.value;

    std::optional<std::string> domain;
    std::optional<std::string> pathAttribute;
    std::optional<long> maxAge;
    std::optional<double> expires;
    for (std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 5); count > 0; --count) {
        line += input.ConsumeBool() ? "; " : ";";
        switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0: {
            const std::string written =
                domains[input.ConsumeIntegralInRange<std::size_t>(0, domains.size() - 1)].name;
            if (written.empty()) {
                line += mixedCase(input, "domain=");
                break; // an empty Domain is passed over
            }
            const bool dot = input.ConsumeBool();
            line += mixedCase(input, "domain") + "=" + (dot ? "." : "") + mixedCase(input, written);
            // The last non-empty Domain wins. The model stores it without the leading dot and in
            // lower case, however it was written in the line.
            domain = written;
            break;
        }
        case 1: {
            const std::string written = paths[input.ConsumeIntegralInRange<std::size_t>(0, paths.size() - 1)];
            const std::string shown =
                input.ConsumeBool() ? written : (written.empty() ? "" : written.substr(1));
            line += mixedCase(input, "path") + "=" + shown;
            // The last Path wins even when it is unusable: after "path=/a; path=a/b" the value is
            // cleared and the default path applies.
            pathAttribute = shown.starts_with('/') ? std::optional<std::string>(shown) : std::nullopt;
            break;
        }
        case 2: {
            const auto& [text, value] =
                maxAges[input.ConsumeIntegralInRange<std::size_t>(0, maxAges.size() - 1)];
            line += mixedCase(input, "max-age") + "=" + text;
            // Unlike Path, an unreadable Max-Age leaves an earlier good one in force; Expires
            // below behaves the same way.
            maxAge = value ? value : maxAge;
            break;
        }
        case 3: {
            const DateInfo& date = dates[input.ConsumeIntegralInRange<std::size_t>(0, dates.size() - 1)];
            line += mixedCase(input, "expires") + "=" + date.text;
            expires = date.time ? date.time : expires;
            break;
        }
        case 4:
            line += mixedCase(input, "secure");
            cookie.secure = true;
            break;
        case 5:
            line += mixedCase(input, "httponly");
            cookie.httpOnly = true;
            break;
        case 6:
            // With its slash the value is one byte over the limit. pathAttribute is left alone, so
            // an earlier Path must still hold.
            line += "Path=/" + std::string(platform::HTTPCookieStorage::maxAttributeBytes, 'x'); // too long
            break;
        default:
            // Attributes the model gives no meaning to: an unknown name, a near miss of Max-Age,
            // and Expires without a value.
            line +=
                input.PickValueInArray({"SameSite=Lax", "Comment=x", "Max-Agex=5", "Expires", "Version=1"});
        }
    }
    // The jar gets the line before the model judges it. Where the model returns early below, the
    // jar must have refused the cookie as well, which the next compare checks.
    jar.acceptSetCookieHeader(url, line);

    cookie.path = pathAttribute.value_or(defaultPath(path));
    cookie.domain = host;
    cookie.hostOnly = true;
    if (domain) {
        const DomainInfo& info = domainInfo(lower(*domain));
        const std::string name = info.name;
        // An IP address or a public suffix may be named only by that very host, and the cookie
        // then stays host-only. So "github.io" may name itself, while "bank.co.uk" naming "co.uk"
        // is refused.
        if (isIP(host) || info.publicSuffix) {
            if (name != host) {
                return;
            }
        } else if (name != host && !host.ends_with("." + name)) {
            return;
        } else {
            cookie.domain = name;
            cookie.hostOnly = false;
        }
    }
    if (cookie.secure && !https) {
        return;
    }
    // Max-Age beats Expires wherever the two stand in the line. Zero or less becomes a time before
    // any clock value used here, so file treats the cookie as expired and deletes its predecessor.
    if (maxAge) {
        cookie.expires = *maxAge <= 0 ? -1e300 : model.now + static_cast<double>(*maxAge);
    } else if (expires) {
        cookie.expires = expires;
    }
    cookie.base = cookie.domain == host ? baseOfHost(host) : std::string(domainInfo(cookie.domain).base);
    if (cookie.base.empty()) {
        cookie.base = cookie.domain;
    }
    model.file(cookie);
}

void request(FuzzedDataProvider& input, platform::HTTPCookieStorage& jar, Model& model) {
    const std::string host = hosts[input.ConsumeIntegralInRange<std::size_t>(0, hosts.size() - 1)].name;
    const bool https = input.ConsumeBool();
    const bool forScripts = input.ConsumeBool();
    const std::string path = paths[input.ConsumeIntegralInRange<std::size_t>(0, paths.size() - 1)];
    const std::string url = std::string(https ? "https" : "http") + "://" + host + path + "?p=/a";
    // Both sides mark the cookies they send as used, so a difference in that bookkeeping can
    // surface later as a different eviction. The "/a" in the query must not count as the request's
    // path.
    if (jar.cookieText(url, forScripts) != model.send(host, requestPath(path), https, forScripts)) {
        std::abort();
    }
}

// Every cookie the jar keeps is the model's, in the order they were made.
void compare(const platform::HTTPCookieStorage& jar, Model& model) {
    // The clock may have moved since the model last dropped expired cookies.
    model.expire();
    std::vector<ModelCookie> expected = model.cookies;
    // A replaced cookie sits at the end of the model's list with its old stamp, so the list itself
    // is not in creation order.
    std::sort(expected.begin(), expected.end(),
              [](const ModelCookie& a, const ModelCookie& b) { return a.created < b.created; });
    const auto kept = jar.cookies();
    if (kept.size() != expected.size()) {
        std::abort();
    }
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const auto& c = kept[index];
        const auto& m = expected[index];
        // Expiry times are compared exactly, so the jar must arrive at the very same number as the
        // model's clock plus Max-Age, or the listed date.
        if (c.name != m.name || c.value != m.value || c.domain != m.domain || c.path != m.path ||
            c.secure != m.secure || c.httpOnly != m.httpOnly || c.hostOnly != m.hostOnly ||
            c.expiresAt.has_value() != m.expires.has_value() || (c.expiresAt && *c.expiresAt != *m.expires)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Model model;
    // Small limits, so that a short input reaches them; now and then the browsers' own.
    if (input.ConsumeBool()) {
        model.limits = {input.ConsumeIntegralInRange<std::size_t>(8, 64),
                        input.ConsumeIntegralInRange<std::size_t>(1, 6),
                        input.ConsumeIntegralInRange<std::size_t>(1, 20)};
    }
    // The jar reads the model's clock through the reference, so moving now moves both. The model
    // is declared first and therefore outlives the jar.
    platform::HTTPCookieStorage jar([&model] { return model.now; }, model.limits);
    // Each round takes at least one byte, so the loop ends. If the data runs out midway, the
    // provider returns the lowest value of each range and the step still completes.
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
        case 1:
            answer(input, jar, model);
            break;
        case 2:
            request(input, jar, model);
            break;
        default:
            // The steps land on and around the listed ages: 4 and 1 add up to 5, and 59, 60 and 61
            // fall on either side of a minute.
            model.now += input.PickValueInArray({0.0, 1.0, 4.0, 59.0, 60.0, 61.0, 1000.0, 100000.0});
        }
        // Checked after each step, so an abort points at the step that made the two differ.
        compare(jar, model);
    }
    return 0;
}
