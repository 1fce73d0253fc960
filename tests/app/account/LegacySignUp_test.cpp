/*
 * Follows registration from the entry form through the interest step to the success screen, with a
 * code screen in between for phone numbers. An e-mail registration is sent from the interest step
 * itself; a phone registration waits for the code and then signs the user in. Some tests click
 * through several screens, while others build one screen directly with the values its predecessor
 * would have passed. Countdowns, transitions and the delayed return home run on a virtual clock
 * that support::drainAcross moves on by seconds. The last tests check what happens to keyboard
 * offsets, timers and delayed steps when a screen is covered or left.
 */
#include "AccountFixture.hpp"

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordVerifyOtp.hpp"
#include "Classes/UI/Account/Interest/InterestViewController.hpp"
#include "Classes/UI/Account/Otp/OtpPresenter.hpp"
#include "Classes/UI/Account/Otp/OtpViewController.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileViewController.hpp"
#include "Classes/UI/Account/Register/RegisterViewController.hpp"
#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// Position and id differ by one: item 1 of the grid is id 2, Comedy, and item 3 is id 4, Sports.
// The odd number of genres also matters, as it leaves a last grid row that is only partly filled.
const std::string kFiveGenres =
    R"({"data":[{"id":1,"name":"Drama"},{"id":2,"name":"Comedy"},{"id":3,"name":"News"},{"id":4,"name":"Sports"},)"
    R"({"id":5,"name":"Music"}],"meta":{"pagination":{"current_page":1,"total":5}},"status":)" +
    kOk + "}";

class LegacySignUpTest : public AccountFixture {
protected:
    // The requests logged so far to `path`.

    template <class Screen> Screen* front() {
        // Null when the top screen is of another type. The stack owns the screen, so the pointer
        // is good only while the screen stays on it.
        return dynamic_cast<Screen*>(navigation->viewControllers().back().get());
    }

    // The interest step of an e-mail registration that the service accepts, its genres loaded;
    // nullptr when they do not load.
    std::shared_ptr<InterestViewController> showEmailInterests() {
        // Both routes are in place before the screen is pushed, since it loads the genres on its
        // own.
        demo().addRoute("GET", "/api/v1/genre", Response::jsonText(kFiveGenres));
        demo().addRoute(
            "POST", "/api/v1/register",
            Response::jsonText(R"({"data":{"access_token":"mail-token","user_id":9},"status":)" + kOk + "}"));
        auto interests = InterestViewController::create("ana@example.com", "password-1", "EMAIL");
        showPushed(interests);
        // The list is an optional that stays empty until the genres have arrived, which makes it
        // the sign that the step is ready.
        if (!loop().runUntil([&] { return interests->interestList().has_value(); },
                             support::kWaitTimeoutSeconds)) {
            return nullptr;
        }
        return interests;
    }

    // Fills the code field digit by digit, as typing does.
    static void typeCode(CodeEntryView& field, const std::string& code) {
        // The listener is told once the new text is in place, so it judges the full code. A field
        // without a delegate just takes the text.
        field.setText(code);
        if (auto* listener = field.codeDelegate.get()) {
            listener->codeDidChange(field);
        }
    }
};

