// Another creator's profile: its records, its requests, what each answer shows, follow and
// unfollow, the tabs and their paging, and where its taps lead.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Upload/UploadBar.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/ErrorView.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::shortVideoBody;

// The same constants register the routes and filter the recorded requests, so the two cannot drift
// apart.
constexpr const char* kProfilePath = "/ugc-vote/api/v1/user/user-profile";
constexpr const char* kVideosPath = "/ugc-vote/api/v1/user/user-videos";
constexpr const char* kCompetitionsPath = "/ugc-vote/api/v1/user/user-competitions";
constexpr const char* kFollowPath = "/ugc-vote/api/v1/user/follow";
constexpr const char* kUnfollowPath = "/ugc-vote/api/v1/user/unfollow";

// Runs the app's own parser; an empty result means that the JSON did not fit the model.
template <class Model> std::optional<Model> decoded(const std::string& json) {
    return ResponseParser::shared().decode<Model>(std::string_view(json));
}

// The shipped creator profile with `change` applied to its data block.
std::string creatorProfile(const std::function<void(boost::json::object&)>& change) {
    auto body = boost::json::parse(shortVideoBody("creator-profile.json")).as_object();
    // The callback gets a reference into body, so its edits are part of what is serialized.
    change(body["data"].as_object());
    return boost::json::serialize(body);
}

// `count` videos as page `page` of `pages`, ten to a page.
std::string videoPage(int count, int page, int pages) {
    auto body = boost::json::parse(shortVideoBody("videos-page.json")).as_object();
    auto& data = body["data"].as_array();
    // A copy, not a reference: clear() on the next line destroys the element it came from.
    const auto first = data.front();
    data.clear();
    for (int i = 0; i < count; ++i) {
        auto video = first.as_object();
        // Gives ids that differ between pages: item 3 of page 2 becomes 3000 + 200 + 3 = 3203.
        // This holds for up to 100 videos a page.
        video["id"] = 3000 + page * 100 + i;
        data.push_back(video);
    }
    auto& pagination = body["meta"].as_object()["pagination"].as_object();
    pagination["current_page"] = page;
    pagination["per_page"] = 10;
    pagination["total_page"] = pages;
    return boost::json::serialize(body);
}

// Fixes which fields a record can do without. A missing optional field is accepted, but a wrong
// type or a missing required field rejects the whole record rather than just that field.
TEST(OtherUsersTalentRecords, DecodeAsTheServiceSendsThem) {
    struct Case {
        std::string name;
        std::string json;
        bool decodes;
    };
    const auto profile = [](const std::function<void(boost::json::object&)>& change) {
        return creatorProfile(change);
    };
    // The nickname and both dates may be absent, display_name must be present and not null, and
    // following must be a real boolean. The meta block may be missing, but one that is present
    // needs its pagination.
    const std::vector<Case> profiles = {
        {"the shipped profile", shortVideoBody("creator-profile.json"), true},
        {"without nickname and dates", profile([](auto& d) {
             d.erase("nickname");
             d.erase("create_at");
             d.erase("update_at");
         }),
         true},
        {"without display_name", profile([](auto& d) { d.erase("display_name"); }), false},
        {"display_name null", profile([](auto& d) { d["display_name"] = nullptr; }), false},
        {"following as text", profile([](auto& d) { d["following"] = "true"; }), false},
        {"meta without pagination", R"({"meta":{}})", false},
        {"no meta, no data", R"({"status":{"code":404,"message_client":"x","message_server":"y"}})", true},
    };
    for (const auto& c : profiles) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded<OtherUsersTalentProfileEntity>(c.json).has_value(), c.decodes);
    }

    // A null list and an empty list stay distinct after decoding: the first leaves data unset, the
    // second gives a list with no entries.
    const auto none = decoded<OtherUsersTalentCompetitionEntity>(R"({"data":null})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->data);
    const auto empty = decoded<OtherUsersTalentCompetitionEntity>(R"({"data":[]})");
    ASSERT_TRUE(empty && empty->data);
    EXPECT_TRUE(empty->data->empty());
    // One incomplete row is enough to reject the whole list.
    EXPECT_FALSE(decoded<OtherUsersTalentCompetitionEntity>(R"({"data":[{"user_id":1,"title":"t"}]})"));

    // Creator lists: every field optional, but a present ads interval must be whole.
    const auto rows = decoded<UserSearchTalentNewEntity>(R"({"data":[{"user_id":5},{"display_name":null}]})");
    ASSERT_TRUE(rows && rows->data);
    EXPECT_EQ(rows->data->size(), 2u);
    EXPECT_FALSE(decoded<UserSearchTalentNewEntity>(
        R"({"meta":{"ads_interval":{"user_search_line":1,"video_search_line":2}}})"));
    // Optional means that the field may be missing, not that it may have another type: user_id as
    // text fails.
    EXPECT_FALSE(decoded<UserSearchTalentNewEntity>(R"({"data":[{"user_id":"5"}]})"));
}

