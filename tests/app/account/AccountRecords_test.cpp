/*
 * Checks which JSON answers decode into the account records, and what the decoded records hold and
 * encode back to. Most tests hand a table of texts and expected verdicts to expectDecodes and a
 * complete text to expectRoundTrip; others decode one text and read single fields. The tests share
 * only a constant status block, so their order doesn't matter. The tables differ because the
 * records differ in which top-level keys they require and which they default, so a row can't be
 * moved to another record unchecked.
 */
#include "Classes/UI/Account/ChangePassword/Model/ChangePasswordEntity.hpp"
#include "Classes/UI/Account/EmailVerify/Model/EmailVerifyEntity.hpp"
#include "Classes/UI/Account/InterestNew/Model/InterestNewEntity.hpp"
#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"
#include "Classes/UI/Account/Verify/Model/VerifyOtpEntity.hpp"
#include "Core/Network/Models/CheckingProfileModel.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/NameListEntity.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Network/Models/ResendVerifyEmailModel.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// A complete status block, spliced as a value into larger texts. Both messages have to be there:
// the rows that drop one of them expect decoding to fail.
const std::string kStatus = R"({"code":0,"message_server":"srv","message_client":"cli"})";

// A row states only the verdict. Rows that decode say nothing about the resulting values, which
// need checks of their own.
struct DecodeCase {
    std::string json;
    bool decodes;
};

// Every row decodes as `Record` exactly when it should.
template <class Record> void expectDecodes(const std::vector<DecodeCase>& cases) {
    for (const auto& c : cases) {
        // All rows share this one line, so the JSON is printed to tell which row failed; EXPECT
        // lets the remaining rows run.
        EXPECT_EQ(kits::json::decode<Record>(c.json).ok(), c.decodes) << c.json;
    }
}

// Encoding a decoded record and decoding it again gives the same JSON.
template <class Record> void expectRoundTrip(const std::string& json) {
    auto first = kits::json::decode<Record>(json);
    // The value is read next, so a failed decode has to stop here. ASSERT returns from this helper
    // only; the calling test carries on.
    ASSERT_TRUE(first.ok()) << json;
    const std::string encoded = kits::json::encode(first.value());
    auto second = kits::json::decode<Record>(encoded);
    ASSERT_TRUE(second.ok()) << encoded;
    // Compares the two encodings, not the input. Defaults filled in by the first decode are
    // therefore allowed, but a key that decoding loses is missing on both sides and goes unnoticed
    // here.
    EXPECT_EQ(kits::json::encode(second.value()), encoded);
}

// All three top-level keys may be missing, and inside "data" a single key is enough. A key that is
// present must have the right type, with no conversion: "7" isn't accepted as an id, nor true as
// email_verified, which is text here. "meta" and "status" are stricter and fail when one of their
// own keys is missing.
TEST(LoginNewEntityTest, WhichAnswersDecode) {
    expectDecodes<LoginNewEntity>({
        {R"({"data":null,"status":)" + kStatus + "}", true},
        {"{}", true},
        {R"({"data":{"access_token":"t"}})", true},
        {R"({"data":{"id":"7"}})", false},
        {R"({"data":{"dob":"0"}})", false},
        {R"({"data":{"email_verified":"yes"}})", true},
        {R"({"data":{"email_verified":true}})", false},
        {R"({"data":{"interest":{}}})", false},
        {R"({"meta":{}})", false},
        {R"({"meta":{"image_path":"/i"}})", true},
        {R"({"status":{"code":0,"message_server":""}})", false},
        {R"({"status":{"code":1.5,"message_server":"","message_client":""}})", false},
    });
}

