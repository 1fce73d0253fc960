#include "platform/web/HTTPCookieStorage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::HTTPCookieStorage;

// One Set-Cookie header received from an address, and the Cookie header each later request sends.
TEST(HTTPCookieStorage, CookiesFollowTheBrowserRules) {
    struct Sent {
        std::string url;
        std::string cookie;
    };
    struct Case {
        const char* name;
        std::string answeredBy;
        std::string setCookie;
        std::vector<Sent> sent;
    };
    const std::vector<Case> cases = {
        {"a host cookie stays with its host",
         "https://www.orvo.example/a",
         "id=1; Path=/",
         {{"https://www.orvo.example/b", "id=1"}, {"https://api.orvo.example/", ""}}},
        {"a domain cookie reaches the hosts below it",
         "https://www.orvo.example/",
         "id=1; Domain=.orvo.example",
         {{"https://api.orvo.example/", "id=1"},
          {"https://orvo.example/", "id=1"},
          {"https://evil.example/", ""}}},
        {"a public suffix from a site below it is refused",
         "https://evil.example/",
         "id=1; Domain=example",
         {{"https://evil.example/", ""}, {"https://www.orvo.example/", ""}}},
        {"a listed public suffix is refused",
         "https://shop.example.co.uk/",
         "id=1; domain=CO.UK",
         {{"https://shop.example.co.uk/", ""}, {"https://bank.co.uk/", ""}}},
        {"a domain the host is not under is refused",
         "https://evil.example/",
         "id=1; Domain=orvo.example",
         {{"https://www.orvo.example/", ""}, {"https://evil.example/", ""}}},
        {"a Secure cookie is sent over https only",
         "https://www.orvo.example/",
         "id=1; Secure",
         {{"https://www.orvo.example/", "id=1"}, {"http://www.orvo.example/", ""}}},
        {"a Secure cookie set over http is refused",
         "http://www.orvo.example/",
         "id=1; secure",
         {{"https://www.orvo.example/", ""}}},
        {"a plain cookie goes over http too",
         "http://www.orvo.example/",
         "id=1",
         {{"http://www.orvo.example/", "id=1"}, {"https://www.orvo.example/", "id=1"}}},
        {"nothing from an address that is not the web",
         "file:///etc/passwd",
         "id=1",
         {{"https://www.orvo.example/", ""}}},
        {"no name", "https://www.orvo.example/", "=1", {{"https://www.orvo.example/", ""}}},
        {"no value separator", "https://www.orvo.example/", "id", {{"https://www.orvo.example/", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HTTPCookieStorage jar;
        jar.acceptSetCookieHeader(c.answeredBy, c.setCookie);
        for (const auto& sent : c.sent) {
            EXPECT_EQ(jar.cookieText(sent.url), sent.cookie) << sent.url;
        }
    }
}

TEST(HTTPCookieStorage, PageScriptsSeeNoHttpOnlyCookie) {
    HTTPCookieStorage jar;
    jar.acceptSetCookieHeader("https://www.orvo.example/", "session=s; HttpOnly; Secure");
    jar.acceptSetCookieHeader("https://www.orvo.example/", "theme=dark");
    EXPECT_EQ(jar.cookieText("https://www.orvo.example/"), "session=s; theme=dark");
    EXPECT_EQ(jar.cookieText("https://www.orvo.example/", true), "theme=dark");
}

TEST(HTTPCookieStorage, TheSystemPublicSuffixListIsUsed) {
    EXPECT_TRUE(platform::isPublicSuffix("com"));
    EXPECT_TRUE(platform::isPublicSuffix("co.uk"));
    EXPECT_TRUE(platform::isPublicSuffix("github.io")) << "a private suffix counts as well";
    EXPECT_TRUE(platform::isPublicSuffix("example")) << "an unlisted top-level domain counts";
    EXPECT_FALSE(platform::isPublicSuffix("orvo.example"));
    EXPECT_FALSE(platform::isPublicSuffix("bbc.co.uk"));
}

} // namespace