class OtherUsersTalentTest : public support::AppServiceFixture {
protected:
    // Starts a test signed out but with a session token stored, which the requests need for their
    // credential. All five endpoints get a good answer, so a test replaces just the route it
    // studies.
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerInterfaceKit(); // the sign-in prompt, as the app registers it at launch
        Defaults::set(DefaultsKeys::token, std::string("session-token"));
        demo().addRoute("GET", kProfilePath, Response::jsonText(shortVideoBody("creator-profile.json")));
        demo().addRoute("GET", kVideosPath, Response::jsonText(shortVideoBody("videos-page.json")));
        demo().addRoute("GET", kCompetitionsPath,
                        Response::jsonText(shortVideoBody("creator-competitions.json")));
        // An accepted follow comes with status 201, so both 200 and 201 have to count as success.
        demo().addRoute("POST", kFollowPath, Response::jsonText(shortVideoBody("follow-created.json"), 201));
        demo().addRoute("POST", kUnfollowPath, Response::jsonText(shortVideoBody("unfollow-ok.json")));
    }

    // Signing in takes both the login token and a stored profile. Call it before open() when the
    // page should see the user as signed in from the start.
    void signIn() {
        Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        testing::writeSignedInProfile();
    }

    // Loading the view starts the profile request, but nothing is waited for here. A test first
    // drains until the request it needs has been made, often the one for the videos, since that
    // follows an accepted profile.
    std::shared_ptr<OtherUsersTalentViewController> open(std::int64_t userID = 500) {
        auto page = ModuleBuilder::createOtherUsersTalentModule(userID);
        navigation = std::make_shared<platform::UINavigationController>(page);
        page->loadViewIfNeeded();
        return page;
    }

    // Names in the order they were logged, so a test can compare the sequence of events as well as
    // their presence.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }

    static std::string errorText(const OtherUsersTalentViewController& page) {
        auto* error = page.emptyLoadingView->errorView.get();
        auto* label = error ? error->descriptionLabel.get() : nullptr;
        return label ? label->text() : std::string("<none>");
    }

    // The message cell the list shows, when it shows one.
    static std::optional<std::pair<std::string, std::string>>
    listMessage(OtherUsersTalentViewController& page) {
        // Gives the top and bottom texts of the first message cell in view, or nothing when the
        // list shows ordinary rows.
        for (const auto& cell : page.collectionView->visibleCells()) {
            if (auto* message = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get())) {
                return std::pair(message->topLabel->text(), message->botLabel->text());
            }
        }
        return std::nullopt;
    }

    // Keeps the stack alive while a test taps and pushes; the next open() replaces it.
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(OtherUsersTalentTest, RequestsCarryTheirParametersAndCredentials) {
    signIn();
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    // Goes straight to the interactor, past the button and its sign-in check, because this test is
    // about what the request carries.
    page->presenter->interactor->followUser(500);
    ASSERT_TRUE(drainAfterRequests(1, kFollowPath));
    // Removed between the two calls, so the unfollow goes out with no session token while the
    // login token is still stored.
    Defaults::remove(DefaultsKeys::token);
    page->presenter->interactor->unfollowUser(500);
    ASSERT_TRUE(drainAfterRequests(1, kUnfollowPath));

    const auto profile = requestsTo(kProfilePath).at(0);
    EXPECT_EQ(profile.method, "GET");
    EXPECT_EQ(profile.queryValue("user_id"), "500");
    // Both tokens are stored at this point. The profile request carries the session token, while
    // the follow below carries the login token.
    EXPECT_EQ(profile.header("Authorization"), "session-token");
    const auto videos = requestsTo(kVideosPath).at(0);
    EXPECT_EQ(videos.queryValue("user_id"), "500");
    EXPECT_EQ(videos.queryValue("page"), "1");
    EXPECT_EQ(videos.queryValue("length"), "0");
    const auto follow = requestsTo(kFollowPath).at(0);
    EXPECT_EQ(follow.method, "POST");
    // Compares parsed values, so spacing in the body does not matter; user_id is sent as a number
    // under follow_to.
    EXPECT_EQ(boost::json::parse(follow.body), boost::json::parse(R"({"follow_to":500})"));
    EXPECT_EQ(follow.header("Authorization"), "login-new-token");
    // Without a stored token no credential goes, even with "loginNew" stored.
    EXPECT_EQ(requestsTo(kUnfollowPath).at(0).header("Authorization"), std::nullopt);
}