// Runs phone and e-mail entries through one screen and checks which are stopped by an error and in
// what form the others are sent.
TEST_F(LegacySignUpTest, NextChecksTheEntryBeforeAskingWhetherItIsFree) {
    auto screen = std::make_shared<RegisterViewController>();
    showPushed(screen);
    struct Case {
        std::string name;
        bool email;
        std::string entry, password;
        std::string phoneError; // "" when hidden
        bool passwordError, entryBorderError;
        std::optional<std::string> checked; // the value sent, none when nothing is sent
    };
    // Numbers are sent starting with 62 and without a plus: 08123456789 becomes 628123456789.
    // Blanks count towards the password length here, so two of them plus 7 characters make 9 and
    // pass. An address with a leading blank is refused, not trimmed.
    const std::vector<Case> cases = {
        {"empty phone and password", false, "", "", "Please enter your phone number", true, true,
         std::nullopt},
        {"a plus and 15 digits", false, "+628123456789012", "password-1",
         RegisterViewController::kPhoneLengthError, false, false, std::nullopt},
        {"a leading 8", false, "8123456789", "password-1", RegisterViewController::kPhoneStartError, false,
         false, std::nullopt},
        {"short password, two leading spaces", false, "08123456789", "  1234567", "", false, false,
         "628123456789"},
        {"+62", false, "+628123456789", "password-1", "", false, false, "628123456789"},
        {"62 unchanged", false, "628123456789", "password-1", "", false, false, "628123456789"},
        {"one-letter domain", true, "ana@example.c", "password-1", "", false, true, std::nullopt},
        {"leading space in the address", true, " ana@example.com", "password-1", "", false, true,
         std::nullopt},
        {"address", true, "ana@example.com", "password-1", "", false, false, "ana@example.com"},
    };
    // The answer "Taken" holds the user on this screen, which lets one screen serve the whole
    // table.
    demo().addRoute(
        "POST", "/api/v1/user/exist",
        Response::jsonText(R"({"meta":{"image_path":""},"status":)" + statusBlock(3, "", "Taken") + "}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting the tab in code is followed by an explicit call of the delegate method, as a
        // tap would cause. Item 0 is the phone form and item 1 the e-mail form.
        screen->tabBar()->setSelectedItem(c.email ? 1 : 0, false);
        screen->tabBarDidSelectItem(*screen->tabBar(), screen->tabBar()->items()[c.email ? 1 : 0]);
        demo().clearRequests();
        (c.email ? screen->outlets().tvEmail : screen->outlets().tvPhone)->setText(c.entry);
        screen->outlets().tvPassword->setText(c.password);
        screen->doClickNext();
        EXPECT_EQ(screen->outlets().lblErrorPhone->isHidden() ? "" : screen->outlets().lblErrorPhone->text(),
                  c.phoneError);
        EXPECT_EQ(!screen->outlets().lblErrorPassword->isHidden(), c.passwordError);
        if (c.passwordError) {
            EXPECT_EQ(screen->outlets().lblErrorPassword->text(), RegisterViewController::kPasswordError);
        }
        // This label belongs to the e-mail form, so phone cases leave it unchecked.
        if (c.email) {
            EXPECT_EQ(!screen->outlets().lblErrorEmail->isHidden(), c.entryBorderError);
        }
        if (!c.checked) {
            EXPECT_TRUE(drain());
            EXPECT_TRUE(demo().requests().empty());
            continue;
        }
        ASSERT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(drain());
        const auto request = demo().requests().front();
        EXPECT_EQ(request.method, "POST");
        // The entry travels in the query although the method is POST, and the body stays empty.
        EXPECT_EQ(request.queryItems.find("emailphone")->second, *c.checked);
        EXPECT_TRUE(request.body.empty());
        EXPECT_EQ(navigation->viewControllers().size(), 2u) << "a taken entry stays on the screen";
    }
}

TEST_F(LegacySignUpTest, ThePhoneFieldTakesOnlyDigitsAndPlus) {
    auto screen = std::make_shared<RegisterViewController>();
    showPushed(screen);
    auto& phone = *screen->outlets().tvPhone.get();
    // The range is a start and a length, followed by the replacement text. One unwanted character
    // refuses the whole insertion, so "0812 345" fails on its blank. An empty replacement has
    // nothing to refuse and passes, and the e-mail field is not filtered.
    EXPECT_TRUE(screen->shouldChangeCharacters(phone, {0, 0}, "+62812"));
    EXPECT_TRUE(screen->shouldChangeCharacters(phone, {0, 1}, "")) << "deleting";
    EXPECT_FALSE(screen->shouldChangeCharacters(phone, {0, 0}, "a"));
    EXPECT_FALSE(screen->shouldChangeCharacters(phone, {0, 0}, "0812 345"));
    EXPECT_TRUE(screen->shouldChangeCharacters(*screen->outlets().tvEmail.get(), {0, 0}, "a b"));
}

// Clicks through from the entry form to the code screen and checks what each step hands to the
// next.
TEST_F(LegacySignUpTest, AFreeNumberLeadsThroughInterestsCodeAndSuccess) {
    demo().addRoute("GET", "/api/v1/genre", Response::jsonText(kFiveGenres));
    auto screen = std::make_shared<RegisterViewController>();
    showPushed(screen);
    screen->outlets().tvPhone->setText("08123456789");
    screen->outlets().tvPassword->setText("password-1");
    screen->doClickNext();
    ASSERT_TRUE(loop().runUntil([&] { return front<InterestViewController>() != nullptr; },
                                support::kWaitTimeoutSeconds));
    auto* interests = front<InterestViewController>();
    // The interest step receives the rewritten number, not the 08123456789 that was typed.
    EXPECT_EQ(interests->username(), "628123456789");
    EXPECT_EQ(interests->password(), "password-1");
    EXPECT_EQ(interests->registerType(), "PHONE");
    auto* step = interests->lblStepTwo.get();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->attributedText());
    // The title may consist of several runs, and spacing set on just one of them would pass a
    // check of the first run alone.
    for (const auto& run : step->attributedText()->runs())
        EXPECT_EQ(run.attributes.kern, 0.6) << "the whole title is spaced: " << run.text;
    EXPECT_LE(step->sizeThatFits({0, 0}).width, step->bounds().width()) << "the spaced title fits its label";
    ASSERT_TRUE(
        loop().runUntil([&] { return interests->interestList().has_value(); }, support::kWaitTimeoutSeconds));
    // Two genres share a row and a row is 60 high. Five genres need three rows, giving 180, and
    // four need two, giving 120.
    EXPECT_EQ(interests->collectionView->frame().size.height, 180) << "five genres, three rows";
    EXPECT_EQ(InterestViewController::gridHeight(4), 120);
    // The grid is laid out before items are selected in it by position.
    window->layoutIfNeeded();
    auto& grid = *interests->collectionView.get();
    // Selecting works as a toggle: item 1 goes on, off and on again, then item 3 goes on. That
    // leaves ids 2 and 4; without the toggle, id 2 would be listed three times.
    for (int item : {1, 1, 1, 3}) {
        interests->didSelectItem(grid, {0, item});
    }
    EXPECT_EQ(interests->selectedInterest(), (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(interests->selectedInterestStringArray(), (std::vector<std::string>{"Comedy", "Sports"}));

    // Clears the log so that its first entry shows whether the interest step or the code screen
    // sent something first.
    demo().clearRequests();
    interests->doClickNext();
    EXPECT_TRUE(support::drainAcross(1));
    auto* code = front<OtpViewController>();
    ASSERT_NE(code, nullptr);
    // No name is asked for in this flow, so the number stands in as the full name.
    EXPECT_EQ(code->presenter->state().opened.fullName, "628123456789");
    EXPECT_EQ(code->presenter->state().opened.interest, (std::vector<std::int64_t>{2, 4}));
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(demo().requests().front().path, "/api/v1/otp") << "the interest step itself sends nothing";
}

TEST_F(LegacySignUpTest, AnEmailRegistrationGoesOutAtOnceAndFadesToTheSuccessScreen) {
    auto interests = showEmailInterests();
    ASSERT_TRUE(interests);
    // Nothing has been selected in the grid, so the registration must go out with an empty
    // interest array and not be held back.
    interests->doClickNext();
    ASSERT_TRUE(loop().runUntil([&] { return front<SuccessSignUpViewController>() != nullptr; },
                                support::kWaitTimeoutSeconds));
    // Filtered by path because the genre request is in the log as well. A count of one also rules
    // out a registration sent twice.
    const auto registration = requestsTo("/api/v1/register");
    ASSERT_EQ(registration.size(), 1u);
    const auto body = boost::json::parse(registration[0].body).as_object();
    EXPECT_EQ(body.at("emailphone").as_string(), "ana@example.com");
    EXPECT_EQ(body.at("username").as_string(), "ana@example.com");
    EXPECT_TRUE(body.at("interest").as_array().empty()) << "no interest is sent too";
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "mail-token");
    auto* success = front<SuccessSignUpViewController>();
    EXPECT_FALSE(success->opened().isPhoneNumber);
    EXPECT_FALSE(success->outlets().signInButton->isHidden());
    // Comparing the pointer after six more seconds shows that the same screen is still on top. The
    // phone form, by contrast, goes home by itself after its delay.
    EXPECT_TRUE(support::drainAcross(6));
    EXPECT_EQ(front<SuccessSignUpViewController>(), success) << "the e-mail form waits for the user";
}

// The registration is reported when the service accepts it, also when the user has already left
// the interest step.
TEST_F(LegacySignUpTest, AnAcceptedRegistrationIsReportedAfterTheScreenClosed) {
    auto interests = showEmailInterests();
    ASSERT_TRUE(interests);
    // Earlier events are dropped so that the last logEvent must come from this registration.
    platform::AnalyticsService::shared().clearCalls();
    interests->doClickNext();
    navigation->popViewController(false);
    // Popping takes the screen off the stack and this drops the test's own reference, so the
    // answer arrives without either of them holding the screen.
    interests.reset();
    // The genre request is still in the log, so the second one is the registration.
    ASSERT_TRUE(runUntilRequests(2));
    ASSERT_TRUE(drain());
    const auto sent = platform::AnalyticsService::shared().lastCall("logEvent");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->name, "registration_initiation");
    // The service sends the id as the number 9, while the event carries it as text.
    EXPECT_EQ(sent->parameters.at("user_id"), platform::ServiceValue(std::string("9")));
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "mail-token");
}