TEST(LoginNewEntityTest, MissingDataKeysTakeDefaultsAndEncodingWritesAllFifteen) {
    auto decoded = kits::json::decode<LoginNewEntity>(
        R"({"data":{"id":9,"access_token":"tok","photo_url":"a.png","photoURL":"b.png","interest":[{"id":3}]}})");
    ASSERT_TRUE(decoded.ok());
    const LoginData& data = *decoded.value().data;
    EXPECT_EQ(data.id, 9);
    EXPECT_EQ(data.accessToken, "tok");
    // Two photo keys that differ only in spelling fill two separate fields; the different file
    // names would reveal a swap.
    EXPECT_EQ(data.dataPhotoURL, "a.png");
    EXPECT_EQ(data.photoURL, "b.png");
    // The entry was sent with an id alone, so its two texts fall back to empty.
    EXPECT_EQ(data.interest, (std::vector<LoginInterest>{{3, "", ""}}));
    EXPECT_FALSE(decoded.value().status);

    auto idOnly = kits::json::decode<LoginNewEntity>(R"({"data":{"id":4}})");
    ASSERT_TRUE(idOnly.ok());
    // Encoding to a value tree instead of text lets the keys be counted and looked up whatever
    // their order.
    const auto encoded = kits::json::encodeValue(idOnly.value());
    const auto& object = encoded.as_object().at("data").as_object();
    // One key went in and fifteen come out: the other fourteen are written with their defaults,
    // such as 0 for "dob" and an empty list for "interest". A new field in the record changes this
    // count.
    EXPECT_EQ(object.size(), 15u);
    EXPECT_EQ(object.at("dob").as_int64(), 0);
    EXPECT_TRUE(object.at("interest").as_array().empty());
    EXPECT_EQ(object.at("photoURL").as_string(), "");
    // Defaults are filled in only inside a block that was sent. A whole block that was absent
    // stays absent in the output.
    EXPECT_FALSE(encoded.as_object().contains("meta"));
    EXPECT_EQ(kits::json::decode<LoginNewEntity>(kits::json::encode(idOnly.value())).value(), idOnly.value());
}

// Here "data" and "meta" are plain numbers, not objects, so both "1" as text and {} are refused.
TEST(AccountRecordsTest, AvailabilityAnswers) {
    expectDecodes<NewRegisterEntity>({
        {"{}", true},
        {R"({"data":1,"meta":2,"status":)" + kStatus + "}", true},
        {R"({"data":"1"})", false},
        {R"({"data":{}})", false},
        {R"({"status":{"code":"0","message_server":"","message_client":""}})", false},
        {R"({"status":{"code":0,"message_server":""}})", false},
    });
    expectRoundTrip<NewRegisterEntity>(R"({"data":1,"status":)" + kStatus + "}");
}

TEST(AccountRecordsTest, CodeRequestAndCheckAnswers) {
    // Unlike the login answer, "data" takes no defaults here: the token without the id fails, and
    // so does the id without the token.
    expectDecodes<VerifyEntity>({
        {"{}", true},
        {R"({"data":{"access_token":"t","id":5},"meta":{"image_path":""},"status":)" + kStatus + "}", true},
        {R"({"data":{"access_token":"t"}})", false},
        {R"({"data":{"id":5}})", false},
        {R"({"meta":{}})", false},
        {R"({"status":{"code":0,"message_client":""}})", false},
    });
    // A null status counts as a missing one, but a status that is present must still be complete.
    expectDecodes<VerifyOtpEntity>({
        {"{}", true},
        {R"({"status":)" + kStatus + "}", true},
        {R"({"status":null})", true},
        {R"({"status":{"code":0,"message_server":""}})", false},
    });
    expectDecodes<ResendVerifyEmailModel>({
        {"{}", true},
        {R"({"data":{"user_id":3},"status":)" + kStatus + "}", true},
        {R"({"data":{}})", false},
    });
    // This record requires its status, so the empty object that the three records above accept
    // fails here.
    expectDecodes<NicknameEntity>({{R"({"status":)" + kStatus + "}", true}, {"{}", false}});
    expectRoundTrip<VerifyEntity>(R"({"data":{"access_token":"t","id":5},"status":)" + kStatus + "}");
}

