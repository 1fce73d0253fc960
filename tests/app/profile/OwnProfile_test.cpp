// The own short-video profile against the demo service: what it asks for and with which pages and
// token, the header, the overlay on a failed profile, the three lists and their paging, the task
// sections with their acknowledgement, the picture upload, sharing and the screens it opens.
#include "app/account/AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/ErrorView.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewListSource.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/UsersTalentNewVideoCollectionViewCell.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "demo_service/Response.hpp"
#include "platform/device/ImageRepresentation.hpp"
#include "platform/uikit/MessageView.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include "../shortvideo/ShortVideoFixtures.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::RecordedRequest;
using demo_service::Response;
using OwnScreen = UsersTalentNewViewController;

// The profile, its lists and the acknowledgement share this prefix. The picture upload has a path
// outside it, so ownRequests() has to test for both.
constexpr const char* kOwnBase = "/ugc-vote/api/v1/user/";
constexpr const char* kOwnPhoto = "/api/v1/user/photo";
const std::string kOwnOk = R"({"code":200,"message_client":"Success","message_server":"OK"})";

// A task list of `count` groups, all unchecked, on page `page` of `pages`.
std::string ownTaskPage(int count, int page, int pages) {
    // Ids start from 0 on every page, so pages one and two carry the same groups; the paging test
    // counts entries and therefore needs the list to keep repeats. The per_page value equals
    // `count`, and the next page's request takes its length from it.
    std::string data;
    for (int i = 0; i < count; ++i) {
        // The comma goes before every entry but the first, so a count of 0 still gives a valid
        // empty array.
        data += (i ? "," : "") + std::string(R"({"competition_id":)") + std::to_string(i) +
                R"(,"tasks":["Upload a video","Ask three friends to vote"],"title":"Task )" +
                std::to_string(i) + R"(","checked":false})";
    }
    return R"({"data":[)" + data + R"(],"meta":{"pagination":{"current_page":)" + std::to_string(page) +
           R"(,"per_page":)" + std::to_string(count) + R"(,"total":30,"total_page":)" +
           std::to_string(pages) + R"(}},"status":)" + kOwnOk + "}";
}

// Signs in before the screen exists and keeps the pushed screen for the helpers. Waiting and
// counting go through ownRequests(), so pictures and other traffic do not disturb the numbers the
// tests expect.
class OwnProfileTest : public AccountFixture {
protected:
    // The token and the profile have to be stored before open(), since the first request goes out
    // on appearance. The picture address is the one the upload test expects to find unchanged
    // after a refusal.
    void SetUp() override {
        AccountFixture::SetUp();
        Defaults::set(DefaultsKeys::token, std::string("user-token"));
        ProfileModel profile;
        profile.data = DataProfileModel{};
        profile.data->id = 77;
        profile.data->photoUrl = "https://static.orvo.example/images/avatars/avatar-1.png";
        ProfileStore::write(profile);
    }
    // Tests that loop over cases call TearDown() and SetUp() themselves, so both have to work
    // repeatedly within one test. The screen is released before the base fixture is taken down.
    void TearDown() override {
        screen.reset();
        AccountFixture::TearDown();
    }

