/*
 * Pins down how the stream link and ad duration records are read from JSON and written back. The
 * two record types differ in strictness: a link decodes without data or status, while ad durations
 * need a status and, if meta is an object, a complete one. The tables judge only whether decoding
 * succeeds; separate tests then look at the decoded values and at the encoded text. Nothing is
 * shared between the tests but the status fragment.
 */
#include "Classes/UI/Player/NPlayer/Model/AdsDurationEntity.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"

#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

// A bare member without braces, so that it can be joined to others inside an object.
constexpr const char* kStatus = R"("status":{"code":0,"message_client":"","message_server":""})";

// The argument is pasted in as raw JSON, not quoted: linkBody("null") gives
// {"data":null,"status":{...}}.
std::string linkBody(const std::string& data) {
    return std::string(R"({"data":)") + data + "," + kStatus + "}";
}

TEST(StreamLinkRecordsTest, LinkDecodesFieldByFieldAndFailsWhole) {
    // One value of the wrong type, however deeply nested, fails the whole link instead of leaving
    // that field empty. Absent keys and nulls pass. A number with a zero fraction counts as whole,
    // so 120.0 decodes and 120.5 does not.
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"no data key", std::string("{") + kStatus + "}", true},
        {"data null", linkBody("null"), true},
        {"data as an array", linkBody("[]"), false},
        {"duration as text", linkBody(R"({"duration":"120"})"), false},
        {"duration 120.0", linkBody(R"({"duration":120.0})"), true},
        {"duration 120.5", linkBody(R"({"duration":120.5})"), false},
        {"isPremium as text", linkBody(R"({"isPremium":"1"})"), true},
        {"isPremium as a boolean", linkBody(R"({"isPremium":true})"), false},
        {"genre without id", linkBody(R"({"genre":[{"name":"Drama"}]})"), false},
        {"tv_id null", linkBody(R"({"tv_id":null,"id":4})"), true},
        {"wrong type inside gpt", linkBody(R"({"gpt":{"interval_gpt":"5"}})"), false},
        {"wrong type inside a conviva pair", linkBody(R"({"conviva_params":[{"key":1}]})"), false},
        {"wrong type inside an ads_list entry", linkBody(R"({"ads_list":[{"timeoffset":0}]})"), false},
        {"wrong type inside pagination",
         std::string(R"({"meta":{"pagination":{"total":"3"}},)") + kStatus + "}", false},
        {"no status at all", R"({"data":{"id":1}})", true},
    };
    for (const auto& c : cases) {
        // The name is printed on a mismatch, since the loop would otherwise not tell which row
        // failed.
        EXPECT_EQ(kits::json::decode<GetLinkModel>(c.json).ok(), c.decodes) << c.name;
    }
}

TEST(StreamLinkRecordsTest, LinkKeysAreTheServicesOwn) {
    // The body holds both "channel_name" and "channel" with different values, a null, a pair
    // without a value and a key "extra", so a single decode covers these cases together.
    const auto decoded = kits::json::decode<GetLinkModel>(linkBody(
        R"({"id":9,"tv_id":null,"channel_name":"Old","channel":"One","program_id":7,"title":"T",)"
        R"("content_type":"episode","url":"https://cdn.example/a%2Fb.m3u8","duration":120.0,)"
        R"("last_duration":65,"vmap_ima":"https://ads.example/vmap","isPremium":"1",)"
        R"("clusterName":"east","gpt":{"interval_gpt":30,"cust_param":[{"name":"x","value":"y"}]},)"
        R"("conviva_params":[{"key":"Conviva.isLive","value":"true"},{"key":"solo"}],"extra":[1]})"));
    ASSERT_TRUE(decoded.ok());
    const DataLink& data = *decoded.value().data;
    EXPECT_EQ(data.id, 9);
    EXPECT_EQ(data.tvId, std::nullopt);
    // Of the two channel keys, the value comes from "channel"; "channel_name" would have given
    // "Old".
    EXPECT_EQ(data.channelName, "One");
    EXPECT_EQ(data.duration, 120);
    EXPECT_EQ(data.lastDuration, 65);
    // The escaped %2F must come through untouched, as decoding it would change the path that is
    // requested.
    EXPECT_EQ(data.url, "https://cdn.example/a%2Fb.m3u8");
    EXPECT_EQ(data.vmap, "https://ads.example/vmap");
    EXPECT_EQ(data.isPremium, "1");
    EXPECT_EQ(data.clusterName, "east");
    ASSERT_TRUE(data.gpt);
    EXPECT_EQ(data.gpt->intervalGpt, 30);
    // The targeting list travels under "cust_params" only.
    EXPECT_EQ(data.gpt->custParam, std::nullopt);
    ASSERT_TRUE(data.convivaParams);
    ASSERT_EQ(data.convivaParams->size(), 2u);
    EXPECT_EQ((*data.convivaParams)[0], (ConvivaParams{"Conviva.isLive", "true"}));
    // A pair may lack its value and still keep its place in the list.
    EXPECT_EQ((*data.convivaParams)[1].value, std::nullopt);
    EXPECT_TRUE(decoded.value().isSuccess());
}

