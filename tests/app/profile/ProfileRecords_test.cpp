/*
 * Decodes sample service answers into the profile records and checks which ones are accepted. A
 * shared template walks a table of JSON texts for one record type and compares success with the
 * expected flag; separate decodes follow where the content matters too. Most samples are put
 * together from a complete status block and a complete meta block, so a refused row can differ in
 * just the part under test.
 */
#include "Classes/UI/Account/ContactUs/Model/ContactUsModel.hpp"
#include "Classes/UI/More/EditProfileNew/Model/EditProfileNewEntity.hpp"
#include "Core/Network/Models/LocationModel.hpp"
#include "Core/Network/Models/ProfilePictureModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

const std::string kOkStatus = R"({"code":0,"message_client":"cli","message_server":"srv"})";
const std::string kMeta = R"({"image_path":"https://img.example/"})";

struct RecordRow {
    std::string json;
    bool decodes;
};

template <class Record> void expectProfileRecordRows(const std::vector<RecordRow>& rows) {
    for (const auto& row : rows) {
        EXPECT_EQ(kits::json::decode<Record>(row.json).ok(), row.decodes) << row.json;
    }
}

// The photo data may be missing, null or empty, but meta must be there with its image path. A
// value of the wrong type, such as code "0" in place of 0, refuses the whole answer.
TEST(ProfileRecordsTest, PhotoAnswers) {
    expectProfileRecordRows<ProfilePictureModel>({
        {R"({"data":{"photo":"p.jpg"},"meta":)" + kMeta + R"(,"status":)" + kOkStatus + "}", true},
        {R"({"meta":)" + kMeta + R"(,"status":)" + kOkStatus + "}", true},
        {R"({"data":null,"meta":)" + kMeta + R"(,"status":)" + kOkStatus + "}", true},
        {R"({"data":{},"meta":)" + kMeta + R"(,"status":)" + kOkStatus + "}", true},
        {R"({"data":{"photo":"p"},"status":)" + kOkStatus + "}", false},
        {R"({"data":{"photo":"p"},"meta":{},"status":)" + kOkStatus + "}", false},
        {R"({"data":{"photo":7},"meta":)" + kMeta + R"(,"status":)" + kOkStatus + "}", false},
        {R"({"meta":)" + kMeta + R"(,"status":{"code":"0","message_client":"","message_server":""}})", false},
        {"not json", false},
    });
    auto empty = kits::json::decode<ProfilePictureModel>(R"({"data":{},"meta":)" + kMeta + R"(,"status":)" +
                                                         kOkStatus + "}");
    ASSERT_TRUE(empty.ok());
    // Empty data is kept as present with no photo, which is not the same as absent data.
    ASSERT_TRUE(empty.value().data);
    EXPECT_FALSE(empty.value().data->photo);
}

// Both blocks may be left out, even together, but one that is there must be complete: data without
// its token, or with a null one, is refused.
TEST(ProfileRecordsTest, SignOutAnswers) {
    expectProfileRecordRows<EditProfileNewEntity>({
        {R"({"data":{"access_token":"t"},"status":)" + kOkStatus + "}", true},
        {R"({"status":)" + kOkStatus + "}", true},
        {"{}", true},
        {R"({"data":{"access_token":"t"}})", true},
        {R"({"data":{}})", false},
        {R"({"status":{"code":0,"message_client":""}})", false},
        {R"({"data":{"access_token":null}})", false},
    });
}

TEST(ProfileRecordsTest, LocationAnswersAndTheirStoredForm) {
    // One element that is not a string refuses the whole list, while an empty list is accepted.
    expectProfileRecordRows<LocationModel>({
        {R"({"data":["Jakarta","Bandung"],"status":)" + kOkStatus + "}", true},
        {R"({"data":[],"status":)" + kOkStatus + "}", true},
        {R"({"status":)" + kOkStatus + "}", true},
        {R"({"data":["Jakarta",3],"status":)" + kOkStatus + "}", false},
        {R"({"data":["Jakarta"]})", false},
    });
    auto withoutData = kits::json::decode<LocationModel>(R"({"status":)" + kOkStatus + "}");
    ASSERT_TRUE(withoutData.ok());
    const std::string encoded = kits::json::encode(withoutData.value());
    // Absent data must not come back as a null or an empty list in the stored form; the second
    // decode has to give an equal record.
    EXPECT_EQ(encoded.find("\"data\""), std::string::npos) << encoded;
    auto again = kits::json::decode<LocationModel>(encoded);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), withoutData.value());
}

TEST(ProfileRecordsTest, StatusOnlyAnswers) {
    // Extra data and meta do not matter, while a status with only its code is refused for want of
    // its messages.
    const std::vector<RecordRow> rows{
        {R"({"status":)" + kOkStatus + "}", true},
        {R"({"data":{"x":1},"meta":{},"status":)" + kOkStatus + "}", true},
        {"{}", false},
        {R"({"status":{"code":1}})", false},
        {"[]", false},
    };
    expectProfileRecordRows<VerifyOtpModel>(rows);
    expectProfileRecordRows<ContactUsModel>(rows);
}

} // namespace
} // namespace orvo
