/*
 * Runs the profile editing page as a user meets it, with the demo service answering and the store,
 * the defaults and the navigation stack checked afterwards. The fixture signs a user in with a
 * stored profile and known tokens; open() then sets the profile answer, shows the page and waits
 * for the overlay to go. From there the tests cover the filled rows and their errors, the page
 * height, the photo upload, signing out and the way to the interest picker. Tables rebuild the
 * fixture for each row, because the store and the defaults carry state from one step to the next.
 */
#include "app/account/AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/device/ImageRepresentation.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;
using Screen = EditProfileNewViewController;

// Holds little more than a name and a photo, and differs from the fetched profile in the name, so
// a test can tell which of the two is on screen.
const std::string kStoredEditProfile =
    R"({"data":{"id":77,"display_name":"Old Name","photo_url":"https://static.orvo.example/images/avatars/avatar-1.png"},)"
    R"("meta":{"image_path":""},"status":)" +
    kOk + "}";

// A full profile with two interests: only the interest row is in error.
const std::string kFetchedProfile =
    R"({"data":{"id":77,"display_name":"Ana Lee","nickname":"ana","gender":"female","dob":946684800,)"
    R"("phone_number":"812","country_code":"+62","email":"ana@example.com",)"
    R"("interest":[{"id":1,"name":"Drama","image":""},{"id":2,"name":"News","image":""}]},)"
    R"("meta":{"image_path":""},"status":)" +
    kOk + "}";

// SetUp and TearDown are also called from inside the tests, once per table row, so each must leave
// things ready for the other.
class EditProfileNewTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Fixes the zone so that a birthdate given in seconds shows the same day on any machine.
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        // The three tokens are set to known values so that the sign-out test can tell which are
        // replaced and which are removed.
        Defaults::set(DefaultsKeys::token, std::string("user-token"));
        Defaults::set(DefaultsKeys::loginNew, std::string("user-token"));
        Defaults::set(DefaultsKeys::tokenNews, std::string("news-token"));
        ProfileStore::write(kits::json::decode<ProfileModel>(kStoredEditProfile).value());
    }
    void TearDown() override {
        // The page is released first, while the fixture it was shown in still stands; the time
        // zone is put back so that it doesn't reach other tests.
        screen.reset();
        platform::TimeZone::resetCurrent();
        AccountFixture::TearDown();
    }

    // Opens the page with `profile` as the answer of its profile request, and waits for it.
    void open(const Response& profile) {
        // The route must be in place before the page is pushed, because showing the page sends the
        // request.
        demo().addRoute("GET", "/api/v3/user", profile);
        screen = ModuleBuilder::createEditProfileNewModule();
        showPushed(screen);
        waitForAnswer();
    }

    // Runs until the loading overlay the last request put up has gone.
    void waitForAnswer() {
        // The overlay blocks touches on the page's view, so touches being allowed again marks the
        // answer. A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(support::drainAfter([&] { return screen->viewIfLoaded()->isUserInteractionEnabled(); }));
        // Gives the loop a little more time for what follows once the overlay has gone.
        EXPECT_TRUE(support::drainAcross(0.1));
    }

    std::string value(Screen::Row row) const { return screen->valueLabels[row].get()->text(); }
    // A hidden label reads as an empty string whatever text it still holds, so "" means that the
    // row shows no error.
    std::string error(Screen::Row row) const {
        auto* label = screen->errorLabels[row].get();
        return label->isHidden() ? "" : label->text();
    }
    bool restartAlertShows() const {
        // Either controller may be the one presenting. The casts give both pointers one type,
        // which the braced list needs.
        for (auto* host : {static_cast<platform::UIViewController*>(screen.get()),
                           static_cast<platform::UIViewController*>(navigation.get())}) {
            auto* alert = dynamic_cast<DarkAlertViewController*>(host->presentedViewController().get());
            if (alert != nullptr) {
                // The first dark alert found decides: one with other texts gives false without
                // looking further.
                return alert->titleText == "Restart Account" &&
                       alert->messageText ==
                           "Account will be logged out automatically.\nUser need to log in again.";
            }
        }
        return false;
    }
    bool bannerShows() const { return screen->alertLabel() && !screen->alertLabel()->text().empty(); }

    // The page's base height: 736, or the screen's height when that is taller.
    static int baseHeight() {
        // A screen 667 high gives 736, and one 896 high gives 896. The cast drops any fraction of
        // the screen height.
        return std::max(736, static_cast<int>(platform::UIScreen::main().bounds().size.height));
    }

    std::shared_ptr<Screen> screen;
};

