// The upload's answer records: the upload-status answer (its meta as the story answers' meta) and
// the upload tab's record, each decoded by its one key list.
#include "Classes/UGC/Upload/Model/UploadTalentEntity.hpp"
#include "Classes/UGC/UploadStatus/UploadStatusVideoModel.hpp"
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

// Each fragment holds a key with its value and no outer braces, so the cases below can join
// several of them with commas inside one object.
constexpr const char* kStatus = R"("status":{"code":200,"message_client":"","message_server":""})";
constexpr const char* kPagination =
    R"("pagination":{"current_page":1,"per_page":10,"total":1,"total_page":1})";

// The status must be present, while data and meta may be left out. A meta that is present needs
// both its pagination and a text image_path, though its video_path may be null. An entry may be
// empty, but an id given as text fails the whole record.
TEST(UploadRecords, TheUploadTabsRecordNeedsItsStatusAndItsPicturePath) {
    struct Case {
        std::string name;
        std::string json;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"status alone", std::string("{") + kStatus + "}", true},
        {"no status", R"({"data":[{"id":1}]})", false},
        {"entries and meta",
         std::string("{") + kStatus + R"(,"data":[{"id":1},{}],"meta":{)" + kPagination +
             R"(,"image_path":"https://img/","video_path":null}})",
         true},
        {"meta with image_path null",
         std::string("{") + kStatus + R"(,"meta":{)" + kPagination + R"(,"image_path":null}})", false},
        {"meta without pagination", std::string("{") + kStatus + R"(,"meta":{"image_path":"x"}})", false},
        {"an id as text", std::string("{") + kStatus + R"(,"data":[{"id":"1"}]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = kits::json::decode<UploadTalentEntity>(c.json);
        EXPECT_EQ(record.ok(), c.decodes);
        if (record.ok()) {
            // Decoding what was just encoded and comparing the two records shows that no field is
            // lost or written under a key the decoder does not read.
            const auto again = kits::json::decode<UploadTalentEntity>(kits::json::encode(*record));
            ASSERT_TRUE(again.ok());
            EXPECT_EQ(*again, *record) << "encoding writes the same keys";
        }
    }
}

TEST(UploadRecords, TheUploadStatusMetaIsTheStoryAnswersMeta) {
    struct Case {
        std::string name;
        std::string json;
        bool decodes;
        // Read only for answers that decode; for the others it is a placeholder.
        bool published;
    };
    const std::vector<Case> cases = {
        {"ready, with a whole meta",
         R"({"data":{"id":5,"status":"ready","video_id":"77"},"meta":{)" + std::string(kPagination) +
             R"(,"image_path":"i/","video_path":"v/"}})",
         true, true},
        {"no meta", R"({"data":{"status":"processing"}})", true, false},
        {"a meta without video_path", R"({"meta":{)" + std::string(kPagination) + R"(,"image_path":"i/"}})",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = kits::json::decode<UploadStatusVideoModel>(c.json);
        // An assertion rather than an expectation: a mismatch ends the test here, before the
        // published check is made on an unexpected result.
        ASSERT_EQ(answer.ok(), c.decodes);
        if (answer.ok()) {
            // The data is tested before its status is read because an answer may decode without
            // it.
            EXPECT_EQ(answer->data && answer->data->status == "ready", c.published);
        }
    }
}

} // namespace
} // namespace orvo
