/*
 * Pins down the JSON form of the status, visitor and ad-targeting records: which inputs decode,
 * which are refused, and the exact text that encoding gives. The tables pair an input with whether
 * it must decode, and the encoding test also decodes its own output to show that nothing is lost
 * on the way.
 */
#include "Core/Network/Models/CustomTargeting.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orvo {
namespace {

// All three fields are required and keep their types, while an unknown key such as "extra" is
// ignored. The number 0.0 passes as a whole number, but 1.5 and the string "0" do not, and a null
// text fails just as a missing one does.
TEST(StatusModelsTest, StatusBlockDecodesOnlyWhenComplete) {
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"code":0,"message_client":"","message_server":""})", true},
        {R"({"code":13,"message_client":"Sesi berakhir","message_server":"expired","extra":1})", true},
        {R"({"code":0.0,"message_client":"","message_server":""})", true},
        {R"({"code":"0","message_client":"","message_server":""})", false},
        {R"({"code":1.5,"message_client":"","message_server":""})", false},
        {R"({"message_client":"","message_server":""})", false},
        {R"({"code":0,"message_client":null,"message_server":""})", false},
        {R"({"code":0,"message_client":""})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<StatusModel>(c.json).ok(), c.decodes) << c.json;
    }
}

// Decoding judges only the shape: an empty token or a status code of 1 is accepted, so callers
// must look at the values themselves. A fault in a nested record, such as the code "0", fails the
// whole answer.
TEST(StatusModelsTest, VisitorAnswerNeedsTokenAndStatus) {
    const struct {
        const char* json;
        bool decodes;
    } cases[] = {
        {R"({"data":{"access_token":"v1"},"status":{"code":0,"message_client":"","message_server":""}})",
         true},
        {R"({"data":{"access_token":""},"status":{"code":1,"message_client":"x","message_server":""}})",
         true},
        {R"({"data":{},"status":{"code":0,"message_client":"","message_server":""}})", false},
        {R"({"data":{"access_token":7},"status":{"code":0,"message_client":"","message_server":""}})", false},
        {R"({"status":{"code":0,"message_client":"","message_server":""}})", false},
        {R"({"data":{"access_token":"v1"}})", false},
        {R"({"data":{"access_token":"v1"},"status":{"code":"0","message_client":"","message_server":""}})",
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<VisitorModel>(c.json).ok(), c.decodes) << c.json;
    }
}

// The encoded text is compared character by character, so the order of the keys is fixed along
// with their names.
TEST(StatusModelsTest, RecordsEncodeWithTheirOwnKeys) {
    const StatusModel status{4, "Coba lagi", "db timeout"};
    EXPECT_EQ(kits::json::encode(status),
              R"({"code":4,"message_client":"Coba lagi","message_server":"db timeout"})");
    EXPECT_EQ(kits::json::decode<StatusModel>(kits::json::encode(status)).value(), status);

    const VisitorModel visitor{TokenModel{"eyJ.visitor"}, StatusModel{0, "", ""}};
    EXPECT_EQ(
        kits::json::encode(visitor),
        R"({"data":{"access_token":"eyJ.visitor"},"status":{"code":0,"message_client":"","message_server":""}})");
    EXPECT_EQ(kits::json::decode<VisitorModel>(kits::json::encode(visitor)).value(), visitor);

    const std::vector<CustomTargeting> entries{{"ta", "sports"}, {"age", "18-24"}};
    EXPECT_EQ(kits::json::encode(entries),
              R"([{"name":"ta","value":"sports"},{"name":"age","value":"18-24"}])");
    EXPECT_EQ(kits::json::decode<std::vector<CustomTargeting>>(kits::json::encode(entries)).value(), entries);
}

// An empty list is valid, but one entry without a value fails the whole list instead of being
// skipped, and a single object is not taken as a list of one.
TEST(StatusModelsTest, AdParametersAnswerFailsOnAnIncompleteEntry) {
    EXPECT_TRUE(kits::json::decode<std::vector<CustomTargeting>>("[]").ok());
    EXPECT_FALSE(
        kits::json::decode<std::vector<CustomTargeting>>(R"([{"name":"ta","value":"a"},{"name":"x"}])").ok());
    EXPECT_FALSE(kits::json::decode<std::vector<CustomTargeting>>(R"({"name":"ta","value":"a"})").ok());
}

} // namespace
} // namespace orvo