// First checks how the number is rewritten for the request, then follows one countdown from start
// to end and restarts it.
TEST_F(LegacySignUpTest, TheCodeScreenCountsDownOnTheVirtualClockAndAsksOnlyWhenIdle) {
    struct Case {
        std::string username, sent;
    };
    // A leading 0 is replaced by 62 in 0812345 but not in the shorter 0812, which is sent as
    // typed. A plus in front of 62 is dropped.
    for (const auto& c : std::vector<Case>{
             {"0812345", "62812345"}, {"0812", "0812"}, {"+6281234", "6281234"}, {"6281234", "6281234"}}) {
        SCOPED_TRACE(c.username);
        demo().clearRequests();
        auto code = OtpViewController::create(c.username, "password-1", c.username, "PHONE", {}, {});
        showPushed(code);
        ASSERT_TRUE(runUntilRequests(1));
        EXPECT_EQ(demo().requests().front().queryItems.find("phonenumber")->second, c.sent);
        EXPECT_TRUE(drain());
    }
    // The screen of the last case is still on top, so the label below shows its number as given,
    // with the plus.
    auto code = front<OtpViewController>();
    EXPECT_EQ(code->otpNumberLbl->text(), "Verification code was sent via SMS to your phone number +6281234");
    // The label reads 03:00 after the first second. Another 179 seconds bring it to 00:01, and one
    // more ends the countdown and swaps the label for the resend choices.
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(code->resendCodeLbl->text(), "Resend your code in 03:00");
    // Asked for while the countdown runs, this must neither send a request nor restart the time;
    // the checks after the next 179 seconds and the request count below show both.
    code->startResendOtp();
    EXPECT_TRUE(support::drainAcross(179));
    EXPECT_EQ(code->resendCodeLbl->text(), "Resend your code in 00:01");
    EXPECT_FALSE(code->resendCodeLbl->isHidden());
    EXPECT_TRUE(code->viewChangeOrResend->isHidden());
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_TRUE(code->resendCodeLbl->isHidden());
    EXPECT_FALSE(code->viewChangeOrResend->isHidden());
    EXPECT_FALSE(code->isTimerEnabled());
    EXPECT_EQ(demo().requests().size(), 1u) << "nothing asked while counting";
    code->startResendOtp();
    // The first request was not cleared, so a count of two means exactly one new request after the
    // countdown ended.
    ASSERT_TRUE(runUntilRequests(2));
    ASSERT_TRUE(drain());
    EXPECT_TRUE(code->isTimerEnabled());
}

