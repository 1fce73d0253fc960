// The short-video answers decode strictly: one bad element, a count sent as a number or a "meta"
// without its page block fails the whole answer; missing optionals are absent.
#include "Classes/UGC/TalentComments/Model/TalentCommentJudgeEntity.hpp"
#include "Classes/UGC/TalentComments/Model/TalentCommentsEntity.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntity.hpp"
#include "Classes/UGC/TalentHomeDetail/Model/HomeTalentDetailEntity.hpp"
#include "Core/Network/Models/VideoLikeEntity.hpp"
#include "Core/Network/Models/VideoTalentEntity.hpp"
#include "Core/Network/Models/VideoViewEntity.hpp"
#include "ShortVideoFixtures.hpp"

#include "kits/json/Json.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using testing::shortVideoBody;

// The first video of the shipped page, as an object to bend for a case.
boost::json::object firstVideo() {
    // Parses the shipped page afresh on each call and returns a copy of its first video, so one
    // case's changes never reach the next. A fixture that can't be opened reads as an empty
    // string, which makes the parse throw.
    return boost::json::parse(shortVideoBody("videos-page.json")).at("data").at(0).as_object();
}

// Wraps one video in a page body. An empty meta string leaves the "meta" key out entirely; a
// non-empty one is parsed, so it must be valid JSON or the helper throws before any decoder runs.
std::string pageOf(const boost::json::object& video, const std::string& meta = "") {
    boost::json::object page;
    page["data"] = boost::json::array{video};
    if (!meta.empty()) {
        page["meta"] = boost::json::parse(meta);
    }
    return boost::json::serialize(page);
}

TEST(ShortVideoRecords, TheShippedPageDecodesWithEveryField) {
    auto page = kits::json::decode<VideoTalentEntity>(shortVideoBody("videos-page.json"));
    ASSERT_TRUE(page) << page.error().describe();
    ASSERT_TRUE(page->data);
    ASSERT_EQ(page->data->size(), 4u);
    // A reference into page, valid only while page lives and its list is unchanged.
    const VideoTalentEntityModel& video = page->data->front();
    EXPECT_EQ(video.author.displayName, "Dita");
    EXPECT_TRUE(video.author.following);
    EXPECT_EQ(video.author.userID, 500);
    EXPECT_EQ(video.competition.competitionID, 7);
    EXPECT_EQ(video.competition.competitionCategory, "Dance");
    // The two ids differ (900 and 1900), so a decoder that read one key into both members would
    // fail here.
    EXPECT_EQ(video.videoID, 900);
    EXPECT_EQ(video.id, 1900);
    // The like and view counts are compared as text, while the ids around them are numbers; the
    // table in the next test relies on the same split.
    EXPECT_EQ(video.likes, "10");
    EXPECT_EQ(video.views, "120");
    EXPECT_TRUE(video.isLikes);
    EXPECT_EQ(video.voteAvailableAfter, 5);
    ASSERT_TRUE(video.challenge && video.challenge->song);
    EXPECT_EQ(video.challenge->song->singer, "Lala");
    ASSERT_TRUE(video.pin);
    EXPECT_EQ(video.pin->notes, "Editor's pick");
    // The second shipped video has no challenge. The encoding test also depends on this when it
    // picks index 1.
    EXPECT_FALSE(page->data->at(1).challenge);
    ASSERT_TRUE(page->meta && page->meta->adsInterval);
    EXPECT_EQ(page->meta->adsInterval->videoLine, 8);
    EXPECT_EQ(page->status->code, 200);
}

