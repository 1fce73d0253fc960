/*
 * Checks how addresses are built and judged, using tables of literal inputs and expected results.
 * One test joins a base and a path, the next appends query parameters, and the last sorts text
 * into valid, malformed or unsupported. The tests share no state and touch no network, so a new
 * case is just another row. Failed expectations do not stop a loop, and the streamed text tells
 * which row failed.
 */
#include "kits/http/Address.hpp"
#include "platform/foundation/URL.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kits::http::AddressCheck;
using kits::http::appendQuery;
using kits::http::checkAddress;
using kits::http::joinAddress;
using kits::http::Parameters;
using kits::http::ParameterValue;

namespace {

// Slashes at the seam are merged or supplied: "v1/" with "/sticky-message/5" and "v1" with
// "sticky-message/5" give the same address. In the last row the path's "?", "=", space and "#"
// become %3F, %3D, %20 and %23, so the whole text remains path.
TEST(AddressTest, JoinsBaseAndPathWithExactlyOneSlash) {
    struct Case {
        std::string base, path, expected;
    };
    const std::vector<Case> cases{
        // An empty path leaves the base byte for byte, query included.
        {"https://api.orvo.example/api/v1/visitor?platform=ios&device_id=AB-12", "",
         "https://api.orvo.example/api/v1/visitor?platform=ios&device_id=AB-12"},
        {"https://api.orvo.example/api/v1/", "", "https://api.orvo.example/api/v1/"},
        {"https://api.orvo.example/api/v1", "program/5/photo",
         "https://api.orvo.example/api/v1/program/5/photo"},
        {"https://api.orvo.example/api/v3", "/login", "https://api.orvo.example/api/v3/login"},
        {"https://api.orvo.example/api/v1/", "/sticky-message/5",
         "https://api.orvo.example/api/v1/sticky-message/5"},
        {"https://api.orvo.example/api/v1", "sticky-message/5",
         "https://api.orvo.example/api/v1/sticky-message/5"},
        {"https://sv.orvo.example", "/ugc-vote/api/v1/home", "https://sv.orvo.example/ugc-vote/api/v1/home"},
        {"http://upload.orvo.example/files/", "abc", "http://upload.orvo.example/files/abc"},
        // The path goes before the base's query; its own "?" or spaces cannot start one.
        {"https://api.orvo.example/v1?type=a", "program/-1", "https://api.orvo.example/v1/program/-1?type=a"},
        {"https://api.orvo.example/v1", "search?q=a b#x",
         "https://api.orvo.example/v1/search%3Fq%3Da%20b%23x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinAddress(c.base, c.path), c.expected) << c.base << " + " << c.path;
    // An unusable base yields no address. The empty path is tried as well because it otherwise
    // returns the base untouched, and that shortcut must not let bad text through.
    EXPECT_EQ(joinAddress("not a url", "x"), std::nullopt);
    EXPECT_EQ(joinAddress("not a url", ""), std::nullopt);
}

// The separator depends on the address: "&" when a query is already there, "?" when not, and the
// addition goes ahead of a "#" fragment. Reserved characters inside a value must be escaped, or
// "Tom & Jerry" would split into two parameters; "+" becomes %2B since form decoders read a bare
// plus as a space. A list repeats its name with "[]", and a map puts its key between the brackets,
// both with the brackets escaped.
TEST(AddressTest, QueryParametersAreEncodedAsValuesAndAppended) {
    struct Case {
        std::string address;
        Parameters parameters;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"https://h.example/home?type=a&page=2&length=10",
         {{"platform", "ios"}},
         "https://h.example/home?type=a&page=2&length=10&platform=ios"},
        {"https://h.example/home", {{"platform", "ios"}}, "https://h.example/home?platform=ios"},
        {"https://h.example/search", {{"q", "Tom & Jerry"}}, "https://h.example/search?q=Tom%20%26%20Jerry"},
        {"https://h.example/search",
         {{"q", "a=b+c#d/e?f%"}},
         "https://h.example/search?q=a%3Db%2Bc%23d%2Fe%3Ff%25"},
        // Name order, integers in decimal (negative too), Booleans as 1/0.
        {"https://h.example/x",
         {{"page", 1}, {"length", -5}, {"appierid", "id"}, {"flag", true}},
         "https://h.example/x?appierid=id&flag=1&length=-5&page=1"},
        {"https://h.example/x",
         {{"interest", ParameterValue::IntegerList{1, 2}}},
         "https://h.example/x?interest%5B%5D=1&interest%5B%5D=2"},
        {"https://h.example/x",
         {{"m", ParameterValue::TextMap{{"k", "v w"}}}},
         "https://h.example/x?m%5Bk%5D=v%20w"},
        {"https://h.example/x", {{"ratio", 0.5}}, "https://h.example/x?ratio=0.5"},
        {"https://h.example/x#top", {{"a", 1}}, "https://h.example/x?a=1#top"},
        // No parameters: no "?" either.
        {"https://h.example/x", {}, "https://h.example/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appendQuery(c.address, c.parameters), c.expected) << c.expected;
}

// Malformed covers text that breaks URL syntax, such as a missing scheme or host, a raw space or
// non-ASCII byte, "%zz" without hex digits, or port 99999, above the 65535 maximum. Unsupported is
// for well-formed addresses whose scheme is neither http nor https, here ftp and file.
TEST(AddressTest, TellsURLsFromTextThatIsNotOne) {
    struct Case {
        std::string text;
        AddressCheck expected;
    };
    const std::vector<Case> cases{
        {"https://api.orvo.example/api/v1", AddressCheck::valid},
        {"http://127.0.0.1:8080/x?y=1&z=%20#f", AddressCheck::valid},
        {"", AddressCheck::malformed},
        {"not a url", AddressCheck::malformed},
        {"api.orvo.example/api/v1", AddressCheck::malformed},
        {"https://api.orvo.example/search?q=a b", AddressCheck::malformed},
        {"https://api.orvo.example/%zz", AddressCheck::malformed},
        {"https://api.orvo.example/\xC3\xA9", AddressCheck::malformed},
        {"https://api.orvo.example/{id}", AddressCheck::malformed},
        {"https://", AddressCheck::malformed},
        {"https://api.orvo.example:99999/", AddressCheck::malformed},
        {"ftp://files.orvo.example/a", AddressCheck::unsupported},
        {"file:///etc/passwd", AddressCheck::unsupported},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkAddress(c.text), c.expected) << c.text;
        // A caller that parsed the text already hears the same of the parsed form.
        if (auto parsed = platform::URL::parse(c.text)) {
            // Reached just for rows the parser accepts, so text it rejects is checked in string
            // form alone. Should it accept a row listed as malformed, the overload for parsed URLs
            // must still report malformed.
            EXPECT_EQ(checkAddress(*parsed), c.expected) << c.text;
        }
    }
}

} // namespace