// "data" is required but the token inside it is optional, so {"data":{}} decodes with no token
// while {} fails. A token of the wrong type is an error, not an absent token.
TEST(AccountRecordsTest, NewsTokenAnswers) {
    auto with = kits::json::decode<TrendingModel>(R"({"data":{"news_token":"n1"}})");
    ASSERT_TRUE(with.ok());
    EXPECT_EQ(with.value().data.newsToken, "n1");
    auto without = kits::json::decode<TrendingModel>(R"({"data":{}})");
    ASSERT_TRUE(without.ok());
    EXPECT_FALSE(without.value().data.newsToken);
    expectDecodes<TrendingModel>({{"{}", false}, {R"({"data":{"news_token":5}})", false}});
}

// A list decodes as a whole or not at all: one valid country followed by one without an id refuses
// both. "data" must be a list, possibly empty, and neither null nor missing, and the status is
// required too.
TEST(AccountRecordsTest, CountryListFailsOnOneBadCountry) {
    const std::string good = R"({"id":1,"phone_code":"+62","code":"ID","name":"Indonesia"})";
    expectDecodes<CountryCodeModel>({
        {R"({"data":[],"status":)" + kStatus + "}", true},
        {R"({"data":[)" + good + R"(,{"id":2,"phone_code":"62","code":"XX","name":"Ex"}],"status":)" +
             kStatus + "}",
         true},
        {R"({"data":[)" + good + R"(,{"phone_code":"1","code":"US","name":"US"}],"status":)" + kStatus + "}",
         false},
        {R"({"data":[{"id":"1","phone_code":"1","code":"US","name":"US"}],"status":)" + kStatus + "}", false},
        {R"({"status":)" + kStatus + "}", false},
        {R"({"data":null,"status":)" + kStatus + "}", false},
        {R"({"data":[]})", false},
    });
    auto model =
        kits::json::decode<CountryCodeModel>(R"({"data":[)" + good + R"(],"status":)" + kStatus + "}");
    ASSERT_TRUE(model.ok());
    // The code is kept as text, so the plus sign survives; the table above also accepts a code
    // without one.
    EXPECT_EQ(model.value().data.at(0).phoneCode, "+62");
    // The keys are written in the order "id", "phone_code", "code", "name".
    EXPECT_EQ(kits::json::encode(model.value().data.at(0)), good);
    // The list family accepts what the country list refuses.
    EXPECT_TRUE(kits::json::decode<CountryCodeEntity>(R"({"status":)" + kStatus + "}").ok());
}

// Seven records follow the same rules, so one table serves them all. The status is required and
// can't be null, "data" may be missing, null or empty, and an entry may lack its id but not carry
// it as text.
TEST(AccountRecordsTest, SingleFieldListFamilies) {
    // Left without its closing brace on purpose, so that a row can add "video_path" before closing
    // it. Every use has to supply that brace.
    const std::string meta =
        R"({"pagination":{"current_page":1,"per_page":2,"total":3,"total_page":4},"image_path":"/i")";
    const std::vector<DecodeCase> cases = {
        {R"({"status":)" + kStatus + "}", true},
        {R"({"data":[],"status":)" + kStatus + "}", true},
        {R"({"data":null,"status":)" + kStatus + "}", true},
        {R"({"data":[{}],"status":)" + kStatus + "}", true},
        {R"({"data":[{"id":"1"}],"status":)" + kStatus + "}", false},
        {R"({"meta":{},"status":)" + kStatus + "}", false},
        {R"({"meta":)" + meta + R"(,"video_path":null},"status":)" + kStatus + "}", true},
        {R"({"meta":{"pagination":{"current_page":1,"per_page":2,"total":3},"image_path":""},"status":)" +
             kStatus + "}",
         false},
        {"{}", false},
        {R"({"status":null})", false},
    };
    expectDecodes<BirthdateEntity>(cases);
    expectDecodes<RegisterFormEntity>(cases);
    expectDecodes<EmailEntity>(cases);
    expectDecodes<FullNameEntity>(cases);
    expectDecodes<GenderEntity>(cases);
    expectDecodes<CountryCodeEntity>(cases);
    expectDecodes<SuccessViewEntity>(cases);
    auto bare = kits::json::decode<GenderEntity>(R"({"status":)" + kStatus + "}");
    ASSERT_TRUE(bare.ok());
    // Only "status" is written; the absent "data" and "meta" don't come back as null.
    EXPECT_EQ(kits::json::encodeValue(bare.value()).as_object().size(), 1u);
    // An entry without an id encodes to an empty object, so the missing id isn't turned into 0.
    EXPECT_EQ(kits::json::encode(GenderNameEntityModel{}), "{}");
    expectRoundTrip<SuccessViewEntity>(R"({"data":[{"id":1}],"meta":)" + meta + R"(},"status":)" + kStatus +
                                       "}");
}