TEST_F(EditProfileNewTest, EachAnswerOfTheProfileRequest) {
    // A refused or unreadable answer raises the restart alert, a broken connection only the
    // banner. In none of the rows does the alert itself sign the user out.
    const struct {
        const char* label;
        Response answer;
        bool filled;
        bool restartAlert;
        bool banner;
    } cases[] = {
        {"accepted", Response::jsonText(kFetchedProfile), true, false, false},
        {"refused", Response::statusBlock(200, 1, "Session over", ""), false, true, false},
        {"not decodable", Response::text("<html>oops</html>", 500, "text/html"), false, true, false},
        {"connection reset", Response::jsonText("{}").withFault(Fault::reset), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new store and page for each row, so the name fetched in the first row can't pass for
        // the stored one in the next.
        TearDown();
        SetUp();
        open(c.answer);
        EXPECT_EQ(restartAlertShows(), c.restartAlert);
        EXPECT_EQ(bannerShows(), c.banner);
        // Read again from the store and not from the page, since both are expected to follow an
        // accepted answer.
        const auto stored = ProfileStore::read();
        ASSERT_TRUE(stored && stored->data) << "still signed in";
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "user-token");
        if (c.filled) {
            EXPECT_EQ(stored->data->displayName, "Ana Lee");
            EXPECT_EQ(value(Screen::nickname), "ana");
            EXPECT_EQ(value(Screen::fullName), "Ana Lee");
            // 946684800 seconds is midnight UTC on 1 January 2000; a zone west of UTC would show
            // the day before.
            EXPECT_EQ(value(Screen::birthdate), "2000-01-01");
            EXPECT_EQ(value(Screen::gender), "Female");
            EXPECT_EQ(value(Screen::phoneNumber), "812");
            EXPECT_EQ(screen->lblCode.get()->text(), "+62");
            EXPECT_EQ(value(Screen::email), "ana@example.com");
            EXPECT_EQ(value(Screen::interest), "Drama, News");
            // Two interests are one short of the three the row asks for, so the names are shown
            // together with the error.
            EXPECT_EQ(error(Screen::interest), "please insert three category interests");
            EXPECT_EQ(error(Screen::nickname), "");
            // One row in error adds 20 to the base height.
            EXPECT_EQ(screen->existingHeight, baseHeight() + 20);
        } else {
            EXPECT_EQ(stored->data->displayName, "Old Name") << "the stored profile stays";
            // Without a usable answer the page shows what was stored before it opened.
            EXPECT_EQ(value(Screen::fullName), "Old Name");
        }
    }
}

TEST_F(EditProfileNewTest, MissingValuesShowTheirTextsAndTheHeightFollowsTheErrorsWithoutGrowing) {
    // Nickname and gender are left out and the birthdate is 0, while three interests satisfy the
    // interest row. That makes exactly three rows in error.
    const std::string sparse = R"({"data":{"id":77,"display_name":"Ana","dob":0,"phone_number":"812",)"
                               R"("email":"a@b.c","interest":[{"id":1,"name":"A","image":""},)"
                               R"({"id":2,"name":"B","image":""},{"id":3,"name":"C","image":""}]},)"
                               R"("meta":{"image_path":""},"status":)" +
                               kOk + "}";
    open(Response::jsonText(sparse));
    // The same text serves as placeholder and as error for the nickname; birthdate and gender use
    // two different ones.
    EXPECT_EQ(value(Screen::nickname), "please insert nickname, used on live chat");
    EXPECT_EQ(error(Screen::nickname), "please insert nickname, used on live chat");
    // A birthdate of 0 counts as not given and does not show as 1 January 1970.
    EXPECT_EQ(value(Screen::birthdate), "dd/mm/yyyy");
    EXPECT_EQ(error(Screen::birthdate), "please insert birthdate");
    EXPECT_EQ(value(Screen::gender), "insert gender");
    EXPECT_EQ(error(Screen::gender), "please insert gender");
    EXPECT_EQ(error(Screen::interest), "");
    // Three rows in error at 20 each make 60.
    EXPECT_EQ(screen->existingHeight, baseHeight() + 60);
    // Each appearance fetches and fills the rows again. If the allowance were added to the current
    // height, it would reach 120 after the first round and 180 after the second.
    for (int again = 0; again < 2; ++again) {
        screen->viewWillAppear(false);
        waitForAnswer();
        EXPECT_EQ(screen->existingHeight, baseHeight() + 60) << "a refill does not grow the page";
    }

    // Adding the same route again replaces its answer for the requests that follow.
    demo().addRoute("GET", "/api/v3/user", Response::jsonText(kFetchedProfile));
    screen->viewWillAppear(false);
    waitForAnswer();
    // From 60, the three rows that now pass give back 20 each and the interest row takes 20, which
    // leaves 20.
    EXPECT_EQ(screen->existingHeight, baseHeight() + 20) << "rows that pass take their allowance back";
    // The scroll view has to follow the height, or the last rows could not be scrolled to.
    EXPECT_EQ(screen->scrollView.get()->contentSize().height, baseHeight() + 20);
}

