// Set-Cookie headers as any site may send them, received from a few addresses: whatever is kept
// belongs to the host that answered or a domain above it that is not a public suffix, a Secure
// cookie only from https, and what a request sends never crosses those lines.
#include "platform/web/HTTPCookieStorage.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Answer {
    const char* url;
    const char* host;
    bool secure;
};

constexpr std::array<Answer, 4> answers{{{"https://www.orvo.example/a", "www.orvo.example", true},
                                         {"http://evil.example/", "evil.example", false},
                                         {"https://shop.example.co.uk/x?y", "shop.example.co.uk", true},
                                         {"https://127.0.0.1:8443/", "127.0.0.1", true}}};

bool under(const std::string& host, const std::string& domain) {
    return host == domain || (host.size() > domain.size() && host.ends_with("." + domain));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    platform::HTTPCookieStorage jar;
    while (input.remaining_bytes() > 0) {
        const Answer& answer = answers[input.ConsumeIntegralInRange<std::size_t>(0, answers.size() - 1)];
        const std::size_t before = jar.cookies().size();
        jar.acceptSetCookieHeader(answer.url, input.ConsumeRandomLengthString(512));
        if (jar.cookies().size() > before + 1) {
            std::abort();
        }
        // Each header only ever adds or replaces its own cookie: the newest one is this answer's.
        if (!jar.cookies().empty() && jar.cookies().size() != before) {
            const auto& cookie = jar.cookies().back();
            if (cookie.name.empty() || !under(answer.host, cookie.domain) ||
                (cookie.domain != answer.host && platform::isPublicSuffix(cookie.domain)) ||
                (cookie.secure && !answer.secure)) {
                std::abort();
            }
        }
    }
    for (const char* url : {"https://www.orvo.example/", "http://www.orvo.example/", "https://example/",
                            "https://co.uk/", "https://bank.co.uk/", "http://evil.example/"}) {
        const bool secure = std::string(url).starts_with("https:");
        for (const auto& cookie : jar.cookiesForURL(url)) {
            if (cookie.secure && !secure) {
                std::abort();
            }
        }
        for (const auto& cookie : jar.cookiesForURL(url, true)) {
            if (cookie.httpOnly) {
                std::abort();
            }
        }
        (void)jar.cookieText(url);
    }
    return 0;
}