// The name line is "@" followed by the nickname. A missing nickname shows "-", while an empty one
// still shows the bare "@", so absent and empty must not be merged.
TEST_F(OtherUsersTalentTest, TheHeaderShowsTheCreator) {
    struct Case {
        std::string name;
        std::function<void(boost::json::object&)> change;
        std::string username;
        bool judge;
        std::string button;
    };
    const std::vector<Case> cases = {
        {"the shipped creator", [](auto&) {}, "@dita.dance", false, "Follow +"},
        {"no nickname, a judge, followed",
         [](auto& d) {
             d.erase("nickname");
             // The badge has to appear although the word sits inside a longer role and is written
             // in capitals.
             d["role"] = "Head JUDGES panel";
             d["following"] = true;
         },
         "-", true, "Unfollow"},
        {"an empty nickname", [](auto& d) { d["nickname"] = ""; }, "@", false, "Follow +"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below counts videos requests in total, so those of the previous case must go
        // first.
        demo().clearRequests();
        demo().addRoute("GET", kProfilePath, Response::jsonText(creatorProfile(c.change)));
        auto page = open();
        // The videos are asked for only after the profile was accepted, so this wait also covers
        // the header.
        ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
        EXPECT_EQ(page->fullnameLabel->text(), "Dita Lestari");
        EXPECT_EQ(page->usernameLabel->text(), c.username);
        EXPECT_EQ(page->followersLabel->text(), "12345 followers");
        EXPECT_EQ(page->judgesView->isHidden(), !c.judge);
        EXPECT_EQ(page->followBtn->currentTitle(), c.button);
        EXPECT_TRUE(page->emptyLoadingView->isHidden());
        EXPECT_EQ(page->presenter->state().videos.size(), 4u);
    }
}

// No status block counts as a refusal, just like a 404. In each case the page stays without its
// tab until a retry brings a good profile.
TEST_F(OtherUsersTalentTest, AProfileThatIsNotAcceptedShowsTheErrorViewAndRetries) {
    struct Case {
        std::string name;
        Response answer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"404 with a body", Response::statusBlock(404, 404, "User not found", "missing"), "User not found"},
        {"no status block", Response::jsonText("{}"), ""},
        {"undecodable", Response::jsonText(R"({"data":{"id":"x"}})"), "Internal Error"},
        {"a dropped connection", Response::jsonText("{}").withFault(Fault::reset), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        demo().addRoute("GET", kProfilePath, c.answer);
        auto page = open();
        ASSERT_TRUE(drainAfterRequests(1, kProfilePath));
        EXPECT_FALSE(page->emptyLoadingView->isHidden());
        // The text for a dropped connection is left unchecked, and the empty message in its row is
        // just a filler.
        if (c.name != "a dropped connection") {
            EXPECT_EQ(errorText(*page), c.message);
        }
        EXPECT_TRUE(requestsTo(kVideosPath).empty()) << "no tab loads without a profile";

        // The route changes while the same page stays open, so the retry must send a new profile
        // request to get the good answer.
        demo().addRoute("GET", kProfilePath, Response::jsonText(shortVideoBody("creator-profile.json")));
        page->didClickTryAgain();
        // A videos request shows that the retried profile was accepted, since none was made before
        // it.
        ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
        EXPECT_TRUE(page->emptyLoadingView->isHidden());
        EXPECT_EQ(page->fullnameLabel->text(), "Dita Lestari");
    }
}

// The count goes 12345, 12346 and back to 12345. It is adjusted on the page itself, as the single
// profile request shows.
TEST_F(OtherUsersTalentTest, FollowAndUnfollowMoveTheCountByOne) {
    signIn();
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));

    page->followBtn->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(1, kFollowPath));
    EXPECT_EQ(page->followersLabel->text(), "12346 followers");
    EXPECT_EQ(page->followBtn->currentTitle(), "Unfollow");
    EXPECT_TRUE(page->presenter->state().isFollowed);

    // The same button now unfollows, because its action depends on the followed state left by the
    // first answer.
    page->followBtn->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(1, kUnfollowPath));
    EXPECT_EQ(page->followersLabel->text(), "12345 followers");
    EXPECT_EQ(page->followBtn->currentTitle(), "Follow +");
    EXPECT_EQ(loggedEvents(), (std::vector<std::string>{"zap_followed_clicked", "zap_unfollowed_clicked"}));
    EXPECT_TRUE(requestsTo(kProfilePath).size() == 1) << "a follow does not reload the profile";

    // A refusal keeps the count and the look, and leaves its message for the list.
    demo().addRoute("POST", kFollowPath, Response::jsonText(shortVideoBody("follow-not-found.json"), 404));
    page->followBtn->sendActions(platform::touchUpInside);
    // The total for this path includes the accepted follow above, so the refused one is number 2
    // and the unreadable one below number 3.
    ASSERT_TRUE(drainAfterRequests(2, kFollowPath));
    EXPECT_EQ(page->followersLabel->text(), "12345 followers");
    EXPECT_EQ(page->followBtn->currentTitle(), "Follow +");
    EXPECT_EQ(page->presenter->state().errorMessage, "User not found");
    EXPECT_FALSE(page->activityIndicatorView->isAnimating());

    // An answer that does not decode ends the loading with "Internal Error".
    demo().addRoute("POST", kFollowPath, Response::jsonText("[]"));
    page->followBtn->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(3, kFollowPath));
    EXPECT_EQ(page->presenter->state().errorMessage, "Internal Error");
    EXPECT_FALSE(page->activityIndicatorView->isAnimating());
}

