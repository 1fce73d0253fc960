/*
 * Decodes answer texts for the three personal lists and checks which keys each model demands and
 * which it does without. Most broken texts start as a well-formed one-item page that a regex
 * edits, so such a case differs from a good page only in the keys its pattern names. A second test
 * encodes decoded models and decodes them again, comparing whole values. No screen, presenter or
 * request takes part.
 */
#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "Classes/UI/More/MyListDetail/Model/MyListDetailModel.hpp"

#include "ListBodies.hpp"
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace orvo::testing {
namespace {

// The model is the sole template parameter, so the instances share one signature and their
// addresses fit the table's single function pointer type.
template <class Model> bool decodes(const std::string& json) {
    return kits::json::decode<Model>(json).ok();
}

// A page of one item whose text went through `change` (a key dropped, a value nulled).
template <class Item>
std::string oneItemPage(Item item, const std::string& pattern, const std::string& with) {
    // regex_replace changes every match, which lets one pattern joined with `|` drop several keys
    // in one go. A pattern that matches nothing raises no error and leaves the item whole, so a
    // change to the item bodies has to be carried over to the patterns: a case that expects
    // success would go on passing without testing its key.
    return pageJson(1, [&](std::size_t i) { return std::regex_replace(item(i), std::regex(pattern), with); });
}

TEST(PersonalListRecordsTest, RequiredAndOptionalKeysOfEveryList) {
    const std::string onlyStatus = R"({"status":)" + statusJson(0) + "}";
    // All four pagination numbers are present, which leaves image_path as the one key in question.
    // The same text is accepted for history and detail and refused for watch.
    const std::string metaWithoutPath =
        R"({"meta":{"pagination":{"current_page":1,"per_page":10,"total":1,"total_page":1}},"status":)" +
        statusJson(0) + "}";
    const auto history = &decodes<HistoryModel>;
    const auto watch = &decodes<ContinueWatchModel>;
    const auto detail = &decodes<MyListDetailModel>;
    const struct {
        const char* name;
        bool (*decoder)(const std::string&);
        std::string json;
        bool ok;
    } cases[] = {
        {"history: only a status block", history, onlyStatus, true},
        {"watch: only a status block", watch, onlyStatus, true},
        {"detail: only a status block", detail, onlyStatus, true},
        {"history: no status", history, R"({"data":[]})", false},
        {"watch: no status", watch, R"({"data":[]})", false},
        {"detail: no status", detail, R"({"data":[]})", false},
        {"history: without season", history, oneItemPage(historyItemJson, R"(,"season":1)", ""), false},
        {"history: last_duration null", history,
         oneItemPage(historyItemJson, R"("last_duration":300)", R"("last_duration":null)"), true},
        {"history: without duration and share_link", history,
         oneItemPage(historyItemJson, R"(,"duration":1200|,"share_link":"[^"]*")", ""), true},
        {"history: a number sent as text", history,
         oneItemPage(historyItemJson, R"("season":1)", R"("season":"1")"), false},
        {"history: a meta without image_path", history, metaWithoutPath, true},
        {"watch: without program_icon", watch, oneItemPage(watchItemJson, R"("program_icon":"i.png",)", ""),
         false},
        {"watch: without create_at", watch, oneItemPage(watchItemJson, R"("create_at":1700000000,)", ""),
         false},
        {"watch: without pictures, durations and genre", watch,
         oneItemPage(watchItemJson,
                     R"(,"landscape_image":"l.jpg"|,"duration":2400|,"last_duration":600|,"genre":"Drama")",
                     ""),
         true},
        {"watch: a meta without image_path", watch, metaWithoutPath, false},
        {"detail: without program_icon", detail,
         oneItemPage(detailItemJson, R"("program_icon":"i.png",)", ""), false},
        {"detail: season null", detail, oneItemPage(detailItemJson, R"("season":1)", R"("season":null)"),
         false},
        {"detail: a meta without image_path", detail, metaWithoutPath, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.decoder(c.json), c.ok);
    }
}

TEST(PersonalListRecordsTest, StoredCopiesReadBackUnchanged) {
    // Starting from a null duration makes the round trip cover an absent optional: it has to come
    // back absent, not as 0.
    const auto history = kits::json::decode<HistoryModel>(
        oneItemPage(historyItemJson, R"("last_duration":300)", R"("last_duration":null)"));
    ASSERT_TRUE(history.ok());
    EXPECT_FALSE(history.value().data->at(0).lastDuration.has_value());
    EXPECT_EQ(kits::json::decode<HistoryModel>(kits::json::encode(history.value())).value(), history.value());

    // This model demands image_path, so an encoder that left it out would make the second decode
    // fail.
    const auto watch = kits::json::decode<ContinueWatchModel>(pageJson(3, watchItemJson));
    ASSERT_TRUE(watch.ok());
    EXPECT_EQ(watch.value().meta->imagePath, "https://img.example/");
    EXPECT_EQ(kits::json::decode<ContinueWatchModel>(kits::json::encode(watch.value())).value(),
              watch.value());
}

} // namespace
} // namespace orvo::testing