TEST_F(EditProfileNewTest, ThePickedPhotoShowsOnlyOnceItsUploadIsAccepted) {
    const std::string accepted =
        R"({"data":{"photo":"https://static.orvo.example/images/avatars/avatar-2.png"},)"
        R"("meta":{"image_path":""},"status":)" +
        kOk + "}";
    // The undecodable row is well-formed JSON with a good status but no data, so a good status
    // alone does not make an upload accepted.
    const struct {
        const char* label;
        Response answer;
        bool accepted;
        bool restartAlert;
    } cases[] = {
        {"accepted", Response::jsonText(accepted), true, false},
        {"refused", Response::statusBlock(200, 5, "Too big", ""), false, true},
        {"not decodable", Response::jsonText(R"({"status":)" + kOk + "}"), false, true},
        {"connection reset", Response::jsonText("{}").withFault(Fault::reset), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        open(Response::jsonText(kStoredEditProfile));
        // Drops the requests made while opening, so that the list below starts with the upload.
        demo().clearRequests();
        demo().addRoute("POST", "/api/v1/user/photo", c.answer);
        // 4 by 3 pixels at four bytes each need 48 bytes.
        auto picked =
            platform::makeImage(platform::Bitmap{4, 3, std::vector<std::uint8_t>(48, 200)}, "picked");
        screen->photoPicked(picked);
        waitForAnswer();
        // Leaves time for a repeated upload after a reset, so that the checks see the final
        // outcome.
        EXPECT_TRUE(support::drainAcross(5));
        int uploads = 0;
        for (const auto& request : demo().requests()) {
            uploads += request.method == "POST" && request.path == "/api/v1/user/photo" ? 1 : 0;
        }
        EXPECT_GE(uploads, 1) << "a reset upload may be tried again";
        // The picked photo must appear in the accepted row and must not appear in the others, so a
        // failed upload leaves no trace on the page.
        EXPECT_EQ(screen->imgUserProfile.get()->image() == picked, c.accepted);
        EXPECT_EQ(restartAlertShows(), c.restartAlert);
        // The store follows the same rule: avatar-2 after an accepted upload, otherwise still
        // avatar-1.
        EXPECT_EQ(ProfileStore::read()->data->photoUrl,
                  c.accepted ? "https://static.orvo.example/images/avatars/avatar-2.png"
                             : "https://static.orvo.example/images/avatars/avatar-1.png");
    }
}

TEST_F(EditProfileNewTest, BothSignOutOutcomesTakeBackTheSession) {
    // Both rows end the session on the device. Only a confirmed sign-out posts the notification,
    // hence 1 and 0.
    const struct {
        const char* label;
        Response answer;
        int notified;
    } cases[] = {
        {"confirmed", Response::jsonText(R"({"data":{"access_token":"signout-token"},"status":)" + kOk + "}"),
         1},
        {"failed", Response::text("<html>", 502, "text/html"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        open(Response::jsonText(kFetchedProfile));
        demo().addRoute("POST", "/api/v1/logout", c.answer);
        int notified = 0;
        auto observer = platform::NotificationCenter::defaultCenter().addObserver(
            "updatePageToHomeAfterLogin", [&](const platform::Notification&) { ++notified; });
        // Log Out is an entry of this menu, so the menu has to be open before it can be tapped.
        tapOn("#editProfile.more");
        ASSERT_NE(screen->menuView(), nullptr);
        tapOn("Log Out");
        // The page leaving the stack is the sign that signing out has finished, in the failed case
        // too.
        ASSERT_TRUE(support::drainAfter([&] { return navigation->viewControllers().size() == 1; }));
        // The observer's block refers to the local counter, so it is removed before the counter
        // goes out of scope.
        platform::NotificationCenter::defaultCenter().removeObserver(observer);
        EXPECT_EQ(notified, c.notified);
        // The token becomes the visitor's and not the "signout-token" from the answer; the same
        // value is expected when no readable answer came.
        EXPECT_EQ(Defaults::get(DefaultsKeys::token), "visitor-demo-token");
        EXPECT_FALSE(Defaults::get(DefaultsKeys::loginNew));
        EXPECT_FALSE(Defaults::get(DefaultsKeys::tokenNews));
        EXPECT_FALSE(ProfileStore::read());
    }
}

TEST_F(EditProfileNewTest, InterestRowOpensThePickerWithTheStoredChoices) {
    open(Response::jsonText(kFetchedProfile));
    tapOn("#editProfile.interest");
    // A moment after the tap, before the service has answered for the list: the stored choices.
    loop().advance(1);
    auto* picker = dynamic_cast<InterestNewViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(picker, nullptr);
    // Tells the picker that it was opened from profile editing.
    EXPECT_TRUE(picker->presenter()->state().fromEditProfile);
    // The ids come from the two interests of the fetched profile, in their order.
    EXPECT_EQ(picker->presenter()->state().chosen, (std::vector<std::int64_t>{1, 2}));
    ASSERT_EQ(picker->presenter()->state().interests.size(), 2u);
    EXPECT_EQ(picker->presenter()->state().interests[1].name, "News");
    // The service's list replaces them and the stored choices stay chosen.
    ASSERT_TRUE(drain());
    EXPECT_EQ(picker->presenter()->state().interests.size(), 6u);
    EXPECT_EQ(picker->presenter()->state().chosen, (std::vector<std::int64_t>{1, 2}));
}

} // namespace
} // namespace orvo::testing