// SetUp stores a session token, yet the page still treats the user as signed out: that token alone
// is not a sign-in.
TEST_F(OtherUsersTalentTest, SignedOutTheFollowButtonOnlyPrompts) {
    auto page = open();
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    page->followBtn->sendActions(platform::touchUpInside);
    // A plain drain, because there is no request to wait for; a follow sent by mistake gets the
    // chance to show up before the checks.
    drain();
    // The prompt is added as a child of the page. Counting instead of just finding it also catches
    // a second prompt from one tap.
    const auto prompts =
        std::count_if(page->children().begin(), page->children().end(), [](const auto& child) {
            auto* dialog = dynamic_cast<CustomDialogViewController*>(child.get());
            return dialog && dialog->popUpMessage == "\nto access this feature.";
        });
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(requestsTo(kFollowPath).empty());
    // The click is not logged either, so the sign-in check must come before the analytics call.
    EXPECT_TRUE(loggedEvents().empty());
}

TEST_F(OtherUsersTalentTest, TabsLoadFromTheirFirstPageAndShowTheirMessages) {
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    // Buttons are numbered from 0, so this is the second tab, the competitions.
    page->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(1, kCompetitionsPath));
    const auto competitions = requestsTo(kCompetitionsPath).at(0);
    EXPECT_EQ(competitions.queryValue("page"), "1");
    EXPECT_EQ(competitions.queryValue("length"), "0");
    EXPECT_EQ(page->presenter->state().selectedTab, OtherUsersTalentState::Tab::competitions);
    // The grid has one section for each kind: videos in section 0 and competitions in section 1.
    EXPECT_EQ(page->collectionView->numberOfSections(), 2);
    EXPECT_EQ(page->collectionView->numberOfItems(1), 2);

    struct Case {
        std::string name;
        // Numbered from 1 as in the presenter, so the button index further down is tab - 1.
        int tab;
        Response answer;
        std::pair<std::string, std::string> message;
    };
    const std::vector<Case> cases = {
        {"no competitions",
         2,
         Response::jsonText(R"({"data":[],"status":{"code":200,"message_client":"",)"
                            R"("message_server":""}})"),
         {"No Competitions", ""}},
        {"a 500 page",
         1,
         Response::statusBlock(500, 500, "Server busy", ""),
         {"Ooops, something went wrong", "Server busy"}},
        {"no videos",
         1,
         Response::jsonText(R"({"status":{"code":200,"message_client":"","message_server":""}})"),
         {"No Videos", ""}},
        {"undecodable videos",
         1,
         Response::jsonText(R"({"data":5})"),
         {"Ooops, something went wrong", "Internal Error"}},
    };
    // One page serves all the cases, so a message must also replace the one before it. Tapping the
    // tab that is already shown loads it again, which the repeated cases for tab 1 depend on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.tab == 1 ? kVideosPath : kCompetitionsPath;
        demo().addRoute("GET", path, c.answer);
        // Earlier cases have used the same path, so the wait asks for one more than the current
        // number.
        const auto before = requestsTo(path).size();
        page->tabBar->itemButton(static_cast<std::size_t>(c.tab - 1))->sendActions(platform::touchUpInside);
        ASSERT_TRUE(drainAfterRequests(before + 1, path));
        EXPECT_FALSE(page->collectionView->isHidden());
        EXPECT_FALSE(page->activityIndicatorView->isAnimating());
        // An empty list names its kind and leaves the second line blank. A failure shows a fixed
        // first line, with the service's own message or "Internal Error" below it.
        EXPECT_EQ(listMessage(*page), c.message);
    }
}