// Each row starts from the shipped video, bends one part of it or of the meta, and states whether
// the page must still decode. A refusal thus points at that one change, provided the shipped video
// itself decodes, which the first row establishes.
TEST(ShortVideoRecords, WhatAVideoPageAcceptsAndRefuses) {
    using Bend = std::function<void(boost::json::object&)>;
    struct Case {
        std::string name;
        Bend bend;
        std::string meta;
        bool decodes;
    };
    // A page block with its four numbers, which decodes. The later row that drops total_page from
    // the same block must fail.
    const std::string fullPaging =
        R"({"pagination":{"current_page":1,"per_page":10,"total":1,"total_page":1}})";
    // Rows with an empty meta also show that a page needs no "meta" at all. The category_name row
    // adds an unknown key holding a number and still decodes, so keys outside the model are
    // ignored whatever their type.
    const std::vector<Case> cases = {
        {"the video as shipped", [](auto&) {}, fullPaging, true},
        {"likes as a number", [](auto& v) { v["likes"] = 12; }, "", false},
        {"views as a number", [](auto& v) { v["views"] = 12; }, "", false},
        {"video_id as digits", [](auto& v) { v["video_id"] = "900"; }, "", false},
        {"no share_link", [](auto& v) { v.erase("share_link"); }, "", false},
        {"an author without profile_url", [](auto& v) { v["author"].as_object().erase("profile_url"); }, "",
         false},
        {"a pin without notes", [](auto& v) { v["pin"].as_object().erase("notes"); }, "", false},
        {"challenge and pin null",
         [](auto& v) {
             // An explicit null is accepted for both optional blocks, unlike a pin that is present
             // but lacks its notes.
             v["challenge"] = nullptr;
             v["pin"] = nullptr;
         },
         "", true},
        {"an empty challenge", [](auto& v) { v["challenge"] = boost::json::object{}; }, "", true},
        {"a competition without genre or category",
         [](auto& v) {
             v["competition"].as_object().erase("genre");
             v["competition"].as_object().erase("competition_category_name");
         },
         "", true},
        {"the category under another key", [](auto& v) { v["competition"].as_object()["category_name"] = 3; },
         "", true},
        {"meta without pagination", [](auto&) {}, R"({"ads_interval":null})", false},
        {"pagination without total_page", [](auto&) {},
         R"({"pagination":{"current_page":1,"per_page":10,"total":1}})", false},
        {"ads_interval without video_line", [](auto&) {},
         R"({"pagination":{"current_page":1,"per_page":10,"total":1,"total_page":1},)"
         R"("ads_interval":{"user_search_line":1,"video_search_line":2}})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boost::json::object video = firstVideo();
        c.bend(video);
        const std::string body = pageOf(video, c.meta);
        // Comparing ok() with the expected flag catches both a wrong refusal and a wrong
        // acceptance.
        EXPECT_EQ(kits::json::decode<VideoTalentEntity>(body).ok(), c.decodes);
        // The home detail list reads videos by the same rules; its meta carries no ad intervals.
        if (c.meta.find("ads_interval") == std::string::npos) {
            // The filter searches the raw meta text, so the row with a null ads_interval is
            // skipped too. Rows with an empty meta pass the filter and are checked.
            EXPECT_EQ(kits::json::decode<HomeTalentDetailEntity>(body).ok(), c.decodes);
        }
    }
}

TEST(ShortVideoRecords, EnvelopesWithoutDataOrMeta) {
    struct Case {
        std::string name;
        std::string body;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"an empty object", "{}", true},
        {"data null", R"({"data":null})", true},
        {"a status block missing message_server", R"({"status":{"code":200,"message_client":""}})", false},
        {"a body that is not JSON", "<html>busy</html>", false},
        {"data not a list", R"({"data":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = kits::json::decode<VideoTalentEntity>(c.body);
        EXPECT_EQ(page.ok(), c.decodes);
        // Only a successful decode has a page to look into, and the rows that decode carry neither
        // block, so both must come out absent.
        if (page) {
            EXPECT_FALSE(page->data);
            EXPECT_FALSE(page->meta);
        }
        EXPECT_EQ(kits::json::decode<HomeTalentEntity>(c.body).ok(), c.decodes);
        EXPECT_EQ(kits::json::decode<HomeTalentDescriptionEntity>(c.body).ok(), c.decodes);
    }
    // An empty list is not the same as a missing one: data is present here with zero elements,
    // whereas "{}" and a null data leave it unset.
    auto empty = kits::json::decode<VideoTalentEntity>(shortVideoBody("videos-empty.json"));
    ASSERT_TRUE(empty && empty->data && empty->meta);
    EXPECT_TRUE(empty->data->empty());
    EXPECT_FALSE(empty->meta->adsInterval);
}

TEST(ShortVideoRecords, EncodingWritesTheKeyListAndRoundTrips) {
    auto page = kits::json::decode<VideoTalentEntity>(shortVideoBody("videos-page.json"));
    ASSERT_TRUE(page);
    VideoTalentEntityModel plain = page->data->at(1);
    const std::string text = kits::json::encode(plain);
    // Absent optionals are left out of the text instead of being written as null.
    EXPECT_EQ(text.find("\"challenge\""), std::string::npos);
    EXPECT_EQ(text.find("\"pin\""), std::string::npos);
    // Keys come out in a fixed order, checked by their first position anywhere in the text, nested
    // objects included. The quotes matter: a bare id would also match inside video_id.
    EXPECT_LT(text.find("\"is_liked\""), text.find("\"comments\""));
    EXPECT_LT(text.find("\"views\""), text.find("\"id\""));
    auto back = kits::json::decode<VideoTalentEntityModel>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
    // The whole page must survive the trip too, which adds the first video's challenge, song and
    // pin to what the bare model covered.
    EXPECT_EQ(kits::json::decode<VideoTalentEntity>(kits::json::encode(*page)).value(), *page);
}

TEST(ShortVideoRecords, LikeAndViewAnswers) {
    auto like = kits::json::decode<VideoLikeEntity>(shortVideoBody("video-like.json"));
    ASSERT_TRUE(like && like->data);
    EXPECT_EQ(like->data->type, "like");
    // Both times stay text exactly as sent, so two different formats can sit side by side in one
    // answer.
    EXPECT_EQ(like->data->createdAt, "2026-12-17 07:00:00");
    EXPECT_EQ(like->data->updatedAt, "2026-12-17T07:00:00Z");

    auto view = kits::json::decode<VideoViewEntity>(R"({"data":{"video_id":7,"total":31}})");
    ASSERT_TRUE(view && view->data);
    EXPECT_EQ(view->data->id, 7);
    EXPECT_EQ(view->data->total, 31);
    EXPECT_FALSE(view->status);
    // The id member is written back under video_id. Were that key missing, find would return npos,
    // the largest position, and the comparison would fail.
    EXPECT_LT(kits::json::encode(*view->data).find("video_id"),
              kits::json::encode(*view->data).find("total"));
}

TEST(ShortVideoRecords, CommentAnswers) {
    auto page = kits::json::decode<TalentCommentsEntity>(shortVideoBody("comments-page.json"));
    ASSERT_TRUE(page && page->data && page->data->comments && page->meta);
    EXPECT_EQ(page->data->comments->size(), 3u);
    EXPECT_EQ(page->meta->pagination.total, 3);

    struct Case {
        std::string name;
        std::string body;
        bool users;
        bool judges;
    };
    // Every body goes through both decoders, as the two differ: a null data or a lone status block
    // suits the user answer but not the judge one, while the empty judge list is accepted only by
    // the judge decoder.
    const std::vector<Case> cases = {
        {"data null", R"({"data":null})", true, false},
        {"a status block alone", R"({"status":{"code":200,"message_client":"ok","message_server":""}})", true,
         false},
        {"meta without pagination", R"({"meta":{}})", false, false},
        {"created_at as text", R"({"data":{"comments":[{"created_at":"yesterday"}]}})", false, false},
        // The judge answers' meta has no page block and their status is the lenient one.
        {"the judge fixture without a title", shortVideoBody("judge-comments-bad.json"), false, false},
        {"an empty judge list", shortVideoBody("judge-comments-empty.json"), false, true},
        {"a judge list without status", R"({"data":{"comments":[]},"meta":{}})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kits::json::decode<TalentCommentsEntity>(c.body).ok(), c.users);
        EXPECT_EQ(kits::json::decode<TalentCommentJudgeEntity>(c.body).ok(), c.judges);
    }
}

TEST(ShortVideoRecords, HomeCategoriesTakeDefaults) {
    auto onlyId = kits::json::decode<HomeTalentDescriptionModel>(R"({"id":5})");
    ASSERT_TRUE(onlyId);
    HomeTalentDescriptionModel expected;
    expected.id = 5;
    // Comparing with a default-built model that has just its id set shows that missing keys keep
    // their defaults.
    EXPECT_EQ(*onlyId, expected);
    // Defaults cover missing keys only; a key that is present with the wrong type still fails the
    // decode.
    EXPECT_FALSE(kits::json::decode<HomeTalentDescriptionModel>(R"({"id":"5"})"));
    EXPECT_FALSE(kits::json::decode<HomeTalentDescriptionModel>(R"({"name":3})"));

    auto home = kits::json::decode<HomeTalentDescriptionEntity>(shortVideoBody("home-competition.json"));
    ASSERT_TRUE(home && home->data);
    EXPECT_EQ(home->data->size(), 2u);
    EXPECT_EQ(home->data->at(0).videos.size(), 6u);
    EXPECT_EQ(home->data->at(0).videos.at(2).author.displayName, "ads");
    auto tabs = kits::json::decode<HomeTalentEntity>(shortVideoBody("home-tabs.json"));
    ASSERT_TRUE(tabs && tabs->data);
    EXPECT_EQ(tabs->data->at(1).title, "Sing Along");
}

} // namespace
} // namespace orvo
