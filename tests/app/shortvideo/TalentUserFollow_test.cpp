// A creator's follower and following lists: the request, what each answer shows, the local
// filter and where a row leads.
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/ErrorView.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Cells/UserTalentSearchNewCollectionViewCell.hpp"
#include "ShortVideoFixtures.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/TextContrast.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;
using testing::shortVideoBody;

constexpr const char* kFollowersPath = "/ugc-vote/api/v1/user/user-followers";
constexpr const char* kFollowingsPath = "/ugc-vote/api/v1/user/user-following";

// Shows the list in a window with a navigation controller, so that cells are laid out and a tapped
// row can push another page. The helpers read the result from the views and not from the
// presenter.
class TalentUserFollowTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        // The token is stored after the base set-up and before a list opens, because the requests
        // are expected to carry it in their Authorization header.
        Defaults::set(DefaultsKeys::token, std::string("session-token"));
    }

    // A second call replaces the navigation and the window held by the fixture. The list returned
    // earlier lives on through the caller's pointer, so a test can hold two lists at once and read
    // both. Passing std::nullopt opens a list without a user.
    std::shared_ptr<TalentUserFollowViewController> open(bool followers,
                                                         std::optional<std::int64_t> userID = 500) {
        auto list = TalentUserFollowRouter::createModule(userID, followers);
        navigation = std::make_shared<platform::UINavigationController>(list);
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        list->loadViewIfNeeded();
        return list;
    }

    // The names of the rows on screen, in order.
    static std::vector<std::string> shownNames(TalentUserFollowViewController& list) {
        // Cells are made during layout, so this has to come before visibleCells(). Only cells on
        // screen are found, which means an expected count of six also needs the six rows to fit.
        list.collectionView->layoutIfNeeded();
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& cell : list.collectionView->visibleCells()) {
            if (auto* row = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get())) {
                rows.emplace_back(list.collectionView->indexPathForCell(row)->item,
                                  row->nameUserLabel->text());
            }
        }
        // visibleCells() promises no order, so the pairs are sorted by item number. For example
        // {1, "Sekar Ayu"} and {0, "Bayu Pratama"} come out as Bayu Pratama, Sekar Ayu. Item
        // numbers do not repeat within the one section, so the name never decides the order.
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& row : rows) {
            names.push_back(row.second);
        }
        return names;
    }

    // Gives std::nullopt when no error can be seen: the surrounding view is hidden, it has no
    // error view, or that view is fully transparent. An error that is visible but has no label
    // gives an empty string, so the two cases stay apart.
    static std::optional<std::string> shownError(const TalentUserFollowViewController& list) {
        if (list.emptyLoadingView->isHidden()) {
            return std::nullopt;
        }
        auto* error = list.emptyLoadingView->errorView.get();
        if (!error || error->alpha() == 0) {
            return std::nullopt;
        }
        return error->descriptionLabel ? error->descriptionLabel->text() : std::string();
    }

    // Edits the field as a person would, one deletion at a time and then the new text, so the page
    // hears of the change through the field's own editing events. The old text has to go first
    // because insertText() adds to what is there. An empty text only deletes.
    void type(TalentUserFollowViewController& list, const std::string& text) {
        auto& field = *list.searchField;
        field.becomeFirstResponder();
        while (!field.text().empty()) {
            field.deleteBackward();
        }
        if (!text.empty()) {
            field.insertText(text);
        }
    }

    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(TalentUserFollowTest, EachKindAsksForItsWholeListOnce) {
    demo().addRoute("GET", kFollowersPath, Response::jsonText(shortVideoBody("creator-followers.json")));
    demo().addRoute("GET", kFollowingsPath, Response::jsonText(shortVideoBody("creator-followings.json")));
    auto followers = open(true);
    // Waiting here before the second list opens fixes the order of the requests, which the checks
    // on requests[0] and requests[1] depend on.
    ASSERT_TRUE(drainAfterRequests(1));
    auto followings = open(false, 501);
    ASSERT_TRUE(drainAfterRequests(2));

    std::vector<demo_service::RecordedRequest> requests;
    // Only the two list paths are kept, so a request for something else, such as a picture, would
    // not disturb the count.
    for (const auto& request : demo().requests()) {
        if (request.path == kFollowersPath || request.path == kFollowingsPath) {
            requests.push_back(request);
        }
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, kFollowersPath);
    EXPECT_EQ(requests[0].queryValue("user_id"), "500");
    EXPECT_EQ(requests[1].path, kFollowingsPath);
    EXPECT_EQ(requests[1].queryValue("user_id"), "501");
    for (const auto& request : requests) {
        // Page 0 and length 0 together ask for the whole list, so there is no later page to wait
        // for.
        EXPECT_EQ(request.queryValue("page"), "0");
        EXPECT_EQ(request.queryValue("length"), "0");
        EXPECT_EQ(request.header("Authorization"), "session-token");
    }
    EXPECT_EQ(followers->titleLabel->text(), "Followers");
    EXPECT_EQ(followings->titleLabel->text(), "Followings");
    EXPECT_EQ(shownNames(*followers).size(), 6u);
    EXPECT_EQ(shownNames(*followings), (std::vector<std::string>{"Bayu Pratama", "Sekar Ayu"}));
    EXPECT_TRUE(platform::AnalyticsService::shared().calls("logEvent").empty())
        << "drawing rows sends no follow event";

    // Without a user id nothing can be asked for, and nothing stays loading.
    auto unknown = open(true, std::nullopt);
    // No request is expected, so there is no count to wait for; draining gives a wrongly sent one
    // time to be recorded.
    drain();
    const auto all = demo().requests();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const auto& request) {
                                // This piece of the path is common to user-followers and
                                // user-following, so one search counts both kinds. The two
                                // requests from before must still be the only ones.
                                return request.path.find("/user/user-follow") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(unknown->emptyLoadingView->isHidden());
}