TEST(StreamLinkRecordsTest, RecordsRoundTripAndLeaveAbsentFieldsOut) {
    Pagination page;
    page.currentPage = 1;
    // Fields that are not set are left out of the text, not written as null.
    EXPECT_EQ(kits::json::encode(page), R"({"current_page":1})");

    const auto meta = kits::json::decode<Meta>(R"({"pagination":{"current_page":2,"total_page":5}})");
    ASSERT_TRUE(meta.ok());
    // This pagination may be partial, unlike the one inside the ad durations' meta.
    EXPECT_EQ(meta.value().pagination->perPage, std::nullopt);
    EXPECT_EQ(meta.value().pagination->totalPage, 5);

    GetLinkModel link;
    link.data = DataLink{};
    link.data->id = 3;
    link.data->vmap = "https://ads.example/v";
    // The interval stays unset here, so the nested record also has a field to leave out.
    link.data->gpt = Gpt{std::nullopt, "/1/live", std::vector<CustParam>{{"ta", "a"}}};
    link.status = StatusModel{0, "", ""};
    const std::string json = kits::json::encode(link);
    // A plain text search is enough because none of the values set above contains "null".
    EXPECT_EQ(json.find("null"), std::string::npos) << json;
    // This also shows that slashes are written as they are, without a backslash.
    EXPECT_NE(json.find(R"("vmap_ima":"https://ads.example/v")"), std::string::npos) << json;
    EXPECT_EQ(kits::json::decode<GetLinkModel>(json).value(), link);
}

TEST(StreamLinkRecordsTest, AdDurationsNeedStatusAndACompleteMeta) {
    // A std::string copy, because a string literal can't be added to the const char* itself.
    const std::string status = kStatus;
    // Data may be absent or null here, but the status may not be absent. A null meta passes, while
    // a meta object must bring its whole pagination. Codes 1 and 2 decode; 3 is refused rather
    // than kept as an unknown number.
    const struct {
        const char* name;
        std::string json;
        bool decodes;
    } cases[] = {
        {"two entries",
         R"({"data":[{"id":1,"code":1,"duration":30000},{"id":2,"code":2,"duration":1500.5}],)" + status +
             "}",
         true},
        {"no data", "{" + status + "}", true},
        {"data null", R"({"data":null,)" + status + "}", true},
        {"no status", R"({"data":[]})", false},
        {"code 3", R"({"data":[{"code":3}],)" + status + "}", false},
        {"code as text", R"({"data":[{"code":"reload"}],)" + status + "}", false},
        {"meta null", R"({"meta":null,)" + status + "}", true},
        {"meta without pagination", R"({"meta":{"image_path":"i"},)" + status + "}", false},
        {"complete meta",
         R"({"meta":{"image_path":"i","pagination":{"current_page":1,"per_page":2,"total":3,"total_page":4}},)" +
             status + "}",
         true},
        {"meta with partial pagination",
         R"({"meta":{"image_path":"i","pagination":{"current_page":1}},)" + status + "}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kits::json::decode<AdsDurationEntity>(c.json).ok(), c.decodes) << c.name;
    }

    // Takes the first row by its index, so "two entries" has to stay at the top of the table.
    const auto two = kits::json::decode<AdsDurationEntity>(cases[0].json);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ((*two.value().data)[1].code, AdsDurationType::reload);
    // Ad durations keep their fraction, whereas a link's duration of 120.5 fails.
    EXPECT_EQ((*two.value().data)[1].duration, 1500.5);
    const std::string encoded = kits::json::encode(two.value());
    // The enum goes back out as its number, which the same decoder can then read.
    EXPECT_NE(encoded.find(R"("code":2)"), std::string::npos) << encoded;
    EXPECT_EQ(kits::json::decode<AdsDurationEntity>(encoded).value(), two.value());
}

} // namespace
} // namespace orvo