TEST_F(LegacySignUpTest, TooManyCodesShowTheNoDataDialog) {
    demo().addRoute(
        "GET", "/api/v1/otp",
        Response::jsonText(R"({"status":)" + statusBlock(23, "", "Too many codes, wait a while") + "}"));
    auto code = OtpViewController::create("08123456", "password-1", "08123456", "PHONE", {}, {});
    showPushed(code);
    // The dialog is recognised by its message in the view tree, so the test does not depend on how
    // it is presented.
    ASSERT_TRUE(
        loop().runUntil([] { return platform::ViewQuery::find("Too many codes, wait a while") != nullptr; },
                        support::kWaitTimeoutSeconds));
}

// After the code is confirmed, a phone registration leaves the same traces as a sign-in: token,
// login entry, news token and profile. The success screen then closes without a tap.
TEST_F(LegacySignUpTest, ARegisteredNumberIsSignedInAndTheSuccessScreenGoesHomeByItself) {
    demo().addRoute(
        "POST", "/api/v1/register",
        Response::jsonText(R"({"data":{"id":77,"access_token":"phone-token"},"status":)" + kOk + "}"));
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{"news_token":"news-3"}})"));
    demo().addRoute("GET", "/api/v1/user",
                    Response::jsonText(
                        R"({"data":{"id":77,"display_name":"628123456"},"meta":{"image_path":""},"status":)" +
                        kOk + "}"));
    auto code = OtpViewController::create("08123456", "password-1", "08123456", "PHONE", {2, 4},
                                          {"Comedy", "Sports"});
    showPushed(code);
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_TRUE(drain());
    EXPECT_FALSE(code->registerBtn->isEnabled());
    // The button depends on the length of the code: three digits leave it disabled and the fourth
    // enables it.
    typeCode(*code->otpView.get(), "123");
    EXPECT_FALSE(code->registerBtn->isEnabled());
    typeCode(*code->otpView.get(), "1234");
    EXPECT_TRUE(code->registerBtn->isEnabled());
    code->doClickVerify();
    // The four requests are the code, the registration, the news token and the profile.
    ASSERT_TRUE(runUntilRequests(4));
    ASSERT_TRUE(drain());
    const auto registration = requestsTo("/api/v1/register");
    ASSERT_EQ(registration.size(), 1u);
    const auto body = boost::json::parse(registration[0].body).as_object();
    // The registration carries the number as it was given, with its leading 0, unlike the request
    // for a code, which rewrites it.
    EXPECT_EQ(body.at("emailphone").as_string(), "08123456");
    EXPECT_EQ(body.at("otp").as_string(), "1234");
    EXPECT_EQ(body.at("interest").as_array().size(), 2u);
    EXPECT_EQ(Defaults::get(DefaultsKeys::token), "phone-token");
    EXPECT_TRUE(Defaults::contains(DefaultsKeys::login));
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "news-3");
    EXPECT_TRUE(ProfileStore::isSignedIn());
    EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew));
    EXPECT_TRUE(support::drainAcross(1));
    auto* success = front<SuccessSignUpViewController>();
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->opened().isPhoneNumber);
    EXPECT_TRUE(success->outlets().descLabel->isHidden());
    EXPECT_TRUE(success->outlets().signInButton->isHidden());
    // Runs the clock through the whole delay, after which the screen must have gone back to the
    // root by itself.
    EXPECT_TRUE(support::drainAcross(SuccessSignUpViewController::kHomeDelay));
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "home, at the root";
}