TEST_F(TalentUserFollowTest, WhatEachAnswerShows) {
    const std::string empty = R"({"data":[],"status":{"code":200,"message_client":"","message_server":""}})";
    struct Case {
        std::string name;
        bool followers;
        Response answer;
        std::size_t rows;
        std::optional<std::string> error;
    };
    // The kinds differ when nothing can be listed: followers show the kNoFollowers text for an
    // empty list and for a refusal, while followings show no error in either case. The service's
    // own words, "Busy" and "Gone", do not reach the page. In the last case data is an object
    // where a list is needed, so decoding fails.
    const std::vector<Case> cases = {
        {"followers", true, Response::jsonText(shortVideoBody("creator-followers.json")), 6, std::nullopt},
        {"no followers", true, Response::jsonText(shortVideoBody("creator-followers-empty.json")), 0,
         TalentUserFollowPresenter::kNoFollowers},
        {"followers refused", true, Response::statusBlock(500, 500, "Busy", ""), 0,
         TalentUserFollowPresenter::kNoFollowers},
        {"no followings", false, Response::jsonText(empty), 0, std::nullopt},
        {"followings refused", false, Response::statusBlock(404, 404, "Gone", ""), 0, std::nullopt},
        {"undecodable", true, Response::jsonText(R"({"data":{}})"), 0, "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the wait for one request would already be met by the previous case, and the
        // rows would be read too early.
        demo().clearRequests();
        // Several cases use the same path, so the route added last has to be the one that answers.
        demo().addRoute("GET", c.followers ? kFollowersPath : kFollowingsPath, c.answer);
        auto list = open(c.followers);
        ASSERT_TRUE(drainAfterRequests(1));
        EXPECT_EQ(shownNames(*list).size(), c.rows);
        EXPECT_EQ(shownError(*list), c.error);
        if (c.error) {
            // Wherever an error is shown, it must also offer the button that loads the list again.
            auto* error = list->emptyLoadingView->errorView.get();
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->tryAgainButton->currentTitle(), "Retry");
        }
    }
}

TEST_F(TalentUserFollowTest, RetryReloadsAndAFailureKeepsShownRows) {
    // The connection is dropped before any rows have arrived, so there is nothing to keep and the
    // error takes the page.
    demo().addRoute("GET", kFollowersPath, Response::jsonText("{}").withFault(Fault::reset));
    auto list = open(true);
    ASSERT_TRUE(drainAfterRequests(1));
    ASSERT_TRUE(shownError(*list).has_value()) << "a failed first request offers Retry";

    demo().addRoute("GET", kFollowersPath, Response::jsonText(shortVideoBody("creator-followers.json")));
    // This goes through the real button, so it also proves that the error view is connected to the
    // reload.
    list->emptyLoadingView->errorView->tryAgainButton->sendActions(platform::touchUpInside);
    ASSERT_TRUE(drainAfterRequests(2));
    EXPECT_EQ(shownNames(*list).size(), 6u);
    EXPECT_EQ(shownError(*list), std::nullopt);

    demo().addRoute("GET", kFollowersPath, Response::jsonText("{}").withFault(Fault::reset));
    // No error is showing now, so there is no button to press and the handler is called directly.
    // The request fails with six rows on the page; they must stay, and the error must not cover
    // them.
    list->didClickTryAgain();
    ASSERT_TRUE(drainAfterRequests(3));
    EXPECT_EQ(shownNames(*list).size(), 6u);
    EXPECT_EQ(shownError(*list), std::nullopt);
}