    // Opens the profile pushed in a navigation stack; its first appearance asks for the profile and
    // then for the first page of the videos.
    void open(std::size_t requests = 2) {
        // The count is the total of own requests since set-up. A test with a failing profile
        // passes 1, because no request for videos follows it.
        screen = ModuleBuilder::createUsersTalentNewModule();
        showPushed(screen);
        drainAfterOwnRequests(requests);
    }
    // Keeps the recorded order, which the comparisons of whole lists and the uses of back() depend
    // on.
    std::vector<RecordedRequest> ownRequests() {
        std::vector<RecordedRequest> own;
        for (auto& request : demo().requests()) {
            if (request.path.rfind(kOwnBase, 0) == 0 || request.path == kOwnPhoto) {
                own.push_back(request);
            }
        }
        return own;
    }
    // Shortens a request to its method, last path segment and query, for example "GET
    // my-videos?length=100&page=1". A request without a query gets no question mark.
    std::vector<std::string> ownPaths() {
        std::vector<std::string> paths;
        for (const auto& request : ownRequests()) {
            paths.push_back(request.method + " " + request.path.substr(request.path.rfind('/') + 1) +
                            (request.query.empty() ? "" : "?" + request.query));
        }
        return paths;
    }
    // Compares the path without its query, so different pages of one list are counted together.
    // The picture upload lies outside the prefix and cannot be counted here.
    int sentOwn(const std::string& path) {
        int sent = 0;
        for (const auto& request : ownRequests()) {
            sent += request.path == std::string(kOwnBase) + path ? 1 : 0;
        }
        return sent;
    }
    // support::drainAfter() the own profile's requests number `count`.
    bool drainAfterOwnRequests(std::size_t count) {
        // Accepts more than `count` requests, so exact numbers have to be checked afterwards by
        // the test.
        return support::drainAfter([&] { return ownRequests().size() >= count; });
    }
    // `requests` is a running total and not what the tab adds: open() accounts for two, so the
    // first tab tapped waits for 3 and the next for 4.
    void selectTab(std::size_t index, std::size_t requests) {
        screen->tabBar->itemButton(index)->sendActions(platform::touchUpInside);
        drainAfterOwnRequests(requests);
    }
    // The texts of the list's first cell when it is the empty or error cell, else empty.
    std::vector<std::string> firstCellTexts() {
        auto& cv = *screen->collectionView;
        auto cell = screen->lists().cellForItem(cv, {0, 0});
        // A null cell or one of another type fails the cast and gives an empty vector, which the
        // cases read as an ordinary list of entries.
        if (auto* empty = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get())) {
            return {empty->topLabel->text(), empty->botLabel->text()};
        }
        return {};
    }
    // The badge counts as shown when the tab bar has one among its direct subviews, so clearing it
    // means taking the view out.
    bool tasksBadgeShown() {
        for (const auto& view : screen->tabBar->subviews()) {
            if (dynamic_cast<ImageTabBadge*>(view.get())) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<OwnScreen> screen;
};

TEST_F(OwnProfileTest, RequestsCarryTheirPagesAndTheStoredTokenAsItIs) {
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "with a token" : "without a token");
        TearDown();
        SetUp();
        // SetUp() has just written the token, so it has to be removed after that call and before
        // open() sends the first request.
        if (!signedIn) {
            Defaults::remove(DefaultsKeys::token);
        }
        open();
        selectTab(1, 3);
        selectTab(2, 4);
        screen->presenter->sectionTapped(0);
        drainAfterOwnRequests(5);
        // The order is fixed because the test awaits each step before taking the next. First pages
        // of competitions and tasks ask for length 0, whereas videos ask for 100.
        EXPECT_EQ(ownPaths(), (std::vector<std::string>{
                                  "GET my-profile",
                                  "GET my-videos?length=100&page=1",
                                  "GET my-competitions?length=0&page=1",
                                  "GET my-task?length=0&page=1",
                                  "POST my-task-checker",
                              }));
        for (const auto& request : ownRequests()) {
            // The stored token is sent bare, with no scheme word in front. Without a token the
            // header is missing altogether, not empty.
            EXPECT_EQ(request.header("Authorization"),
                      signedIn ? std::optional<std::string>("user-token") : std::nullopt)
                << request.path;
        }
        // The last request is the acknowledgement. It has no body and so names no task, which fits
        // its effect on the whole list in the paging test.
        EXPECT_TRUE(ownRequests().back().body.empty());
    }
}

