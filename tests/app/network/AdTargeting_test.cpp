/*
 * Checks how the ad audience segment is stored, fetched and turned into targeting values for
 * banners, the player and video ads. The stored segment is the state that links these paths: a
 * fetched answer or a player's stream entries change it, and the standard, competition and video
 * ad values read it back. The fixture plays the home screen's part by sending the request to a
 * demo service and storing the decoded answer. Tests that expect a signed-out map first rely on
 * starting with no stored profile or segment.
 */
#include "Core/Ads/AdTargeting.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "platform/foundation/Data.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

using demo_service::Response;
using testing::ProbeApi;

using Map = AdTargeting::Map;

class AdTargetingTest : public testing::ServiceTestFixture {
protected:
    // Gives nullopt when nothing is stored, which differs from an empty string; the targeting map
    // shows a missing segment as "".
    static std::optional<std::string> segment() { return Defaults::get(DefaultsKeys::targetAudience); }
    // Storing this profile is what turns logged_in from "false" to "true" in the maps.
    static void storeProfile() {
        platform::UserDefaults::standard().setData("profile",
                                                   platform::dataFromString(R"({"data":{"id":9}})"));
    }

    // The home screen's ad-parameters request, answered with `answer`; true when it decoded.
    bool fetchSegment(const Response& answer) {
        // One test may fetch several times, so the previous answer's route is removed before the
        // new one is added.
        demo().clearRoutes();
        demo().addRoute("GET", "/ads/v1/cust-params", answer);
        ProbeApi request;
        request.base = adsApiBase() + "/cust-params?platform=ios&aid=" + deviceIdentifier();
        // The delivery gets only a weak_ptr, so this local must own the receiver until the wait
        // below has ended.
        auto home = std::make_shared<SegmentOutput>();
        provider_.request(request, deliver<std::vector<CustomTargeting>>(std::weak_ptr<SegmentOutput>(home),
                                                                         &SegmentOutput::segmentAnswered));
        std::optional<bool>& decoded = home->decoded;
        loop().runUntil([&] { return decoded.has_value(); }, support::kWaitTimeoutSeconds);
        // A timeout leaves decoded empty and also returns false, so false alone does not tell a
        // failed decode from a missing answer.
        return decoded.value_or(false);
    }

    // Stores the segment of a decoded answer, as the home screen does.
    struct SegmentOutput {
        std::optional<bool> decoded;
        void segmentAnswered(ApiOutcome<std::vector<CustomTargeting>> outcome) {
            if (auto* entries = outcome.model()) {
                AdTargeting::storeSegment(*entries);
            }
            // Setting this value ends the wait in fetchSegment, for a failed outcome as well as a
            // successful one.
            decoded = outcome.isSuccess();
        }
    };

    NetworkManager<ProbeApi> provider_;
};

// Only the last entry counts. With "A" followed by an empty value, the code does not fall back to
// "A" but leaves the earlier segment in place.
TEST_F(AdTargetingTest, LastNonEmptyValueBecomesTheSegment) {
    const struct {
        const char* label;
        std::vector<CustomTargeting> entries;
        const char* stored; // "before" was stored first
    } cases[] = {
        {"last value wins", {{"ta", "A"}, {"seg", "B"}}, "B"},
        {"empty last value stores nothing", {{"ta", "A"}, {"ta", ""}}, "before"},
        {"empty list stores nothing", {}, "before"},
        {"names are not looked at", {{"", "C"}}, "C"},
    };
    for (const auto& c : cases) {
        Defaults::set(DefaultsKeys::targetAudience, "before");
        AdTargeting::storeSegment(c.entries);
        EXPECT_EQ(segment(), c.stored) << c.label;
    }
}