// No top-level key is required here, and "pagination" may be an empty object, whereas the list
// families above refuse one that lacks "total_page". "image_path" is still needed whenever "meta"
// is an object.
TEST(AccountRecordsTest, InterestAnswers) {
    expectDecodes<InterestNewEntity>({
        {R"({"data":null})", true},
        {R"({"data":[{"id":5},{}]})", true},
        {R"({"status":{"code":0}})", false},
        {R"({"meta":{"pagination":{}}})", false},
        {R"({"meta":{"pagination":{},"image_path":""}})", true},
        {R"({"meta":null})", true},
        {R"({"data":[{"id":"5"}]})", false},
    });
    auto genres = kits::json::decode<InterestNewEntity>(R"({"data":[{"id":5},{}]})");
    ASSERT_TRUE(genres.ok());
    // The empty entry is kept, with id 0 and empty texts, so the list still has two elements and
    // positions match the answer.
    EXPECT_EQ(*genres.value().data, (std::vector<InterestData>{{5, "", ""}, {0, "", ""}}));
    expectRoundTrip<InterestNewEntity>(R"({"data":[{"id":5,"name":"Drama","image":"d.png"}],"status":)" +
                                       kStatus + "}");
}

// Both records treat null like a missing key at the top level and take numbers for "data" and
// "meta". A status with a readable server message still fails when the client message is missing.
TEST(AccountRecordsTest, RecoveryAndPasswordCheckAnswers) {
    const std::vector<DecodeCase> cases = {
        {"{}", true},
        {R"({"data":null,"meta":null,"status":null})", true},
        {R"({"data":1,"meta":2,"status":)" + kStatus + "}", true},
        {R"({"data":"1"})", false},
        {R"({"status":{"code":2,"message_server":"Your email is Available"}})", false},
        {R"({"status":{"code":"2","message_server":"","message_client":""}})", false},
    };
    expectDecodes<EmailVerifyEntity>(cases);
    expectDecodes<PasswordVerifyEntity>(cases);
    // The password check reads only the status; other keys are ignored.
    expectDecodes<ChangePasswordEntity>({
        {"{}", true},
        {R"({"data":"anything","status":)" + kStatus + "}", true},
        {R"({"status":{"code":0,"message_client":""}})", false},
    });
    expectRoundTrip<EmailVerifyEntity>(R"({"data":1,"status":)" + kStatus + "}");
    expectRoundTrip<PasswordVerifyEntity>(R"({"meta":3})");
    expectRoundTrip<ChangePasswordEntity>(R"({"status":)" + kStatus + "}");
    EXPECT_EQ(kits::json::encode(kits::json::decode<PasswordVerifyEntity>("{}").value()), "{}")
        << "absent optionals are left out";
}

