/*
 * Pins down which texts parse as an address, how one splits into parts, and how new addresses are
 * joined or resolved from it, together with the percent-encoding helpers underneath. The tests are
 * mostly tables: a loop takes one row, names it with SCOPED_TRACE so a failure shows which row
 * broke, and compares against expectations written by hand. Parsed results are optionals, checked
 * before they are dereferenced. Derived addresses are compared through absoluteString(), so their
 * exact spelling counts and not just their decoded parts.
 */
#include "platform/foundation/URL.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/PercentEncoding.hpp"

using platform::URL;
using platform::URLQueryItem;

namespace {

TEST(URLTest, AnAddressSplitsIntoItsParts) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        // Holds just a port that is written out. An https address without one gives nullopt, not
        // 443.
        std::optional<int> port;
        const char* path;
        std::optional<std::string> query;
        std::optional<std::string> fragment;
    };
    const std::vector<Case> cases{
        {"https://api.orvo.example/api/v1", "https", "api.orvo.example", std::nullopt, "/api/v1", {}, {}},
        {"https://api.orvo.example", "https", "api.orvo.example", std::nullopt, "", {}, {}},
        {"https://API.Orvo.Example:8443/a?b=1#top", "https", "api.orvo.example", 8443, "/a", "b=1", "top"},
        {"HTTP://upload.orvo.example/files/", "http", "upload.orvo.example", std::nullopt, "/files/", {}, {}},
        {"https://h.example?only=query", "https", "h.example", std::nullopt, "", "only=query", {}},
        {"https://h.example/p?#", "https", "h.example", std::nullopt, "/p", "", ""},
        {"https://h.example/a%20b/%E6%97%A5", "https", "h.example", std::nullopt, "/a b/日", {}, {}},
        {"https://h.example/a/../b", "https", "h.example", std::nullopt, "/a/../b", {}, {}},
        {"https://user:pw@h.example/x", "https", "h.example", std::nullopt, "/x", {}, {}},
        {"https://good.example@evil.example/", "https", "evil.example", std::nullopt, "/", {}, {}},
        {"http://[::1]:8080/x", "http", "[::1]", 8080, "/x", {}, {}},
        {"orvo://live?channel_id=1", "orvo", "live", std::nullopt, "", "channel_id=1", {}},
        {"file:///etc/hosts", "file", "", std::nullopt, "/etc/hosts", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<URL> url = URL::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.text); // byte for byte, never re-rendered
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
        EXPECT_EQ(url->fragment(), c.fragment);
    }
}

// Parsing is strict: a bad character, a broken escape or an impossible port refuses the whole text
// instead of being repaired. Surrounding white space is not trimmed, and non-ASCII bytes have to
// arrive already escaped, so "caf\xc3\xa9" fails where "caf%C3%A9" would be well formed.
TEST(URLTest, TextThatFormsNoAddressGivesNothing) {
    const std::vector<std::string> cases{
        "",
        "not a url",
        "api.orvo.example/api/v1", // no scheme
        "//api.orvo.example/x",
        "orvo:live", // no "//"
        "javascript:alert(1)",
        "https://",
        "https:///x",
        "https://h.example/a b",
        "https://h .example/",
        " https://h.example/",
        "https://h.example/\t",
        "https://h.example/x\ny",
        "https://h.example:99999/",
        "https://h.example:port/",
        "https://h.example/caf\xc3\xa9",
        "https://h.example/%zz",
        "https://h.example/%4",
        "https://h.example/a\\b",
        "https://h.example/{id}",
        "https://h.example/?a=<b>",
        "https://h.example/a|b",
        "http://[::1/",
        std::string("https://h.example/\0x", 20),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URL::parse(text));
    }
}

// The path is split at its slashes before the pieces are decoded, so "a%2Fb" stays one component,
// "a/b". A leading slash is a component of its own, while a trailing or doubled slash adds none:
// "//a" gives "/" and "a".
TEST(URLTest, PathComponents) {
    struct Case {
        const char* text;
        std::vector<std::string> components;
        // Empty when there are no components at all; for the bare root it is "/", the same as the
        // single component.
        const char* last;
    };
    const std::vector<Case> cases{
        {"https://h.example", {}, ""},
        {"https://h.example/", {"/"}, "/"},
        {"https://h.example/program/12/episode", {"/", "program", "12", "episode"}, "episode"},
        {"https://h.example/a/b/?x=1", {"/", "a", "b"}, "b"},
        {"https://h.example/a%2Fb/c%20d", {"/", "a/b", "c d"}, "c d"},
        {"https://h.example//a", {"/", "a"}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<URL> url = URL::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->pathComponents(), c.components);
        EXPECT_EQ(url->lastPathComponent(), c.last);
    }
}

