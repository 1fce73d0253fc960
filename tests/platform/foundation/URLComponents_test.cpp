/*
 * Checks the conversion between separate address parts and a URL in both directions. The parts
 * hold plain text; url() percent-encodes each one for its place in the address, and parsing or the
 * URL's accessors give the plain text back. Parts that cannot form an address yield an empty
 * optional, so callers must test the result before using it.
 */
#include "platform/foundation/URLComponents.hpp"

#include <gtest/gtest.h>

using platform::URL;
using platform::URLComponents;
using platform::URLQueryItem;

namespace {

// Leaving out the items means no query at all, which differs from an empty list of items.
URLComponents components(std::string scheme, std::string host, std::string path,
                         std::optional<std::vector<URLQueryItem>> items = std::nullopt) {
    URLComponents parts;
    parts.scheme = std::move(scheme);
    parts.host = std::move(host);
    parts.path = std::move(path);
    parts.queryItems = std::move(items);
    return parts;
}

TEST(URLComponentsTest, EveryQueryValueIsEncodedAsAValue) {
    struct Case {
        std::vector<URLQueryItem> items;
        const char* expected;
    };
    const std::vector<Case> cases{
        {{{"q", "Tom & Jerry"}}, "https://api.orvo.example/search?q=Tom%20%26%20Jerry"},
        {{{"q", "a=b&admin=1"}}, "https://api.orvo.example/search?q=a%3Db%26admin%3D1"},
        {{{"q", "100%"}, {"page", "2"}}, "https://api.orvo.example/search?q=100%25&page=2"},
        {{{"q", "日本 drama"}}, "https://api.orvo.example/search?q=%E6%97%A5%E6%9C%AC%20drama"},
        {{{"q", "x#frag"}, {"flag", std::nullopt}}, "https://api.orvo.example/search?q=x%23frag&flag"},
        {{{"a b", "c"}}, "https://api.orvo.example/search?a%20b=c"},
    };
    // Characters that would split the query are escaped inside a value: "a=b&admin=1" becomes
    // a%3Db%26admin%3D1 and stays one item, where raw text would add an admin parameter. An item
    // without a value is written as its bare name, as in "&flag".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::optional<URL> url = components("https", "api.orvo.example", "/search", c.items).url();
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.expected);
        EXPECT_EQ(url->host(), "api.orvo.example");
        EXPECT_EQ(url->queryItems(), c.items); // and read back unchanged
    }
}

TEST(URLComponentsTest, PathSegmentsAndFragmentAreEncodedAndPortKept) {
    // Here the question mark and the hash belong to the path, so they must become %3F and %23 or
    // they would start a query and a fragment. Slashes stay as they are, since they separate
    // segments.
    URLComponents parts = components("https", "h.example", "/news/a b?x/c#d");
    parts.port = 8443;
    parts.fragment = "part 2";
    std::optional<URL> url = parts.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "https://h.example:8443/news/a%20b%3Fx/c%23d#part%202");
    EXPECT_EQ(url->path(), "/news/a b?x/c#d");
    EXPECT_EQ(URLComponents::from(*url), parts);
}

TEST(URLComponentsTest, PartsThatFormNoAddressGiveNothing) {
    struct Case {
        const char* name;
        URLComponents parts;
    };
    URLComponents badPort = components("https", "h.example", "/");
    // Port numbers end at 65535. The field itself accepts 70000, and the refusal comes only when
    // url() is called.
    badPort.port = 70000;
    const std::vector<Case> cases{
        {"no scheme", components("", "h.example", "/")},
        {"scheme with a space", components("ht tp", "h.example", "/")},
        {"host with a slash", components("https", "evil.example/x", "/")},
        {"host with a space", components("https", "h example", "/")},
        {"port out of range", badPort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.parts.url());
    }
}

TEST(URLComponentsTest, ParsingKeepsDecodedPartsAndTellsAnEmptyQueryFromNone) {
    // The host comes back in lower case. %2B decodes to a plus sign, so x reads as "1+1", and y,
    // which has no equals sign, has no value rather than an empty one.
    std::optional<URLComponents> parts = URLComponents::parse("https://H.example/a%20b?x=1%2B1&y#f%20g");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->host, "h.example");
    EXPECT_EQ(parts->path, "/a b");
    EXPECT_EQ(parts->queryItems, (std::vector<URLQueryItem>{{"x", "1+1"}, {"y", std::nullopt}}));
    EXPECT_EQ(parts->fragment, "f g");

    // A bare question mark gives an empty list, while an address without one gives no list.
    EXPECT_EQ(URLComponents::parse("https://h.example/?")->queryItems, std::vector<URLQueryItem>{});
    EXPECT_FALSE(URLComponents::parse("https://h.example/")->queryItems);
    EXPECT_FALSE(URLComponents::parse("not a url"));
}

} // namespace