// Two different code screens have to move by the same amount, so both go through the same steps.
TEST_F(LegacySignUpTest, BothCodeScreensRiseForTheKeyboard) {
    auto editProfile = OtpEditProfileViewController::create("628123456", false);
    const std::vector<std::shared_ptr<platform::UIViewController>> screens = {
        OtpViewController::create("08123456", "password-1", "08123456", "PHONE", {}, {}), editProfile};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen->nibName());
        demo().clearRequests();
        showPushed(screen);
        ASSERT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(drain());
        // Adds the offset to the height. Raising by 150 keeps this sum only if the view also grows
        // by 150: a view 800 high at 0 becomes one 950 high at -150, and its lower edge stays at
        // 800.
        const auto bottom = [&] {
            return screen->view()->frame().origin.y + screen->view()->frame().size.height;
        };
        // Taken before the clock moves on, because within the next second the field takes the
        // keyboard and the view rises.
        const double screenBottom = bottom();
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(screen->view()->frame().origin.y, -150) << "raised as the field takes the keyboard";
        platform::postKeyboardWillHide();
        EXPECT_EQ(screen->view()->frame().origin.y, 0);
        platform::postKeyboardWillShow(300);
        EXPECT_EQ(screen->view()->frame().origin.y, -150);
        // A second notice without a hide in between must not add up to -300.
        platform::postKeyboardWillShow(300);
        EXPECT_EQ(screen->view()->frame().origin.y, -150) << "raised once";
        EXPECT_EQ(bottom(), screenBottom) << "the bottom stays at the bottom of the screen";
        // Puts the keyboard away so that the next screen starts from its resting position.
        platform::postKeyboardWillHide();
    }
}