TEST_F(OtherUsersTalentTest, TheNextPageIsAskedAtTheSecondToLastVideoOnce) {
    // Ten videos as page 1 of 2, so there is exactly one more page to fetch.
    demo().addRoute("GET", kVideosPath, Response::jsonText(videoPage(10, 1, 2)));
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    ASSERT_EQ(page->presenter->state().videos.size(), 10u);
    auto& list = *page->collectionView;
    // Scrolls an item into view and lays the grid out at once, as it is the appearance of cells
    // that can trigger the next page.
    const auto showRow = [&](int item) {
        list.scrollToItem(platform::IndexPath::forItem(item, 0), platform::scrollPositionBottom, false);
        list.layoutIfNeeded();
    };
    // Half a second after a first page the grid asks for nothing, even at its end.
    EXPECT_TRUE(page->presenter->state().isRequestLoadMore);
    showRow(9);
    // Goes back to the top so that the last rows are out of view when the hold ends and must
    // appear again to count.
    showRow(0);
    // Longer than the half-second hold, so the flag checked next must have been cleared.
    loop().advance(0.6);
    EXPECT_FALSE(page->presenter->state().isRequestLoadMore);
    showRow(5);
    drain();
    EXPECT_EQ(requestsTo(kVideosPath).size(), 1u) << "rows 6 and 7 are not near the end";

    // Set before the scroll below, since row 8 sends the request right away.
    demo().addRoute("GET", kVideosPath, Response::jsonText(videoPage(10, 2, 2)));
    // Row 8 is the second to last of ten (10 - 2) and asks for page 2. Row 9 comes while that
    // request is running and must not ask again.
    showRow(8);
    showRow(9);
    ASSERT_TRUE(drainAfterRequests(2, kVideosPath));
    const auto next = requestsTo(kVideosPath);
    ASSERT_EQ(next.size(), 2u) << "never while a page is on its way";
    EXPECT_EQ(next[1].queryValue("page"), "2");
    EXPECT_EQ(next[1].queryValue("length"), "10");
    EXPECT_EQ(page->presenter->state().videos.size(), 20u);
    // A following page starts no hold, unlike a first page.
    EXPECT_FALSE(page->presenter->state().isRequestLoadMore);
    showRow(19);
    drain();
    EXPECT_EQ(requestsTo(kVideosPath).size(), 2u) << "the last page asks for no more";

    // A refresh reloads the profile and the shown tab from its first page.
    page->refreshControl()->simulatePull();
    // The third request in total for the videos. It must be back at page 1 with length 0, the same
    // as on opening.
    ASSERT_TRUE(drainAfterRequests(3, kVideosPath));
    EXPECT_EQ(requestsTo(kProfilePath).size(), 2u);
    EXPECT_EQ(requestsTo(kVideosPath).at(2).queryValue("page"), "1");
    EXPECT_EQ(requestsTo(kVideosPath).at(2).queryValue("length"), "0");
}

