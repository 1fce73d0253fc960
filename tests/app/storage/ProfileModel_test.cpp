/*
 * Checks the JSON form of ProfileModel in both directions. Decoding is strict about types and
 * about the meta and status blocks, but lenient about a missing id or name, which read as 0 and
 * empty text. Encoding leaves absent optional fields out. Together these rules let a profile be
 * encoded and decoded again without losing the difference between an empty value and an absent
 * one.
 */
#include "Core/Storage/ProfileModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace {

using orvo::ProfileModel;

// A complete answer with data, meta and status, including a two-entry interest list, used for the
// round trip.
constexpr const char* fullAnswer = R"({
  "data": {
    "id": 9007, "display_name": "Rani Putri", "email": "rani@orvo.id", "email_verified": "1",
    "phone_number": "81234567890", "phone_verified": "0", "photo_url": "https://img.orvo.example/u/9007.jpg",
    "dob": 946684800, "location": "Jakarta", "gender": "female", "nickname": "rani",
    "interest": [{"id": 3, "name": "Drama", "image": "genre/3.png"}, {"id": 5, "name": "Musik", "image": ""}],
    "phone_code": "62", "country_code": "ID", "created_at": "2023-01-01"
  },
  "meta": {"image_path": "https://img.orvo.example/"},
  "status": {"code": 0, "message_client": "", "message_server": "ok"}
})";

TEST(ProfileModelTest, DecodesEveryFieldAndRoundTripsThroughItsEncoding) {
    auto decoded = kits::json::decode<ProfileModel>(fullAnswer);
    // Stops the test on failure, since value() is used right after; the message carries the
    // decoder's own description.
    ASSERT_TRUE(decoded) << decoded.error().describe();
    const ProfileModel& profile = decoded.value();
    ASSERT_TRUE(profile.data);
    EXPECT_EQ(profile.data->id, 9007);
    EXPECT_EQ(profile.data->displayName, "Rani Putri");
    EXPECT_EQ(profile.data->emailVerified, "1");
    EXPECT_EQ(profile.data->dob, 946684800);
    ASSERT_TRUE(profile.data->interest);
    // Entry 1 also has an empty image, so the list is read past its first, fully filled entry.
    EXPECT_EQ(profile.data->interest->at(1).name, "Musik");
    EXPECT_EQ(profile.data->countryCode, "ID");
    EXPECT_EQ(profile.meta.imagePath, "https://img.orvo.example/");
    EXPECT_EQ(profile.status.messageServer, "ok");

    // Compares the decoded models and not the JSON text, so key order and spacing do not matter.
    auto again = kits::json::decode<ProfileModel>(kits::json::encode(profile));
    ASSERT_TRUE(again) << again.error().describe();
    EXPECT_EQ(again.value(), profile);
}

TEST(ProfileModelTest, EncodingLeavesAbsentFieldsOutAndAlwaysWritesIdAndName) {
    ProfileModel profile;
    profile.data = orvo::DataProfileModel{};
    // Set to empty text rather than left absent, so it must appear in the output.
    profile.data->nickname = "";
    const auto encoded = boost::json::parse(kits::json::encode(profile)).as_object();
    const auto& data = encoded.at("data").as_object();
    // The three members are id and display_name, written even at their defaults, plus nickname.
    EXPECT_EQ(data.size(), 3u) << boost::json::serialize(data);
    EXPECT_EQ(data.at("id").as_int64(), 0);
    EXPECT_EQ(data.at("display_name").as_string(), "");
    EXPECT_EQ(data.at("nickname").as_string(), ""); // empty text stays apart from absence
    EXPECT_TRUE(encoded.contains("meta"));
    EXPECT_TRUE(encoded.contains("status"));

    // Without a value the "data" member disappears entirely instead of being written as null.
    profile.data.reset();
    EXPECT_FALSE(boost::json::parse(kits::json::encode(profile)).as_object().contains("data"));
}