// Checks that a running countdown does not keep its screen alive after the user has left it.
TEST_F(LegacySignUpTest, ALeftCodeScreenGoesWithItsCountdown) {
    auto recovery = std::make_shared<ForgotPasswordVerifyOtp>();
    recovery->open("628123456");
    std::vector<std::shared_ptr<platform::UIViewController>> screens = {
        OtpViewController::create("08123456", "password-1", "08123456", "PHONE", {}, {}),
        std::move(recovery)};
    for (auto& screen : screens) {
        SCOPED_TRACE(screen->nibName());
        // Observes the screen without owning it and turns null once the last owner lets go.
        platform::WeakRef<platform::UIViewController> left(screen.get());
        demo().clearRequests();
        // The vector gives up its reference here. If it kept one, the screen would outlive the pop
        // and the check for null below could not hold.
        showPushed(std::move(screen));
        ASSERT_TRUE(runUntilRequests(1));
        EXPECT_TRUE(drain());
        // Two seconds in, the countdown is well under way, so the pop happens with a live timer.
        EXPECT_TRUE(support::drainAcross(2));
        navigation->popViewController(false);
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(left.get(), nullptr) << "nothing keeps a left screen counting";
        // Runs out the time the countdown would have needed, so that a tick left behind would come
        // due within this test and not in a later one.
        EXPECT_TRUE(support::drainAcross(ResendCountdown::kSeconds));
    }
}

TEST_F(LegacySignUpTest, LeavingThePhoneSuccessScreenCancelsItsHomeStep) {
    auto success = std::make_shared<SuccessSignUpViewController>();
    success->open({.isPhoneNumber = true});
    // A plain screen goes between the root and the success screen, so that "one step back" and
    // "home" give different stack sizes.
    showPushed(std::make_shared<platform::UIViewController>());
    navigation->pushViewController(success, false);
    // Has to stay shorter than kHomeDelay; otherwise the screen would have gone home before it is
    // popped.
    EXPECT_TRUE(support::drainAcross(2));
    navigation->popViewController(false);
    // Runs past the moment the home step was due. Had it still fired, the stack would be down to
    // the root and its size 1 instead of 2.
    EXPECT_TRUE(support::drainAcross(SuccessSignUpViewController::kHomeDelay + 1));
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the user's place is kept";
}

} // namespace
} // namespace orvo::testing
