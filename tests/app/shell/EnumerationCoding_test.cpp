/*
 * Checks how enumerations are turned into raw values and back, both by their own functions and as
 * fields of JSON records. Two small records stand for what the service sends; they are encoded,
 * decoded and compared, and bodies with unknown values must fail as a whole. Several tables pair a
 * list position with an enumerator's numeric value, so their order must follow the declarations.
 */
#include "Core/Network/Models/AdsDurationType.hpp"
#include "ScreenKit/Enums/BackgroundType.hpp"
#include "ScreenKit/Enums/ItemViewMoreType.hpp"
#include "ScreenKit/Enums/SwipeType.hpp"
#include "ScreenKit/Enums/TypeCell.hpp"
#include "kits/json/Json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// A story snap and an ad-duration entry as the service sends them.
struct Snap {
    // The initial value serves a record built in code; a decoded body with an unknown action fails
    // and does not fall back to it.
    SwipeType swipeType = SwipeType::DEFAULT;
    std::optional<BackgroundType> backgroundType;
    // Pairs JSON names with members. The encoder writes the fields in this order, which the exact
    // text comparisons below depend on.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("swipe_type", &Snap::swipeType),
                        kits::json::key("background_type", &Snap::backgroundType));
    // Compares the data members, which lets a round trip be checked in one step.
    bool operator==(const Snap&) const = default;
};

struct AdsDuration {
    std::int64_t id = 0;
    // Travels as a number, 1 or 2, unlike the story enumerations, which travel as text.
    AdsDurationType code = AdsDurationType::refresh;
    std::int64_t duration = 0;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &AdsDuration::id), kits::json::key("code", &AdsDuration::code),
                        kits::json::key("duration", &AdsDuration::duration));
    bool operator==(const AdsDuration&) const = default;
};

TEST(EnumerationCoding, EveryStoryActionRoundTripsByItsRawText) {
    // The position in this list is the enumerator's value: "link" is 0 and "default" is 14. A new
    // action inserted in the enumeration must be inserted at the same place here.
    const std::vector<std::string> raw{
        "link",    "program", "episode",       "clip",          "extra",
        "catchup", "genre",   "news_category", "news_detail",   "news_tags",
        "scan_qr", "live_tv", "live_event",    "homepage_news", "default",
    };
    for (std::size_t index = 0; index < raw.size(); ++index) {
        auto type = static_cast<SwipeType>(index);
        EXPECT_EQ(rawValue(type), raw[index]);
        EXPECT_EQ(swipeType(raw[index]), type);
        Snap snap{type, BackgroundType::FIT_SCREEN};
        auto decoded = kits::json::decode<Snap>(kits::json::encode(snap));
        // Stops the test before value() is read from a failed decode.
        ASSERT_TRUE(decoded) << raw[index];
        EXPECT_EQ(decoded.value(), snap);
    }
    // The raw text need not match the enumerator's name: NEWS_TAG is written as the plural
    // "news_tags", and the crop mode has a space and no underscore.
    auto text = kits::json::encode(Snap{SwipeType::NEWS_TAG, BackgroundType::CENTER_CROP});
    EXPECT_EQ(text, R"({"swipe_type":"news_tags","background_type":"center crop"})");
}

TEST(EnumerationCoding, UnknownRawValuesFailTheRecord) {
    // Near misses: a singular, a capital letter, a number for a text, an underscore for a space.
    // In the last two the action is valid, so a bad background alone rejects the record although
    // that field is optional.
    const char* failing[] = {
        R"({"swipe_type":"news_tag"})",
        R"({"swipe_type":"Program"})",
        R"({"swipe_type":7})",
        R"({"swipe_type":"link","background_type":"center_crop"})",
        R"({"swipe_type":"link","background_type":"Fit Screen"})",
    };
    for (const char* body : failing) {
        EXPECT_FALSE(kits::json::decode<Snap>(body)) << body;
    }
    auto snap = kits::json::decode<Snap>(R"({"swipe_type":"news_tags","background_type":"fit screen"})");
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap.value(), (Snap{SwipeType::NEWS_TAG, BackgroundType::FIT_SCREEN}));
    EXPECT_EQ(backgroundType("center crop"), BackgroundType::CENTER_CROP);
    EXPECT_FALSE(backgroundType("center_crop"));
}

TEST(EnumerationCoding, AdDurationCodesAreOneAndTwo) {
    // An empty expectation means that decoding must fail. The number 2.0 counts as 2, but the text
    // "2" is refused, as are 0 and 3 on either side of the range.
    const std::pair<const char*, std::optional<AdsDurationType>> cases[] = {
        {R"({"id":1,"code":1,"duration":30})", AdsDurationType::refresh},
        {R"({"id":1,"code":2,"duration":30})", AdsDurationType::reload},
        {R"({"id":1,"code":2.0,"duration":30})", AdsDurationType::reload},
        {R"({"id":1,"code":0,"duration":30})", std::nullopt},
        {R"({"id":1,"code":3,"duration":30})", std::nullopt},
        {R"({"id":1,"code":"2","duration":30})", std::nullopt},
    };
    for (auto [body, code] : cases) {
        auto entry = kits::json::decode<AdsDuration>(body);
        ASSERT_EQ(static_cast<bool>(entry), code.has_value()) << body;
        // Rows that were meant to fail hold no entry, so there is nothing further to compare.
        if (code) {
            EXPECT_EQ(entry.value().code, *code) << body;
            EXPECT_EQ(kits::json::decode<AdsDuration>(kits::json::encode(entry.value())).value(),
                      entry.value());
        }
    }
    EXPECT_EQ(kits::json::encode(AdsDuration{5, AdsDurationType::reload, 15}),
              R"({"id":5,"code":2,"duration":15})");
    EXPECT_FALSE(adsDurationType(0));
    EXPECT_EQ(adsDurationType(2), AdsDurationType::reload);
}

TEST(EnumerationCoding, ItemGridTablesByIndex) {
    const std::vector<std::string> cells{"episode", "extras", "clip", "photo"};
    for (std::size_t index = 0; index < cells.size(); ++index) {
        EXPECT_EQ(rawValue(static_cast<TypeCell>(index)), cells[index]);
        EXPECT_EQ(typeCell(cells[index]), static_cast<TypeCell>(index));
    }
    // The grid's raw text is the plural "extras"; the singular belongs to the story actions above.
    EXPECT_FALSE(typeCell("extra"));

    const std::vector<std::string> origins{
        "EXPLORE",      "HOMEPAGE",      "EXPLORE_PROGRAM",        "EXPLORE_EPISODE",      "EXPLORE_EXTRAS",
        "EXPLORE_CLIP", "EXPLORE_PHOTO", "EXPLORE_SEARCH_PROGRAM", "EXPLORE_SEARCH_PHOTO",
    };
    for (std::size_t index = 0; index < origins.size(); ++index) {
        EXPECT_EQ(rawValue(static_cast<ItemViewMoreType>(index)), origins[index]);
        EXPECT_EQ(itemViewMoreType(origins[index]), static_cast<ItemViewMoreType>(index));
    }
    // Matching is case-sensitive, so the lower-case form of the first entry finds nothing.
    EXPECT_FALSE(itemViewMoreType("explore"));
}

} // namespace
} // namespace orvo