TEST_F(AdTargetingTest, SegmentIsFetchedFromTheAdsHostWithoutCredentials) {
    // A token is stored first so that the missing Authorization header is a property of the
    // request, not of a signed-out state.
    Defaults::set(DefaultsKeys::token, "user-token");
    ASSERT_TRUE(fetchSegment(Response::jsonText(R"([{"name":"ta","value":"A"},{"name":"ta","value":"B"}])")));
    EXPECT_EQ(segment(), "B");
    const auto request = demo().requests().back();
    EXPECT_EQ(request.hostName(), "api.staging.orvo.example")
        << "development builds use the staging ads host";
    EXPECT_EQ(request.queryValue("platform"), "ios");
    EXPECT_EQ(request.queryValue("aid"), deviceIdentifier());
    EXPECT_EQ(request.header("Authorization"), std::nullopt);

    // One entry without a value fails the whole list, so "C" is not stored either.
    EXPECT_FALSE(fetchSegment(Response::jsonText(R"([{"name":"ta","value":"C"},{"name":"ta"}])")));
    EXPECT_FALSE(fetchSegment(Response::text("<html>oops</html>", 500, "text/html")));
    EXPECT_EQ(segment(), "B") << "a failed fetch leaves the segment";
}

TEST_F(AdTargetingTest, StandardMapFollowsTheStoredProfileAndSegment) {
    EXPECT_EQ(AdTargeting::standard(), (Map{{"logged_in", "false"}, {"ta", ""}}));
    storeProfile();
    Defaults::set(DefaultsKeys::targetAudience, "sports");
    EXPECT_EQ(AdTargeting::standard(), (Map{{"logged_in", "true"}, {"ta", "sports"}}));
}

TEST_F(AdTargetingTest, CompetitionNamesAreWrittenForTheAdNetwork) {
    EXPECT_EQ(AdTargeting::competition(42, "Final: Lomba Dance 2"),
              (Map{{"logged_in", "false"},
                   {"ta", ""},
                   {"zap_compt_id", "42"},
                   {"zap_compt_name", "Final%3A_Lomba_Dance_2"}}));
    EXPECT_EQ(AdTargeting::zapName(""), "");
    // Characters are replaced one by one without merging runs: two colons give %3A%3A and two
    // spaces give two underscores.
    EXPECT_EQ(AdTargeting::zapName("a::b  c"), "a%3A%3Ab__c");
}

TEST_F(AdTargetingTest, StreamEntriesBuildThePlayerMapAndMoveTheSegment) {
    Defaults::set(DefaultsKeys::targetAudience, "old");
    const Map map =
        AdTargeting::player({{"ta", "S1"}, {"genre", std::nullopt}, {std::nullopt, "v"}, {"genre", "drama"}});
    // An entry without a name is kept under the empty key, and "genre" ends as "drama" although
    // its first entry has no value.
    EXPECT_EQ(map, (Map{{"ta", "S1"}, {"genre", "drama"}, {"", "v"}}));
    EXPECT_EQ(AdTargeting::standard().at("ta"), "S1") << "later banners outside the player see it too";

    // A "ta" entry without a value removes the stored segment instead of storing an empty string.
    AdTargeting::player({{"ta", std::nullopt}});
    EXPECT_EQ(segment(), std::nullopt);
    EXPECT_EQ(AdTargeting::standard().at("ta"), "");
}

TEST_F(AdTargetingTest, VideoAdTargetingInItsOrder) {
    storeProfile();
    Defaults::set(DefaultsKeys::targetAudience, "teen");
    const auto pairs = AdTargeting::videoAd({"77", "rani putri", "12", "Zap: Dance", "my video", "901"});
    // The result is a list of pairs, so the comparison covers order too, with the segment last.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"logged_in", "true"},
        {"zap_user_id", "77"},
        {"zap_user_name", "rani_putri"},
        {"zap_compt_id", "12"},
        {"zap_compt_name", "Zap%3A_Dance"},
        {"zap_video_name", "my_video"},
        {"zap_video_id", "901"},
        {"ta", "teen"},
    };
    EXPECT_EQ(pairs, expected);
}

} // namespace
} // namespace orvo