// The query is cut at "&", then each piece at its first "=", and the halves are decoded last. With
// that order "%26" and "%3D" stay data: "eq=a%3Db" yields "a=b", and "e=1=2" yields the value
// "1=2". Decoding first would split Tom & Jerry into two items.
TEST(URLTest, QueryItemsAreDecodedInOrderWithRepeats) {
    struct Case {
        const char* text;
        std::vector<URLQueryItem> items;
    };
    // A missing query and an empty one both give an empty list. A name without "=" has no value
    // (nullopt), whereas "empty=" has the value "". The gap in "a=1&&b=2" yields no item, but "=v"
    // is kept under an empty name.
    const std::vector<Case> cases{
        {"https://h.example/", {}},
        {"https://h.example/?", {}},
        {"https://h.example/?a=1&b=2&a=3", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"https://h.example/?q=Tom%20%26%20Jerry&eq=a%3Db", {{"q", "Tom & Jerry"}, {"eq", "a=b"}}},
        {"https://h.example/?x=a+b", {{"x", "a+b"}}}, // "+" is a plus sign
        {"https://h.example/?flag&empty=&=v", {{"flag", std::nullopt}, {"empty", ""}, {"", "v"}}},
        {"https://h.example/?e=1=2", {{"e", "1=2"}}},
        {"https://h.example/?a=1&&b=2#c=3", {{"a", "1"}, {"b", "2"}}},
        {"https://h.example/?date=2021-03-05&n=%E6%97%A5", {{"date", "2021-03-05"}, {"n", "日"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<URL> url = URL::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->queryItems(), c.items);
    }
}

// The component goes at the end of the path, ahead of any query and fragment: "base?x=1#f" plus
// "p" gives "base/p?x=1#f". A "/" inside the component still separates, while "?" and "#" are
// escaped, so a component cannot start a query or a fragment. An empty component adds nothing, not
// even a slash.
TEST(URLTest, AppendingAPathComponentJoinsWithExactlyOneSlash) {
    struct Case {
        const char* base;
        const char* component;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"https://api.orvo.example/api/v1", "version-status",
         "https://api.orvo.example/api/v1/version-status"},
        {"https://api.orvo.example/api/v1", "/version-status",
         "https://api.orvo.example/api/v1/version-status"},
        {"https://api.orvo.example/api/v1/", "/a/b", "https://api.orvo.example/api/v1/a/b"},
        {"https://api.orvo.example", "x", "https://api.orvo.example/x"},
        {"https://h.example/base?x=1#f", "p", "https://h.example/base/p?x=1#f"},
        {"https://h.example/base", "a b?c#d", "https://h.example/base/a%20b%3Fc%23d"},
        {"https://h.example/base", "", "https://h.example/base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.component);
        std::optional<URL> base = URL::parse(c.base);
        ASSERT_TRUE(base);
        std::optional<URL> appended = base->appendingPathComponent(c.component);
        ASSERT_TRUE(appended);
        EXPECT_EQ(appended->absoluteString(), c.expected);
    }
}

// The examples of RFC 3986, section 5.4, against its base "http://a/b/c/d;p?q". "g:h" and
// "http:g" resolve to themselves there, which are not addresses with "//" (nullopt here).
TEST(URLTest, ResolvingAReferenceFollowsTheExamplesOfRFC3986) {
    // A relative path replaces what follows the last slash of the base path, and dot segments are
    // removed afterwards: "../g" becomes "/b/c/../g", then "/b/g". Steps above the root are
    // dropped. A lone "?y" keeps the base path, and "#s" keeps the base query too. Dots after "?"
    // or "#" are plain text and stay.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        // Normal examples (5.4.1).
        {"g:h", std::nullopt},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        // Abnormal examples (5.4.2).
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", std::nullopt},
    };
    const std::optional<URL> base = URL::parse("http://a/b/c/d;p?q");
    ASSERT_TRUE(base);
    for (const auto& [reference, expected] : cases) {
        SCOPED_TRACE(reference);
        const std::optional<URL> resolved = base->resolving(reference);
        // Both sides become optionals of text, so an unexpected refusal shows up as a mismatch
        // instead of a dereference of nothing.
        EXPECT_EQ(resolved ? std::optional<std::string>(resolved->absoluteString()) : std::nullopt, expected);
    }
}

TEST(URLTest, ResolvingKeepsTheBaseAuthorityAndRefusesWhatFormsNoAddress) {
    struct Case {
        const char* base;
        const char* reference;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {"https://h.example:8443/live/index.m3u8?token=1", "720p/seg1.ts",
         "https://h.example:8443/live/720p/seg1.ts"},
        {"https://h.example", "a", "https://h.example/a"},
        {"https://h.example/files/", "https://other.example/u/1", "https://other.example/u/1"},
        {"https://h.example/files/", "httPS://Other.example/U/1", "https://Other.example/U/1"},
        {"HTTPS://h.example/files/", "a", "https://h.example/files/a"},
        {"https://h.example/files/", "a b", std::nullopt},
        {"https://h.example/files/", "mailto:someone@h.example", std::nullopt},
        {"https://h.example/files/", "//", std::nullopt},
        // A scheme with no "//" gives no authority: no address, however the path reads.
        {"https://h.example/files/", "https:/uplhttps://upload.example/abc?x=2", std::nullopt},
        {"https://h.example/files/", "https:h.example/a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.reference);
        const std::optional<URL> base = URL::parse(c.base);
        ASSERT_TRUE(base);
        const std::optional<URL> resolved = base->resolving(c.reference);
        EXPECT_EQ(resolved ? std::optional<std::string>(resolved->absoluteString()) : std::nullopt,
                  c.expected);
    }
}

// Bytes outside letters, digits and "-._~" become "%" and two upper-case hexadecimal digits, one
// escape per byte, so the two-byte "é" gives "%C3%A9". Escaping "&", "=" and "#" keeps a value
// from ending early or starting another item.
TEST(PercentEncodingTest, AQueryValueIsEncodedSoItCannotChangeTheAddress) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Tom & Jerry", "Tom%20%26%20Jerry"},
        {"a=b", "a%3Db"},
        {"100%", "100%25"},
        {"a+b", "a%2Bb"},
        {"x#y/z?", "x%23y%2Fz%3F"},
        {"café", "caf%C3%A9"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(platform::percentEncodeQueryValue(text), encoded);
        EXPECT_EQ(platform::percentDecode(encoded), text);
    }
}

// A whole address keeps the characters a query may hold; spaces, "%", "#" and non-ASCII bytes are escaped.
TEST(PercentEncodingTest, WholeAddressKeepsItsQueryCharacters) {
    // Escaping "#" means a fragment cannot be passed through this function: "a#b%" becomes
    // "a%23b%25", where the mark is part of the path.
    const std::pair<std::string, std::string> cases[] = {
        {"https://stream.orvo.example/vod/a.m3u8?x=1&y=2", "https://stream.orvo.example/vod/a.m3u8?x=1&y=2"},
        {"https://h.example/my trailer.m3u8", "https://h.example/my%20trailer.m3u8"},
        {"https://h.example/a#b%", "https://h.example/a%23b%25"},
        {"https://h.example/café", "https://h.example/caf%C3%A9"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(platform::percentEncodeQuery(text), encoded);
    }
}

// One broken escape fails the whole text, even when good characters come before it as in "100%".
// Failure is nullopt, which differs from the empty text that "" decodes to.
TEST(PercentEncodingTest, DecodingRefusesABrokenEscape) {
    for (const char* text : {"%", "%4", "%zz", "a%g1", "100%"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(platform::percentDecode(text));
    }
    // A plus sign is not turned into a space, and lower-case hexadecimal digits are accepted.
    EXPECT_EQ(platform::percentDecode("a+b%2b"), "a+b+");
    // The expected text is built by count, since the literal "\0" would convert to an empty
    // string.
    EXPECT_EQ(platform::percentDecode("%00"), std::string(1, '\0'));
}

} // namespace