TEST(AccountRecordsTest, ProfileCompletenessFlagsDefaultToTrue) {
    // One row gives the "data" value alone; the loop wraps it and adds the status. `expected` is
    // compared only when the row decodes, so std::nullopt means null data in the "null" row and is
    // a mere filler in the rows that fail.
    struct Case {
        std::string data;
        bool decodes;
        std::optional<DataCheckingProfileModel> expected;
    };
    // A missing flag and a null flag both read as true, so only an explicit false marks something
    // as incomplete. {"interest":null,"profile":false} gives true and false. Neither 0 nor the
    // text "false" passes for a boolean.
    const std::vector<Case> cases = {
        {R"({})", true, DataCheckingProfileModel{true, true}},
        {R"({"interest":false})", true, DataCheckingProfileModel{false, true}},
        {R"({"interest":null,"profile":false})", true, DataCheckingProfileModel{true, false}},
        {"null", true, std::nullopt},
        {R"({"interest":0})", false, std::nullopt},
        {R"({"profile":"false"})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto decoded = kits::json::decode<CheckingProfileModel>(R"({"data":)" + c.data + R"(,"status":)" +
                                                                kStatus + "}");
        ASSERT_EQ(decoded.ok(), c.decodes) << c.data;
        if (decoded.ok()) {
            EXPECT_EQ(decoded.value().data, c.expected) << c.data;
        }
    }
    EXPECT_FALSE(kits::json::decode<CheckingProfileModel>(R"({"data":{}})").ok()) << "status is required";
    expectRoundTrip<CheckingProfileModel>(R"({"data":{"interest":false},"status":)" + kStatus + "}");
}

// Only the status is required, and an extra "data" object does no harm. The HTML row shows that
// text which isn't JSON at all comes back as a failed result like any other bad answer.
TEST(AccountRecordsTest, AvailabilityAndSaveStatusRecords) {
    const std::vector<DecodeCase> cases = {
        {R"({"status":)" + kStatus + "}", true},
        {R"({"data":{"id":1},"status":)" + kStatus + "}", true},
        {R"({"status":{"code":0,"message_server":""}})", false},
        {R"({"status":null})", false},
        {"{}", false},
        {"<html>busy</html>", false},
    };
    expectDecodes<PhoneNumberEntity>(cases);
    expectDecodes<NicknameEntity>(cases);
    expectRoundTrip<PhoneNumberEntity>(R"({"status":)" + kStatus + "}");
}

TEST(AccountRecordsTest, StoredProfileKeepsAbsenceApartFromEmptyText) {
    // A fragment of two members without outer braces, because each row puts its own "data" in
    // front and closes the object itself.
    const std::string meta = R"("meta":{"image_path":"/i"},"status":)" + kStatus;
    // "meta" and "status" must both be present and complete, while "data" may be null. A null
    // display name is accepted, but a boolean email_verified and a textual id are not.
    expectDecodes<ProfileModel>({
        {R"({"data":null,)" + meta + "}", true},
        {R"({"data":{"display_name":null},)" + meta + "}", true},
        {R"({"data":{},"meta":{},"status":)" + kStatus + "}", false},
        {R"({"data":{},"meta":{"image_path":""}})", false},
        {R"({"data":{"email_verified":true},)" + meta + "}", false},
        {R"({"data":{"id":"1"},)" + meta + "}", false},
    });
    auto profile = kits::json::decode<ProfileModel>(R"({"data":{"interest":[{"id":2}]},)" + meta + "}");
    ASSERT_TRUE(profile.ok());
    const auto& data = *profile.value().data;
    // Two kinds of absence in one record: the id falls back to 0, while the nickname stays unset
    // and can be told apart from an empty one.
    EXPECT_EQ(data.id, 0);
    EXPECT_FALSE(data.nickname);
    EXPECT_EQ(data.interest->at(0), (InterestProfileModel{2, "", ""}));
    const auto encoded = kits::json::encodeValue(profile.value());
    // The unset nickname must not be written as "" or null, or the difference would be lost once
    // the profile is encoded and read back.
    EXPECT_FALSE(encoded.as_object().at("data").as_object().contains("nickname"));
    EXPECT_EQ(kits::json::decode<ProfileModel>(kits::json::encode(profile.value())).value(), profile.value());
}

} // namespace
} // namespace orvo
