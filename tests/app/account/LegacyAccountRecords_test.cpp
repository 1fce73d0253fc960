/*
 * Pins down which JSON the older account records accept, by decoding small bodies that each leave
 * out or change one thing. Most checks are tables of a body and whether it decodes; where decoding
 * alone says too little, the values are read as well. The records differ in strictness, so a rule
 * that holds for one must not be carried over to another.
 */
#include "Classes/UI/Account/Interest/Model/InterestModel.hpp"
#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/LoginModel.hpp"
#include "Core/Network/Models/RegisterModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

// A bare member without braces, to be joined into a larger object. It has all three fields, so a
// body fails for what the row changes and not for its status.
const std::string kLegacyStatus = R"("status":{"code":0,"message_client":"","message_server":""})";

struct LegacyDecodeRow {
    std::string json;
    bool decodes;
};

// Uses EXPECT, so one wrong row does not hide the others, and prints the body, since the rows have
// no names.
template <class Record> void expectLegacyDecodes(const std::vector<LegacyDecodeRow>& rows) {
    for (const auto& row : rows) {
        EXPECT_EQ(kits::json::decode<Record>(row.json).ok(), row.decodes) << row.json;
    }
}

TEST(LegacyAccountRecordsTest, LoginModelNeedsMetaAndStatusAndIsLenientOnIdAndName) {
    const std::string meta = R"("meta":{"image_path":""})";
    // A missing dob is accepted, but one given as the text "1990-01-01" fails the whole record. An
    // interest entry likewise needs its image, though an empty one will do.
    expectLegacyDecodes<LoginModel>({
        {"{" + meta + "," + kLegacyStatus + "}", true},
        {R"({"data":{"display_name":"A"},)" + kLegacyStatus + "}", false},
        {"{" + meta + "}", false},
        {R"({"data":{"id":null},)" + meta + "," + kLegacyStatus + "}", true},
        {R"({"data":{"dob":"1990-01-01"},)" + meta + "," + kLegacyStatus + "}", false},
        {R"({"data":{"interest":[{"id":1,"name":"Drama"}]},)" + meta + "," + kLegacyStatus + "}", false},
        {R"({"data":{"interest":[{"id":1,"name":"Drama","image":""}]},)" + meta + "," + kLegacyStatus + "}",
         true},
    });
    auto decoded =
        kits::json::decode<LoginModel>(R"({"data":{"id":null},)" + meta + "," + kLegacyStatus + "}");
    ASSERT_TRUE(decoded.ok());
    ASSERT_TRUE(decoded.value().data.has_value());
    EXPECT_EQ(decoded.value().data->id, 0);
    EXPECT_EQ(decoded.value().data->displayName, "");
    // Members without a value are left out of the encoded text and not written as null.
    EXPECT_EQ(kits::json::encode(DataLoginModel{}), R"({"id":0,"display_name":""})");
}

TEST(LegacyAccountRecordsTest, OneTimeCodeAnswersNeedTheirStatus) {
    // Data may be null, but when it is present it needs its user_id: the body with only a token
    // fails.
    expectLegacyDecodes<GetOtpModel>({
        {R"({"data":null,"meta":null,)" + kLegacyStatus + "}", true},
        {R"({"data":{"access_token":"t","user_id":1,"photo_url":"p"},)" + kLegacyStatus + "}", true},
        {R"({"data":{"access_token":"t"},)" + kLegacyStatus + "}", false},
        {R"({"data":null})", false},
    });
    auto photo = kits::json::decode<GetOtpModel>(
        R"({"data":{"access_token":"t","user_id":1,"photo_url":"p"},)" + kLegacyStatus + "}");
    ASSERT_TRUE(photo.ok());
    // The key photo_url is passed over without an error, so the body decodes and the photo stays
    // unset.
    EXPECT_FALSE(photo.value().data->photoURL.has_value());
    expectLegacyDecodes<VerifyOtpModel>({
        {"{" + kLegacyStatus + "}", true},
        {"{}", false},
        {R"({"status":{"code":0,"message_client":""}})", false},
    });
}

// More lenient than the one-time code's answer: missing or null fields in the data become an empty
// token and user id 0. The status is still required.
TEST(LegacyAccountRecordsTest, RegisterModelDefaultsItsDataAndNeedsItsStatus) {
    auto empty = kits::json::decode<RegisterModel>(R"({"data":{},)" + kLegacyStatus + "}");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value().data->accessToken, "");
    EXPECT_EQ(empty.value().data->userId, 0);
    expectLegacyDecodes<RegisterModel>({
        {R"({"data":{"access_token":null,"user_id":null},)" + kLegacyStatus + "}", true},
        {R"({"data":{}})", false},
    });
}

TEST(LegacyAccountRecordsTest, ForgotPasswordModelReadsPhotoUrlInCamelCase) {
    // The user id must be present and must be a number: the text "1" is not converted.
    expectLegacyDecodes<ForgotPasswordModel>({
        {"{" + kLegacyStatus + "}", true},
        {R"({"data":{"access_token":"t","username":"u"},)" + kLegacyStatus + "}", false},
        {R"({"data":{"access_token":"t","user_id":"1","username":"u"},)" + kLegacyStatus + "}", false},
        {R"({"data":{"access_token":"t","user_id":1,"username":"u"}})", false},
    });
    // The two bodies differ only in the spelling of the photo's key. Both decode, so the wrong
    // spelling shows up only as a missing value.
    auto snake = kits::json::decode<ForgotPasswordModel>(
        R"({"data":{"access_token":"t","user_id":1,"username":"u","photo_url":"p"},)" + kLegacyStatus + "}");
    ASSERT_TRUE(snake.ok());
    EXPECT_FALSE(snake.value().data->photoUrl.has_value());
    auto camel = kits::json::decode<ForgotPasswordModel>(
        R"({"data":{"access_token":"t","user_id":1,"username":"u","photoUrl":"p"},)" + kLegacyStatus + "}");
    ASSERT_TRUE(camel.ok());
    EXPECT_EQ(camel.value().data->photoUrl, "p");
}

TEST(LegacyAccountRecordsTest, GenreListNeedsEveryBlockButImages) {
    const std::string pagination = R"("meta":{"pagination":{"current_page":1,"total":0}})";
    // A genre needs its id and name but no image, unlike the interest entries of a login. The
    // pagination needs its total as well as the current page, even when the list is empty.
    expectLegacyDecodes<InterestModel>({
        {R"({"data":[],)" + pagination + "," + kLegacyStatus + "}", true},
        {R"({"data":[{"id":1,"name":"Drama"}],)" + pagination + "," + kLegacyStatus + "}", true},
        {R"({"data":[{"id":1}],)" + pagination + "," + kLegacyStatus + "}", false},
        {R"({"data":[],"meta":{"pagination":{"current_page":1}},)" + kLegacyStatus + "}", false},
        {R"({"data":[],)" + kLegacyStatus + "}", false},
    });
}

} // namespace
} // namespace orvo