TEST_F(OtherUsersTalentTest, TapsOpenTheFeedTheDetailAndTheFollowers) {
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    page->collectionView->userSelectItem(platform::IndexPath::forItem(2, 0));
    auto* feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
    ASSERT_NE(feed, nullptr);
    // The feed receives the creator's id, 500, and the type "user", not the id of the tapped
    // video. The index picks the video within that creator's list.
    EXPECT_EQ(feed->state().videoID, 500);
    EXPECT_EQ(feed->state().videoIndex, 2);
    EXPECT_EQ(feed->state().videoType, "user");
    EXPECT_TRUE(feed->hidesBottomBarWhenPushed());
    EXPECT_EQ(loggedEvents(), std::vector<std::string>{"zap_content_clicked"});
    // Returns to the profile, as the following taps must act on it and the next
    // topViewController() must be the newly pushed page.
    navigation->popToRootViewController(false);

    page->tabBar->itemButton(1)->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(1, kCompetitionsPath));
    // Item 1 of section 1, since competitions have their own section.
    page->collectionView->userSelectItem(platform::IndexPath::forItem(1, 1));
    auto* detail = dynamic_cast<TalentComDetailViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    navigation->popToRootViewController(false);

    page->followersBtn->sendActions(platform::touchUpInside);
    auto* followers = dynamic_cast<TalentUserFollowViewController*>(navigation->topViewController());
    ASSERT_NE(followers, nullptr);
    EXPECT_EQ(followers->presenter->state().opened.isFollowers, std::optional<bool>(true));
    // The followers list keeps the bottom bar, while the feed and the competition detail hide it.
    EXPECT_FALSE(followers->hidesBottomBarWhenPushed());
}

TEST_F(OtherUsersTalentTest, TheUploadBarMovesTheContentAndWatchOpensThePublishedVideo) {
    auto page = open();
    ASSERT_TRUE(drainAfterRequests(1, kVideosPath));
    // Measured before the bar appears, so the checks below do not depend on the layout's actual
    // numbers.
    const double cardTop = page->viewUser->frame().origin.y;
    UploadBar bar;
    bar.expanded = true;
    bar.state = UploadBarState::published;
    bar.text = "Your video is published now. WATCH";
    bar.action = UploadBarAction::watch;
    page->showUploadBar(bar);
    EXPECT_FALSE(page->progressUploadView->isHidden());
    EXPECT_EQ(page->progressUploadView->frame().size.height, 35);
    // The expanded bar is 35 high and moves the content down by exactly that much.
    EXPECT_EQ(page->viewUser->frame().origin.y, cardTop + 35);
    EXPECT_FALSE(page->uploadActionButton->isHidden());

    page->openUploadedVideo(4242);
    auto* feed = dynamic_cast<VideoTalentViewController*>(navigation->topViewController());
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->state().videoID, 4242) << "the video itself, not a competition's feed";
    // The type tells the feed how to read the id: with "pushNotif" it is the video's own id, where
    // "user" goes with the creator's.
    EXPECT_EQ(feed->state().videoType, "pushNotif");
    navigation->popToRootViewController(false);

    // Collapsing must undo the shift completely; a leftover offset would add up with each upload.
    // The action is cleared too, which hides the button.
    bar.expanded = false;
    bar.action = UploadBarAction::none;
    page->showUploadBar(bar);
    EXPECT_EQ(page->viewUser->frame().origin.y, cardTop);
    EXPECT_TRUE(page->uploadActionButton->isHidden());
}

} // namespace
} // namespace orvo