TEST_F(OwnProfileTest, TheHeaderAndTabsFollowTheProfile) {
    // A judge gets two tabs, without Tasks and with "Video Comments" in the place of "Videos", so
    // a tab index does not mean the same for both kinds of profile.
    const struct {
        const char* fixture;
        const char* name;
        const char* user;
        const char* followers;
        bool judge;
        std::vector<std::string> tabs;
    } cases[] = {
        {"my-profile.json",
         "Demo Viewer",
         "@demo",
         "4 followers",
         false,
         {"Videos", "Competitions", "Tasks"}},
        {"my-profile-judge.json", "Juri Satu", "-", "12 followers", true, {"Video Comments", "Competitions"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        TearDown();
        SetUp();
        // The route has to be in place before open(), which asks for the profile at once.
        demo().addRoute("GET", "/ugc-vote/api/v1/user/my-profile",
                        Response::jsonText(shortVideoBody(c.fixture)));
        open();
        EXPECT_EQ(screen->fullnameLabel->text(), c.name);
        EXPECT_EQ(screen->usernameLabel->text(), c.user);
        EXPECT_EQ(screen->followersLabel->text(), c.followers);
        EXPECT_EQ(screen->judgesView->isHidden(), !c.judge);
        std::vector<std::string> titles;
        for (const auto& item : screen->tabBar->items()) {
            titles.push_back(item.title.value_or(""));
        }
        EXPECT_EQ(titles, c.tabs);
        EXPECT_TRUE(screen->emptyLoadingView->isHidden());
    }
    // A judge's profile arriving while the Tasks tab was chosen selects the first tab.
    ASSERT_TRUE(screen->presenter->tabSelected(3));
    // The screen is still the judge's from the last case, so its own profile data can be reused.
    // Handing the answer straight to the presenter needs no request.
    OtherUsersTalentProfileEntity judge;
    judge.status = StatusModel{200, "", ""};
    judge.data = screen->presenter->state().profileData;
    screen->presenter->profileAnswered(judge);
    // The presenter's state and the bar hold the selection separately, so both are checked for
    // having moved.
    EXPECT_EQ(screen->presenter->state().selectedTab, 0);
    EXPECT_EQ(screen->tabBar->selectedIndex(), std::optional<std::size_t>(0));
}

TEST_F(OwnProfileTest, AFailedProfileCoversTheScreenWithRetry) {
    // A profile fails when it is refused, cannot be decoded, lacks a status or is cut off. The
    // message is fixed for the first two: the service's own text, and "Internal Error" for data
    // that is a number.
    const struct {
        const char* label;
        Response answer;
        std::string message; // empty: any description of the failure
    } cases[] = {
        {"refused with a body", Response::statusBlock(500, 500, "Server busy", ""), "Server busy"},
        {"not decodable", Response::jsonText(R"({"data":3})"), "Internal Error"},
        {"without status", Response::jsonText("{}"), ""},
        {"connection reset", Response::jsonText("{}").withFault(Fault::reset), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        demo().addRoute("GET", "/ugc-vote/api/v1/user/my-profile", c.answer);
        open(1);
        // The panel's alpha takes time to reach 1. A missing panel ends the wait at once and is
        // then reported by the assertion below instead of running into the time limit.
        loop().runUntil(
            [&] {
                return !screen->emptyLoadingView->errorView.get() ||
                       screen->emptyLoadingView->errorView.get()->alpha() == 1;
            },
            support::kWaitTimeoutSeconds);
        ASSERT_FALSE(screen->emptyLoadingView->isHidden());
        auto* panel = screen->emptyLoadingView->errorView.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->alpha(), 1);
        if (!c.message.empty()) {
            EXPECT_EQ(panel->descriptionLabel.get()->text(), c.message);
        }
        EXPECT_EQ(panel->tryAgainButton.get()->title(platform::UIControlState::normal),
                  std::optional<std::string>("Retry"));
        EXPECT_EQ(sentOwn("my-videos"), 0) << "no list is asked for without a profile";
        // "Retry" asks again; a good answer takes the overlay away.
        demo().addRoute("GET", "/ugc-vote/api/v1/user/my-profile",
                        Response::jsonText(shortVideoBody("my-profile.json")));
        screen->didClickTryAgain();
        // Videos are requested after a good profile, so their request shows that the retry was
        // handled; drain() then lets the remaining work settle.
        loop().runUntil([&] { return sentOwn("my-videos") == 1; }, support::kWaitTimeoutSeconds);
        drain();
        EXPECT_TRUE(screen->emptyLoadingView->isHidden());
        EXPECT_EQ(screen->fullnameLabel->text(), "Demo Viewer");
        // The retry has to clear the stored message too, not merely hide the overlay.
        EXPECT_FALSE(screen->presenter->state().errorMessage.has_value());
    }
}

TEST_F(OwnProfileTest, FirstPagesShowTheirCellsOrTheirFailure) {
    // A competition row whose rank is text. One wrong field fails the whole page, so the tab shows
    // the error cell and no rows.
    const std::string oneRow =
        R"({"data":[{"competition":{"competition_id":7,"title":"Dance Off"},"contestant":{"user_id":77},)"
        R"("rank":"1","vote":3,"status":"joined"}],"status":)" +
        kOwnOk + "}";
    // Without an answer of its own a case uses the service's default data, which gives four videos
    // and three competitions. An empty or failed list still has one item, because its message is
    // itself a cell.
    const struct {
        const char* label;
        std::size_t tab;
        const char* path;
        std::optional<Response> answer;
        std::vector<std::string> firstCell; // empty: a list of entries
        int items;
    } cases[] = {
        {"videos", 0, "my-videos", std::nullopt, {}, 4},
        {"no videos",
         0,
         "my-videos",
         Response::jsonText(R"({"data":[],"status":)" + kOwnOk + "}"),
         {"No Videos", ""},
         1},
        {"videos refused",
         0,
         "my-videos",
         Response::statusBlock(500, 500, "Server busy", ""),
         {"Ooops, something went wrong", "Server busy"},
         1},
        {"videos not decodable",
         0,
         "my-videos",
         Response::jsonText(R"({"data":[{"id":"x"}]})"),
         {"Ooops, something went wrong", "Internal Error"},
         1},
        {"competitions", 1, "my-competitions", std::nullopt, {}, 3},
        {"rank as text",
         1,
         "my-competitions",
         Response::jsonText(oneRow),
         {"Ooops, something went wrong", "Internal Error"},
         1},
        {"no tasks",
         2,
         "my-task",
         Response::jsonText(R"({"data":[],"status":)" + kOwnOk + "}"),
         {"No Tasks", ""},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        if (c.answer) {
            // Set before open(), since the first page of videos is requested without a tap.
            demo().addRoute("GET", std::string(kOwnBase) + c.path, *c.answer);
        }
        open();
        // Tab 0 is chosen from the start and its page came with open(). Another tab adds the third
        // own request.
        if (c.tab > 0) {
            selectTab(c.tab, 3);
        }
        auto& cv = *screen->collectionView;
        // Competitions are counted in section 1, the other lists in section 0.
        const int section = c.tab == 1 ? 1 : 0;
        // Holds for failures as well as for good pages: the list is visible and the spinner has
        // stopped, so the message cell can be seen.
        EXPECT_FALSE(cv.isHidden());
        EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
        EXPECT_EQ(firstCellTexts(),
                  c.tab == 1 && c.firstCell.empty() ? std::vector<std::string>{} : c.firstCell);
        EXPECT_EQ(screen->lists().numberOfItems(cv, section), c.items);
    }
    // The grid of videos: two columns of 165 by about 307 on a 375-point screen.
    TearDown();
    SetUp();
    open();
    auto& cv = *screen->collectionView;
    const auto size = screen->lists().sizeForItem(cv, {0, 0});
    ASSERT_TRUE(size);
    // 45 points come off the screen width before it is halved, and the height keeps a shape of 161
    // to 300: 330 / 2 = 165, and 165 / 161 * 300 is about 307.45.
    EXPECT_DOUBLE_EQ(size->width, (platform::UIScreen::main().bounds().size.width - 45) / 2);
    EXPECT_DOUBLE_EQ(size->height, size->width / 161 * 300);
    auto cell = std::dynamic_pointer_cast<UsersTalentNewVideoCollectionViewCell>(
        screen->lists().cellForItem(cv, {0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->UserNameLabel->text(), "Demo Viewer");
    // The number of views is printed as plain digits, without grouping or shortening.
    EXPECT_EQ(cell->totalViewLabel->text(), "1520");
}

TEST_F(OwnProfileTest, TaskPagingAndTheAcknowledgement) {
    // A short first page of several asks for the next one at once; a long one waits for its end.
    const struct {
        int count;
        bool secondAtOnce;
    } pages[] = {{4, true}, {12, false}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.count);
        TearDown();
        SetUp();
        // A function and not a fixed answer, because the reply depends on the page asked for; a
        // missing page counts as 1. `p` refers into `pages`, which outlives the loop, so the route
        // stays valid for the steps after it.
        demo().addRoute("GET", std::string(kOwnBase) + "my-task", [&p](const RecordedRequest& request) {
            const auto page = request.queryItems.find("page");
            const int number = page == request.queryItems.end() ? 1 : std::stoi(page->second);
            return Response::jsonText(ownTaskPage(p.count, number, 3));
        });
        open();
        // The profile, the videos and the first task page make three requests; a short page brings
        // the fourth by itself.
        selectTab(2, p.secondAtOnce ? 4 : 3);
        // The second page takes its length from the first answer's per_page, so 12 groups give
        // "length=12&page=2" although the first request had length 0.
        const auto pageTwo = "GET my-task?length=" + std::to_string(p.count) + "&page=2";
        const auto paths = ownPaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), pageTwo), p.secondAtOnce ? 1 : 0);
        if (!p.secondAtOnce) {
            // The half-second hold after a first page, on the virtual clock.
            EXPECT_TRUE(screen->presenter->state().isRequestLoadMore);
            // Has to come before the header is asked for, because the hold would otherwise still
            // be on and page two would not be requested.
            loop().advance(0.5);
            EXPECT_FALSE(screen->presenter->state().isRequestLoadMore);
            auto& cv = *screen->collectionView;
            // Building the header of the last section, index 11 for 12 groups, is what asks for
            // the next page; no scrolling is needed.
            screen->lists().viewForSupplementaryElement(
                cv, platform::UICollectionViewFlowLayout::elementKindSectionHeader, {p.count - 1, 0});
            drainAfterOwnRequests(4);
            const auto later = ownPaths();
            // Exactly one request: reaching the end once must not ask for the same page twice.
            EXPECT_EQ(std::count(later.begin(), later.end(), pageTwo), 1);
        }
        // The request being recorded does not mean its groups have been added, so this waits for
        // two pages' worth, 8 or 24. It asks for at least that many, since a short list may go on
        // to the third page.
        loop().runUntil(
            [&] {
                return screen->presenter->state().listTask.size() >= static_cast<std::size_t>(2 * p.count);
            },
            support::kWaitTimeoutSeconds);
        EXPECT_GE(screen->presenter->state().listTask.size(), static_cast<std::size_t>(2 * p.count));
    }
    // Unchecked tasks carry the badge until an acknowledgement with code 200.
    EXPECT_TRUE(tasksBadgeShown());
    auto& cv = *screen->collectionView;
    // Works on the 12-group screen left by the last case. Opening a section reveals its two lines,
    // and several can be open together, while the untouched section 1 keeps showing none.
    screen->presenter->sectionTapped(2);
    screen->presenter->sectionTapped(0);
    EXPECT_EQ(screen->lists().numberOfItems(cv, 2), 2);
    EXPECT_EQ(screen->lists().numberOfItems(cv, 0), 2);
    EXPECT_EQ(screen->lists().numberOfItems(cv, 1), 0);
    // Both taps send an acknowledgement of their own, so two are awaited along with the removal of
    // the badge.
    loop().runUntil([&] { return sentOwn("my-task-checker") == 2 && !tasksBadgeShown(); },
                    support::kWaitTimeoutSeconds);
    EXPECT_FALSE(tasksBadgeShown());
    EXPECT_FALSE(screen->presenter->state().isHaveNew);
    // The acknowledgement names no task, so accepting it marks the whole loaded list as checked
    // and not just the two sections that were opened.
    for (const auto& task : screen->presenter->state().listTask) {
        EXPECT_TRUE(task.checked);
    }
    // A second tap closes the section and still sends an acknowledgement, the third, although
    // nothing is unchecked any more.
    screen->presenter->sectionTapped(0);
    EXPECT_EQ(screen->lists().numberOfItems(cv, 0), 0);
    loop().runUntil([&] { return sentOwn("my-task-checker") == 3; }, support::kWaitTimeoutSeconds);
    // Gives a surplus request the chance to appear before the exact count is checked.
    drain();
    EXPECT_EQ(sentOwn("my-task-checker"), 3);
}

TEST_F(OwnProfileTest, ThePictureUploadAndItsAnswers) {
    // The same address that SetUp() stores, so finding it afterwards shows that the stored profile
    // was left alone.
    const std::string stored = "https://static.orvo.example/images/avatars/avatar-1.png";
    // This endpoint reports success with code 0, and a 200 is treated as a refusal, the reverse of
    // the lists. The new address is image_path followed by the photo name. Without a photo the
    // upload is still accepted and the old address stays; without meta the answer does not decode.
    const struct {
        const char* label;
        Response answer;
        std::optional<std::string> alert; // absent: accepted
        std::string storedAfter;
    } cases[] = {
        {"accepted",
         Response::jsonText(
             R"({"data":{"photo":"new.jpg"},"meta":{"image_path":"https://images.orvo.example/"},"status":{"code":0,"message_client":"","message_server":""}})"),
         std::nullopt, "https://images.orvo.example/new.jpg"},
        {"accepted without photo",
         Response::jsonText(
             R"({"meta":{"image_path":"https://images.orvo.example/"},"status":{"code":0,"message_client":"","message_server":""}})"),
         std::nullopt, stored},
        {"code 200 is refused",
         Response::jsonText(
             R"({"meta":{"image_path":""},"status":{"code":200,"message_client":"Not this time","message_server":""}})"),
         "Not this time", stored},
        {"not decodable",
         Response::jsonText(R"({"status":{"code":0,"message_client":"","message_server":""}})"),
         "Internal Error", stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        open();
        // Can be added after open(), because the upload is not requested until a picture has been
        // picked.
        demo().addRoute("POST", kOwnPhoto, c.answer);
        // 4 by 3 pixels at four bytes each make the 48 bytes given.
        screen->photoPicked(
            platform::makeImage(platform::Bitmap{4, 3, std::vector<std::uint8_t>(48, 200)}, "picked"));
        drainAfterOwnRequests(3);
        const auto upload = ownRequests().back();
        ASSERT_EQ(upload.path, kOwnPhoto);
        // Stops the test here if the number of parts is wrong, since the lines below index the
        // first one.
        ASSERT_EQ(upload.formParts.size(), 1u);
        EXPECT_EQ(upload.formParts[0].name, "photo");
        EXPECT_EQ(upload.formParts[0].fileName, "photo-profile.jpg");
        EXPECT_EQ(upload.formParts[0].contentType, "*.*");
        auto* alert = dynamic_cast<platform::UIAlertController*>(shownModal());
        // No alert becomes an absent message, which equals the expectation of the accepted cases;
        // one comparison covers both outcomes.
        EXPECT_EQ(alert ? alert->message() : std::nullopt, c.alert);
        bool snackbar = false;
        for (const auto& child : screen->view()->subviews()) {
            auto* message = dynamic_cast<platform::MessageView*>(child.get());
            // Needs both the identifier and the text to match, and stays true once found, whatever
            // views follow.
            snackbar = snackbar || (message && message->accessibilityIdentifier() == kSnackbarIdentifier &&
                                    message->messageLabel()->text() == "Your profile has been updated");
        }
        // The snackbar and the alert exclude each other: an accepted upload shows the first, a
        // failed one the second.
        EXPECT_EQ(snackbar, !c.alert);
        EXPECT_EQ(ProfileStore::read()->data->photoUrl, c.storedAfter);
    }
}

TEST_F(OwnProfileTest, ShareAndTheScreensTheHeaderOpens) {
    // The view is loaded but not shown, so no appearance has asked for the profile yet.
    screen = ModuleBuilder::createUsersTalentNewModule();
    screen->loadViewIfNeeded();
    screen->shareBtnDidPressed();
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "nothing to share before the profile";
    // Replaces the unshown screen and starts the request count again from zero, as open() expects.
    TearDown();
    SetUp();
    open();
    screen->followersBtn->sendActions(platform::touchUpInside);
    // Lets the push finish on the loop's clock before the top controller is read.
    loop().advance(1);
    auto* followers = dynamic_cast<TalentUserFollowViewController*>(navigation->topViewController());
    ASSERT_NE(followers, nullptr);
    ASSERT_NE(followers->presenter, nullptr);
    // The list has to be opened for the profile's user 77 and as followers, not as the people that
    // user follows.
    EXPECT_EQ(followers->presenter->state().opened.userID, std::optional<std::int64_t>(77));
    EXPECT_EQ(followers->presenter->state().opened.isFollowers, std::optional<bool>(true));
    // Brings the profile back to the top without animation, so the next button is pressed from the
    // same starting point.
    navigation->popViewController(false);
    screen->settingBtn->sendActions(platform::touchUpInside);
    loop().advance(1);
    EXPECT_NE(dynamic_cast<TalentSettingsViewController*>(navigation->topViewController()), nullptr);
    navigation->popViewController(false);

    screen->shareBtn->sendActions(platform::touchUpInside);
    auto* sheet = dynamic_cast<platform::UIActivityViewController*>(shownModal());
    ASSERT_NE(sheet, nullptr);
    // The link, which ends in the user id, and both hashtags go out as one string and not as
    // separate items.
    EXPECT_EQ(sheet->activityItems(),
              std::vector<std::string>{"https://shortvideo-web.orvo.example/u/77 #orvoplus #homeoftalent"});
}

} // namespace
} // namespace orvo::testing
