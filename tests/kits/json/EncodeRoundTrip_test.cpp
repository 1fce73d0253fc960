/*
 * Checks encoding in two ways: a record written to text and read back must equal the original, and
 * small records must give an exact text or tree. The round trip relies on the defaulted
 * operator==, which compares all members, so a member left out of jsonKeys shows as a difference
 * once it holds something other than its default. Profile therefore mixes scalars, containers,
 * optionals, nested records and a raw JSON value.
 */
#include "kits/json/Json.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Meta {
    std::string imagePath;
    std::optional<std::int64_t> totalPage;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("image_path", &Meta::imagePath),
                                                     kits::json::key("total_page", &Meta::totalPage));
    bool operator==(const Meta&) const = default;
};

struct Profile {
    std::int64_t id = 0;
    std::int32_t age = 0;
    double rating = 0;
    bool verified = false;
    std::string name;
    std::optional<std::string> photoUrl;
    std::vector<std::int64_t> interests;
    std::map<std::string, std::string> links;
    std::optional<Meta> meta;
    std::vector<Meta> history;
    boost::json::value extra;
    // orDefault() does not affect writing: a dob of 0 still goes out as "dob":0.
    std::int64_t dob = 0;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &Profile::id), kits::json::key("age", &Profile::age),
        kits::json::key("rating", &Profile::rating), kits::json::key("verified", &Profile::verified),
        kits::json::key("display_name", &Profile::name), kits::json::key("photo_url", &Profile::photoUrl),
        kits::json::key("interests", &Profile::interests), kits::json::key("links", &Profile::links),
        kits::json::key("meta", &Profile::meta), kits::json::key("history", &Profile::history),
        kits::json::key("extra", &Profile::extra), kits::json::key("dob", &Profile::dob).orDefault());
    bool operator==(const Profile&) const = default;
};

Profile fullProfile() {
    Profile p;
    // This is 2^53 + 1; passing through a double would turn it into 9007199254740992.
    p.id = 9007199254740993; // not exact as a double: must travel as an integer
    p.age = -7;
    p.rating = 4.25;
    p.verified = true;
    // Mixes two-byte and four-byte UTF-8 with a quote, a newline and a backslash, which have to be
    // escaped in JSON.
    p.name = "Zo\xC3\xAB \"quoted\"\n\\ \xF0\x9F\x8E\xAC";
    p.photoUrl = "https://img.example/p.jpg";
    p.interests = {3, 1, 2};
    p.links = {{"b", "2"}, {"a", "1"}};
    p.meta = Meta{"/img/", 12};
    // An absent total_page and one of 0 must stay distinct after the trip.
    p.history = {Meta{"x", std::nullopt}, Meta{"y", 0}};
    p.extra = boost::json::parse(R"({"nested":[1,2.5,"s",null,true]})");
    p.dob = 0;
    return p;
}

TEST(EncodeRoundTrip, EveryFieldTypeComesBackEqual) {
    // The default Profile covers the other extreme: empty containers, absent optionals and a null
    // extra.
    const Profile cases[] = {fullProfile(), Profile{}};
    for (const auto& original : cases) {
        std::string text = kits::json::encode(original);
        SCOPED_TRACE(text);
        auto decoded = kits::json::decode<Profile>(text);
        ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
        EXPECT_EQ(decoded.value(), original);
    }
}

TEST(EncodeRoundTrip, KeysFollowTheDeclaredOrderAndAbsentOptionalsAreLeftOut) {
    Profile p;
    p.name = "n";
    // photo_url and meta are absent optionals and vanish, while extra is a plain JSON value, so
    // its null is written. The double zero appears as 0E0, which keeps it apart from the integer
    // 0.
    EXPECT_EQ(kits::json::encode(p), R"({"id":0,"age":0,"rating":0E0,"verified":false,"display_name":"n",)"
                                     R"("interests":[],"links":{},"history":[],"extra":null,"dob":0})");

    EXPECT_EQ(kits::json::encode(Meta{"/i/", 3}), R"({"image_path":"/i/","total_page":3})");
    EXPECT_EQ(kits::json::encode(Meta{"/i/", std::nullopt}), R"({"image_path":"/i/"})");
}

TEST(EncodeRoundTrip, EncodeValueGivesTheTree) {
    boost::json::value tree = kits::json::encodeValue(std::vector<Meta>{{"a", 1}});
    EXPECT_EQ(tree, boost::json::parse(R"([{"image_path":"a","total_page":1}])"));
}

} // namespace