// A profile answer around `data` (as JSON text) with a valid meta and status block.
std::string answerWithData(const std::string& data) {
    // The text is inserted unquoted, so "null" becomes a JSON null and "{}" an empty object.
    return R"({"data": )" + data +
           R"(, "meta": {"image_path": "p"}, "status": {"code": 0, "message_client": "", "message_server": ""}})";
}

TEST(ProfileModelTest, DecodingFollowsTheStrictRules) {
    struct Case {
        const char* what;
        std::string json;
        bool decodes;
    };
    // A number may be written as 120.0 because it has no fraction, while 120.5 and "120" are
    // refused. Null is accepted for an optional field such as nickname, but not as an entry of the
    // interest list. The cases lacking meta, status or one of their members keep the other block
    // valid, so the failure can be traced to the missing piece.
    const std::vector<Case> cases{
        {"data null", answerWithData("null"), true},
        {"empty data", answerWithData("{}"), true},
        {"id as integral double", answerWithData(R"({"id": 120.0})"), true},
        {"id with a fraction", answerWithData(R"({"id": 120.5})"), false},
        {"id as text", answerWithData(R"({"id": "120"})"), false},
        {"email_verified as boolean", answerWithData(R"({"email_verified": true})"), false},
        {"dob as text", answerWithData(R"({"dob": "946684800"})"), false},
        {"nickname null", answerWithData(R"({"nickname": null})"), true},
        {"interest entry with a text id", answerWithData(R"({"interest": [{"id": "3"}]})"), false},
        {"interest null entry", answerWithData(R"({"interest": [null]})"), false},
        {"meta without image_path",
         R"({"meta": {}, "status": {"code": 0, "message_client": "", "message_server": ""}})", false},
        {"meta missing", R"({"status": {"code": 0, "message_client": "", "message_server": ""}})", false},
        {"status missing", R"({"data": {"id": 1}, "meta": {"image_path": "p"}})", false},
        {"status without message_server",
         R"({"meta": {"image_path": "p"}, "status": {"code": 0, "message_client": ""}})", false},
        {"status code as text",
         R"({"meta": {"image_path": "p"}, "status": {"code": "0", "message_client": "", "message_server": ""}})",
         false},
    };
    for (const auto& c : cases) {
        const auto result = kits::json::decode<ProfileModel>(c.json);
        // error() is read only when decoding failed, so a case that wrongly succeeds prints just
        // its name.
        EXPECT_EQ(result.ok(), c.decodes) << c.what << (result ? "" : ": " + result.error().describe());
    }
}

TEST(ProfileModelTest, MissingOrNullIdAndNameReadAsZeroAndEmptyWhileOptionalsStayAbsent) {
    // Three kinds of gap in one answer: a null name, an empty email, and id, nickname and dob left
    // out.
    auto decoded = kits::json::decode<ProfileModel>(
        answerWithData(R"({"display_name": null, "email": "", "interest": [{"id": 4}]})"));
    ASSERT_TRUE(decoded) << decoded.error().describe();
    const auto& data = *decoded.value().data;
    EXPECT_EQ(data.id, 0);
    EXPECT_EQ(data.displayName, "");
    // The empty email stays a present value, unlike the nickname below, which was never sent.
    EXPECT_EQ(data.email, "");
    EXPECT_EQ(data.nickname, std::nullopt);
    EXPECT_EQ(data.dob, std::nullopt);
    ASSERT_TRUE(data.interest);
    // Interest entries follow the same rule as the profile: a missing name or image reads as empty
    // text.
    EXPECT_EQ(data.interest->front(), (orvo::InterestProfileModel{4, "", ""}));

    auto withoutData = kits::json::decode<ProfileModel>(answerWithData("null"));
    // A null data block still decodes; the profile then simply has no data.
    ASSERT_TRUE(withoutData);
    EXPECT_FALSE(withoutData.value().data);
}

} // namespace