TEST_F(TalentUserFollowTest, TheFilterMatchesNamesInAnyCase) {
    demo().addRoute("GET", kFollowersPath, Response::jsonText(shortVideoBody("creator-followers.json")));
    auto list = open(true);
    ASSERT_TRUE(drainAfterRequests(1));
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    // The names show where the match is made. "SAR" is found inside Sari, so a match need not
    // start the name, and "a p" spans the space in Raka Putra, so the full name is searched and
    // not its single words. The empty text comes last and expects the six names in the order
    // received.
    const std::vector<Case> cases = {
        {"SAR", {"Nadia Sari"}},
        {"a p", {"Raka Putra"}},
        {"LESTARI", {"Putri Lestari"}},
        {"zz", {}},
        {"", {"Bayu Pratama", "Sekar Ayu", "Raka Putra", "Nadia Sari", "Dimas Arya", "Putri Lestari"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one list, so each text replaces the one before it and the filter must
        // start again from all the rows, not from those left by the last text.
        type(*list, c.text);
        EXPECT_EQ(shownNames(*list), c.names);
    }
    // With the filter cleared, the presenter must still hold what the service sent.
    EXPECT_EQ(list->presenter->state().rows().size(), 6u) << "the received rows stay";
}

// The search field's placeholder can be read on the page's dark grey (3:1 at least).
TEST_F(TalentUserFollowTest, TheSearchPlaceholderCanBeRead) {
    demo().addRoute("GET", kFollowersPath, Response::jsonText(shortVideoBody("creator-followers.json")));
    auto list = open(true);
    ASSERT_TRUE(drainAfterRequests(1));
    const auto& placeholder = list->searchField->attributedPlaceholder();
    // The colour is taken from the first run, so the text must have at least one before front() is
    // called.
    ASSERT_TRUE(placeholder && !placeholder->runs().empty());
    EXPECT_EQ(placeholder->string(), "search");
    const auto colour = placeholder->runs().front().attributes.foregroundColor;
    ASSERT_TRUE(colour);
    const auto background = list->view()->backgroundColor();
    ASSERT_TRUE(background);
    // The ratio is worked out from the colours the page really uses, so a change to either the
    // hint or the background is caught here.
    EXPECT_GE(support::contrast(*colour, *background), 3.0);
}

TEST_F(TalentUserFollowTest, ARowShowsItsStateAndOpensItsCreator) {
    // The two rows differ in three ways. The first has a user id, is followed and has the role
    // "user"; the second has no id, says nothing about following and writes the role as "User".
    demo().addRoute("GET", kFollowersPath,
                    Response::jsonText(R"({"data":[{"user_id":501,"display_name":"Bayu","following":true,)"
                                       R"("role":"user"},{"display_name":"No id","role":"User"}],)"
                                       R"("status":{"code":200,"message_client":"","message_server":""}})"));
    auto list = open(true);
    ASSERT_TRUE(drainAfterRequests(1));
    auto* followed = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(
        list->collectionView->cellForItem(platform::IndexPath::forItem(0, 0)));
    auto* other = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(
        list->collectionView->cellForItem(platform::IndexPath::forItem(1, 0)));
    ASSERT_TRUE(followed && other);
    // The button names the action that a tap would take, so a followed creator shows UNFOLLOW. The
    // second row lacks the following field and is treated as not followed.
    EXPECT_EQ(followed->followBtn->currentTitle(), "UNFOLLOW");
    EXPECT_TRUE(followed->judgesImage->isHidden());
    EXPECT_EQ(other->followBtn->currentTitle(), "FOLLOW +");
    EXPECT_FALSE(other->judgesImage->isHidden()) << "only the exact role \"user\" hides the badge";

    // The row without an id is tapped first, while the list is still on top. After the other tap
    // the profile would be on top and this check could not tell anything.
    list->collectionView->userSelectItem(platform::IndexPath::forItem(1, 0));
    EXPECT_EQ(navigation->topViewController(), list.get()) << "a row without a user id does nothing";
    list->collectionView->userSelectItem(platform::IndexPath::forItem(0, 0));
    // The cast gives null if the tap pushed nothing or pushed another kind of page, so the next
    // check covers both.
    auto* profile = dynamic_cast<OtherUsersTalentViewController*>(navigation->topViewController());
    ASSERT_NE(profile, nullptr);
    // 501 is the id from the tapped row; the list itself was opened for user 500, so a mix-up of
    // the two would show here.
    EXPECT_EQ(profile->presenter->state().opened.userID, 501);
    EXPECT_TRUE(profile->hidesBottomBarWhenPushed());
}

} // namespace
} // namespace orvo
