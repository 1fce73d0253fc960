/*
 * Runs the editors for single profile fields as real screens on a navigation stack, against a demo
 * server that records each request. Nickname, full name, birth date and gender post the one
 * changed field, and an accepted answer updates the stored profile and closes the screen. Email
 * and phone number first ask whether the value is free, 2 s after the last edit, and then hand it
 * to the code screen instead of saving it. The tests type and tap, wait for the request count to
 * be reached, and then compare request bodies, banners, the top screen and the stored profile.
 * Request counts run from the last clearRequests, so looped cases clear them first.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// The birth date is in seconds since 1970: 946684800 is 10957 days of 86400 s, midnight UTC on
// 2000-01-01.
const std::string kStoredProfile =
    R"({"data":{"id":77,"display_name":"Ana Lee","nickname":"ana","gender":"female","dob":946684800},
        "meta":{"image_path":""},"status":)" +
    kOk + "}";

// The banner shown while an availability answer is awaited. Tests compare it in full, to tell the
// wait from the answer that replaces it.
const std::string kChecking = "*Your Email availability is checking\u2026";

class ProfileFieldEditorsTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The stored birth date is an instant but is shown as a day. Five hours west of UTC the
        // sample would read 1999-12-31, so the zone is fixed here and given back in TearDown.
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        // The requests must carry this value in their Authorization header, just as it is stored.
        Defaults::set(DefaultsKeys::loginNew, std::string("user-token-f21"));
    }
    void TearDown() override {
        platform::TimeZone::resetCurrent();
        AccountFixture::TearDown();
    }

    static void storeProfile() {
        ProfileStore::write(kits::json::decode<ProfileModel>(kStoredProfile).value());
    }

    void type(platform::UITextField* field, const std::string& text) {
        field->becomeFirstResponder();
        field->insertText(text);
        EXPECT_TRUE(drain());
    }

    // Waits for the request and then for what its answer does on screen.
    void waitFor(std::size_t requests, const std::function<bool()>& shown) {
        // The number is the total recorded so far, not the number still to come: a second save in
        // the same test waits for 2. A failed ASSERT leaves only this helper, and the calling test
        // runs on.
        ASSERT_TRUE(runUntilRequests(requests));
        ASSERT_TRUE(loop().runUntil(shown, support::kWaitTimeoutSeconds));
        EXPECT_TRUE(drain());
    }

    // The texts of the banners on the screen's strip.
    static std::vector<std::string> banners(ProfileFieldViewController& screen) {
        // Walks the strip depth first, a view before its subviews, and collects every text shown.
        // An empty result means that no banner is up.
        std::vector<std::string> texts;
        std::function<void(platform::UIView&)> walk = [&](platform::UIView& view) {
            if (auto text = view.displayedText()) {
                texts.push_back(*text);
            }
            for (const auto& sub : view.subviews()) {
                walk(*sub);
            }
        };
        walk(*screen.outlets().viewAlert.get());
        return texts;
    }

    // Compares addresses only, so it also answers for a screen that has already been popped.
    bool onTop(const platform::UIViewController* screen) const {
        return navigation->viewControllers().back().get() == screen;
    }
};

TEST_F(ProfileFieldEditorsTest, SaveAnswersAndWhatTheyStore) {
    struct Case {
        std::string name;
        Response answer;
        bool stored;        // a profile is stored before the save
        std::string banner; // on the screen's strip ("" after a close)
        bool closes;
        // Compared only if a profile exists after the save. In the case without one, an accepted
        // save must not create a profile.
        std::optional<std::string> storedNickname;
    };
    // Closing takes a status that decodes in full and has code 0. Without message_server even code
    // 0 ends as "Internal Error", the same text as for an HTML page, and the stored nickname stays
    // "ana".
    const std::vector<Case> cases = {
        {"accepted", Response::jsonText(R"({"status":)" + statusBlock(0, "", "Saved") + "}"), true, "", true,
         "ana.new"},
        {"accepted without a stored profile", Response::jsonText(R"({"status":)" + kOk + "}"), false, "",
         true, std::nullopt},
        {"refused", Response::jsonText(R"({"status":)" + statusBlock(3, "s", "Nickname taken") + "}"), true,
         "Nickname taken", false, "ana"},
        {"status without message_server",
         Response::jsonText(R"({"status":{"code":0,"message_client":"Saved"}})"), true, "Internal Error",
         false, "ana"},
        {"HTML", Response::text("<html>busy</html>", 502, "text/html"), true, "Internal Error", false, "ana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStore::remove();
        if (c.stored) {
            storeProfile();
        }
        demo().clearRoutes();
        // Without this, waitFor(1) would be met at once by the request of the case before, and
        // requests().at(0) would return that old request.
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/user", c.answer);
        auto screen = ModuleBuilder::createNicknameModule();
        showPushed(screen);
        // type() adds to the text in the field, so a nickname filled in from the stored profile
        // has to be removed first.
        screen->outlets().field->setText("");
        type(screen->outlets().field.get(), "ana.new");
        platform::TapSimulator::tap(*screen->outlets().btnSave.get());
        // Either outcome ends the wait, a closed screen or a banner. The checks below then decide
        // whether it was the right one, instead of a timeout.
        waitFor(1, [&] { return !onTop(screen.get()) || !banners(*screen).empty(); });

        const auto request = demo().requests().at(0);
        // Both sides are parsed, so spacing does not matter. The body holds the edited field and
        // nothing else.
        EXPECT_EQ(boost::json::parse(request.body), boost::json::parse(R"({"nickname":"ana.new"})"));
        EXPECT_EQ(request.header("Authorization"), "user-token-f21");
        EXPECT_EQ(onTop(screen.get()), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(banners(*screen), std::vector<std::string>{c.banner});
        }
        const auto profile = ProfileStore::read();
        EXPECT_EQ(profile.has_value(), c.stored);
        if (profile) {
            EXPECT_EQ(profile->data->nickname, c.storedNickname);
        }
    }
}

// The save has to outlive its screen: the answer is stored although no view is left to close or to
// show a banner.
TEST_F(ProfileFieldEditorsTest, AnAnswerAfterTheScreenHasGoneStillStores) {
    storeProfile();
    demo().addRoute("POST", "/api/v3/user", Response::jsonText(R"({"status":)" + kOk + "}"));
    auto screen = ModuleBuilder::createFullNameModule();
    showPushed(screen);
    screen->outlets().field->setText("Ana Maria");
    screen->saveDidTapped();
    // The weak pointer shows that neither the navigation stack nor the pending save keeps the
    // screen alive once the test lets go of it.
    std::weak_ptr<FullNameViewController> gone = screen;
    navigation->popViewController(false);
    screen.reset();
    EXPECT_TRUE(drain());
    EXPECT_TRUE(gone.expired());
    // The condition reads the store, since there is no screen to watch. The stored name was "Ana
    // Lee", so "Ana Maria" can only come from this save.
    waitFor(1, [] { return ProfileStore::read()->data->displayName == "Ana Maria"; });
    EXPECT_EQ(ProfileStore::read()->data->displayName, "Ana Maria");
}

TEST_F(ProfileFieldEditorsTest, NicknameLimitsAndSaveStates) {
    auto screen = ModuleBuilder::createNicknameModule();
    showPushed(screen);
    auto* field = screen->outlets().field.get();
    auto* save = screen->outlets().btnSave.get();
    // Nothing stored: an empty field, no clear button, Save dimmed and deaf.
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(screen->outlets().btnClearTF->isHidden());
    EXPECT_EQ(save->alpha(), 0.5);
    EXPECT_FALSE(save->isUserInteractionEnabled());

    type(field, " ");
    EXPECT_EQ(field->text(), "") << "a lone space is cleared";
    // The lower limit counts characters as the user sees them: the emoji is one, which makes three
    // here, and the "a" typed next is the fourth and enables Save. Too short a text dims the
    // button to 0.3, not to the 0.5 of the untouched screen.
    type(field, "an😀");
    EXPECT_FALSE(save->isEnabled()) << "three characters";
    EXPECT_FLOAT_EQ(save->alpha(), 0.3);
    type(field, "a");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->alpha(), 1.0);
    EXPECT_TRUE(save->isUserInteractionEnabled());

    // The upper limit of 16 counts UTF-16 units, where the emoji takes two: 14 + 2 = 16 is
    // accepted, 15 + 2 = 17 is refused. For plain letters 15 + 1 passes and 16 + 1 does not.
    const struct {
        std::string text;
        std::string added;
        bool accepted;
    } limits[] = {{std::string(15, 'a'), "b", true},
                  {std::string(16, 'a'), "b", false},
                  {std::string(14, 'a'), "😀", true},
                  {std::string(15, 'a'), "😀", false}};
    for (const auto& c : limits) {
        field->setText(c.text);
        // The range has length 0 at the end of the text, so it stands for typing one more
        // character. The call only asks; the field keeps its text.
        EXPECT_EQ(screen->shouldChangeCharacters(*field, {c.text.size(), 0}, c.added), c.accepted)
            << c.text.size();
    }

    auto fullname = ModuleBuilder::createFullNameModule();
    showPushed(fullname);
    EXPECT_TRUE(fullname->shouldChangeCharacters(*fullname->outlets().field.get(), {23, 0}, "b"));
    // The full name has a limit of its own: with 24 letters in the field, one more is refused.
    fullname->outlets().field->setText(std::string(24, 'a'));
    EXPECT_FALSE(fullname->shouldChangeCharacters(*fullname->outlets().field.get(), {24, 0}, "b"));
    fullname->outlets().field->setText("");
    type(fullname->outlets().field.get(), "A");
    EXPECT_EQ(fullname->outlets().btnSave->alpha(), 1.0) << "one letter is enough";
}

TEST_F(ProfileFieldEditorsTest, BirthDateShownPickedAndSent) {
    storeProfile(); // 2000-01-01
    demo().addRoute("POST", "/api/v3/user", Response::jsonText(R"({"status":)" + kOk + "}"));
    auto screen = ModuleBuilder::createBirthdateModule();
    showPushed(screen);
    // Three forms of the date are in play: the stored one shows as 2000-01-01, a picked one as
    // 23/11/87, and the request always carries year-month-day.
    EXPECT_EQ(screen->outlets().field->text(), "2000-01-01");
    EXPECT_EQ(screen->outlets().btnSave->alpha(), 1.0);

    // Saving an untouched wheel sends the stored date, not the day the screen opened.
    screen->saveDidTapped();
    waitFor(1, [&] { return !onTop(screen.get()); });
    EXPECT_EQ(boost::json::parse(demo().requests().at(0).body),
              boost::json::parse(R"({"dob":"2000-01-01"})"));

    auto again = ModuleBuilder::createBirthdateModule();
    showPushed(again);
    platform::TapSimulator::tap(*again->outlets().field.get());
    // The wheel is placed on the window, not inside the screen's own view.
    ASSERT_EQ(again->datePicker()->superview(), window.get());
    again->datePicker()->simulatePick(*platform::DateFormatter("yyyy-MM-dd").date("1987-11-23"));
    EXPECT_EQ(again->outlets().field->text(), "23/11/87");
    // A date 30 days ahead is pulled back to the maximum. That moves the wheel, so the 1987 date
    // has to be picked again before saving.
    again->datePicker()->simulatePick(platform::Date::now().addingTimeInterval(86400 * 30));
    EXPECT_EQ(again->datePicker()->date(), again->datePicker()->maximumDate()) << "no date after the opening";
    again->datePicker()->simulatePick(*platform::DateFormatter("yyyy-MM-dd").date("1987-11-23"));
    again->saveDidTapped();
    // The first save is still counted, as this test never clears the requests.
    waitFor(2, [&] { return !onTop(again.get()); });
    EXPECT_EQ(boost::json::parse(demo().requests().at(1).body),
              boost::json::parse(R"({"dob":"1987-11-23"})"));
    // The answer holds only a status, so the new date in the store comes from what was picked,
    // turned back into seconds.
    const auto stored = ProfileStore::read()->data->dob;
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(platform::DateFormatter("yyyy-MM-dd").string(platform::Date{static_cast<double>(*stored)}),
              "1987-11-23")
        << "seconds since 1970";
}

// Opening the wheel may already change the field: it starts on the stored gender if it has a row
// for it, else on Male. "other" is therefore shown as "Other" until the tap, then becomes "Male",
// and "male" is sent even if the wheel is never turned.
TEST_F(ProfileFieldEditorsTest, GenderWheelStartsOnTheStoredGender) {
    struct Case {
        std::optional<std::string> stored;
        std::string shown;
        std::string afterTap;
        std::string turnTo; // "" leaves the wheel
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"female", "Female", "Female", "", "female"},
        {"male", "Male", "Male", "Female", "female"},
        {std::nullopt, "", "Male", "", "male"},
        {"other", "Other", "Male", "", "male"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("none"));
        ProfileStore::remove();
        if (c.stored) {
            storeProfile();
            // Changes the gender alone; the case without a gender has no stored profile at all.
            ProfileStore::updateData([&](DataProfileModel& data) { data.gender = c.stored; });
        }
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/user", Response::jsonText(R"({"status":)" + kOk + "}"));
        auto screen = ModuleBuilder::createGenderModule();
        showPushed(screen);
        EXPECT_EQ(screen->outlets().field->text(), c.shown);
        // Save answers to taps from the start only when the field opens with a value.
        EXPECT_EQ(screen->outlets().btnSave->isUserInteractionEnabled(), !c.shown.empty());
        platform::TapSimulator::tap(*screen->outlets().field.get());
        // The wheel has just been added, and its rows need a layout pass before tapOn can hit one
        // by its text.
        window->layoutIfNeeded();
        EXPECT_EQ(screen->outlets().field->text(), c.afterTap);
        if (!c.turnTo.empty()) {
            tapOn(c.turnTo);
        }
        tapOn("Done");
        EXPECT_EQ(screen->picker()->superview(), nullptr);
        screen->saveDidTapped();
        waitFor(1, [&] { return !onTop(screen.get()); });
        // The field shows the gender with a capital letter, the request sends it in lower case.
        EXPECT_EQ(boost::json::parse(demo().requests().at(0).body),
                  boost::json::parse(R"({"gender":")" + c.sent + R"("})"));
    }
}

TEST_F(ProfileFieldEditorsTest, EmailAvailabilityOnTheVirtualClock) {
    demo().addRoute("POST", "/api/v3/user/exist",
                    Response::jsonText(R"({"status":)" + statusBlock(0, "", "Email available") + "}"));
    auto screen = ModuleBuilder::createEmailModule();
    showPushed(screen);
    auto* field = screen->outlets().field.get();
    EXPECT_EQ(screen->outlets().btnSave->currentTitle(), "Verify");
    EXPECT_FALSE(screen->outlets().btnSave->isUserInteractionEnabled());

    type(field, "a@b");
    // The 3 s are longer than the 2 s pause, so it is the short text, not the clock, that holds
    // the request back.
    EXPECT_TRUE(support::drainAcross(3));
    EXPECT_TRUE(demo().requests().empty()) << "three characters ask nothing";

    type(field, ".c");
    EXPECT_TRUE(support::drainAcross(1.5));
    type(field, "o");
    // 1.5 s and 1.9 s make 3.4 s since ".c" was typed, but only 1.9 s since the "o". Another 0.2 s
    // passes the 2 s mark, and one request goes out with the whole address.
    EXPECT_TRUE(support::drainAcross(1.9));
    EXPECT_TRUE(demo().requests().empty()) << "every edit restarts the 2 s";
    EXPECT_TRUE(support::drainAcross(0.2));
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(boost::json::parse(demo().requests()[0].body), boost::json::parse(R"({"username":"a@b.co"})"));
    EXPECT_EQ(demo().requests()[0].header("Authorization"), "user-token-f21");
    // The answer comes after the request has been recorded, so the test waits for the presenter's
    // state before it looks at the button and the banner.
    ASSERT_TRUE(loop().runUntil([&] { return screen->presenter()->state().addressAvailable; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(screen->outlets().btnSave->isUserInteractionEnabled());
    EXPECT_EQ(banners(*screen), std::vector<std::string>{"Email available"});

    // An edit locks Verify again; a late answer for the older text decides nothing.
    type(field, "m");
    EXPECT_FALSE(screen->presenter()->state().addressAvailable);
    screen->presenter()->didCheckEmail("a@b.co", true, "Email available");
    EXPECT_TRUE(drain());
    EXPECT_FALSE(screen->presenter()->state().addressAvailable);
    EXPECT_FALSE(screen->outlets().btnSave->isUserInteractionEnabled());
    screen->showChecking();
    EXPECT_TRUE(drain());
    EXPECT_EQ(banners(*screen), std::vector<std::string>{kChecking});
    // The same call with the current text does count: the presenter matches an answer by the
    // address it names, not by the request it came from.
    screen->presenter()->didCheckEmail("a@b.com", true, "Email available");
    EXPECT_TRUE(drain());
    EXPECT_TRUE(screen->presenter()->state().addressAvailable);

    platform::TapSimulator::tap(*screen->outlets().btnSave.get());
    EXPECT_TRUE(drain());
    auto* code = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(code, nullptr);
    // Verify posts no change to the profile. It opens the code screen and passes the checked
    // address along with the kind of flow.
    EXPECT_EQ(code->presenter()->state().opened.type, "edit-profile");
    EXPECT_EQ(code->presenter()->state().opened.emailEditProfile, "a@b.com");

    navigation->popViewController(false);
    EXPECT_TRUE(drain());
    // Emptying the field counts as an edit: the address that was just available is no longer, and
    // the clear button hides with the text.
    screen->clearTFDidTapped();
    EXPECT_FALSE(screen->presenter()->state().addressAvailable);
    EXPECT_TRUE(screen->outlets().btnClearTF->isHidden());
}

TEST_F(ProfileFieldEditorsTest, EmailAnswersThatRefuse) {
    // The first answer decodes and refuses with its own text. The second has code 0 but lacks the
    // messages, so it counts as an error and the address stays locked.
    const struct {
        Response reply;
        std::string banner;
    } cases[] = {
        {Response::jsonText(R"({"status":)" + statusBlock(1, "", "Email already used") + "}"),
         "Email already used"},
        {Response::jsonText(R"({"status":{"code":0}})"), "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/user/exist", c.reply);
        auto screen = ModuleBuilder::createEmailModule();
        showPushed(screen);
        type(screen->outlets().field.get(), "ana@orvo.example");
        EXPECT_TRUE(support::drainAcross(2));
        // The checking banner comes up first, so a wait for just any banner could end before the
        // answer is shown.
        waitFor(1, [&] { return !banners(*screen).empty() && banners(*screen).front() != kChecking; });
        EXPECT_FALSE(screen->presenter()->state().addressAvailable);
        EXPECT_EQ(banners(*screen), std::vector<std::string>{c.banner});
    }
}

TEST_F(ProfileFieldEditorsTest, PhoneNumberChecksTheFullNumberAndHandsItOver) {
    // The stored number includes the calling code: "62811" with code "62" leaves "811" for the
    // field.
    ProfileStore::write(
        kits::json::decode<ProfileModel>(
            R"({"data":{"id":7,"display_name":"Ana","phone_number":"62811","phone_code":"62"},)"
            R"("meta":{"image_path":""},"status":)" +
            kOk + "}")
            .value());
    // Both countries have the calling code 62, so the code alone cannot tell them apart, and the
    // later one, XI, is the one shown.
    demo().addRoute(
        "GET", "/api/v1/country_code",
        Response::jsonText(R"({"data":[{"id":1,"phone_code":"62","code":"ID","name":"Indonesia"},)"
                           R"({"id":2,"phone_code":"62","code":"XI","name":"Island"}],"status":)" +
                           kOk + "}"));
    demo().addRoute("POST", "/api/v3/user/exist",
                    Response::jsonText(R"({"status":)" + statusBlock(0, "", "Number available") + "}"));
    auto screen = ModuleBuilder::createPhoneNumberModule();
    showPushed(screen);
    auto* field = screen->outlets().field.get();
    EXPECT_EQ(field->text(), "811") << "the stored number less its \"62\"";
    // The country list is the first request of this screen, which puts the two availability checks
    // at index 1 and 2.
    ASSERT_TRUE(runUntilRequests(1));
    ASSERT_TRUE(
        loop().runUntil([&] { return field->phoneCode()->text() == "XI"; }, support::kWaitTimeoutSeconds))
        << "the last match";

    field->setText("");
    type(field, "00812");
    // Five digits and eleven more would make 16, one above the limit.
    EXPECT_FALSE(screen->shouldChangeCharacters(*field, {5, 0}, std::string(11, '1'))) << "at most 15";
    EXPECT_TRUE(support::drainAcross(2));
    ASSERT_TRUE(runUntilRequests(2));
    // One leading zero is dropped and the calling code put in front: "00812" becomes "0812", then
    // "620812".
    EXPECT_EQ(boost::json::parse(demo().requests()[1].body), boost::json::parse(R"({"username":"620812"})"));
    ASSERT_TRUE(loop().runUntil([&] { return screen->presenter()->state().numberAvailable; },
                                support::kWaitTimeoutSeconds));

    // A country picked re-checks at once, without a "+"; the earlier answer no longer counts.
    screen->didSelectCode("US", "+1");
    EXPECT_EQ(field->phoneCode()->text(), "US");
    ASSERT_TRUE(runUntilRequests(3));
    // The typed digits stay and only the prefix changes: "+1" loses its plus, and "1" with "0812"
    // gives "10812". The clock is not moved on here, since picking a country skips the 2 s pause.
    EXPECT_EQ(boost::json::parse(demo().requests()[2].body), boost::json::parse(R"({"username":"10812"})"));
    // A refusal that names the previous number must not take back what was found for "10812".
    screen->presenter()->didCheckPhoneNumber("620812", false, "taken");
    EXPECT_TRUE(drain());
    EXPECT_TRUE(screen->presenter()->state().numberAvailable) << "an answer for another number is dropped";

    platform::TapSimulator::tap(*screen->outlets().btnSave.get());
    EXPECT_TRUE(drain());
    auto* code = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->presenter()->state().opened.type, "edit-profile");
    // The code screen gets the number in both forms: whole as the username, and split into the
    // digits and the calling code.
    EXPECT_EQ(code->presenter()->state().opened.username, "10812");
    EXPECT_EQ(code->presenter()->state().opened.phoneEditProfile, "0812")
        << "the digits typed, less one leading zero";
    EXPECT_EQ(code->presenter()->state().opened.phoneCode, "1");
}

TEST_F(ProfileFieldEditorsTest, ProfileEditingRowsOpenTheirEditors) {
    storeProfile();
    auto editing = ModuleBuilder::createEditProfileNewModule();
    showPushed(editing);
    // The page fetches the profile each time it appears; its loading overlay takes no taps until then.
    const auto waitForProfile = [&] {
        return support::drainAfter([&] { return editing->viewIfLoaded()->isUserInteractionEnabled(); });
    };
    ASSERT_TRUE(waitForProfile());
    // Each row is tapped by its "#" name, and the cast tells which editor came up: it gives null
    // for any other kind of screen.
    const struct {
        const char* row;
        std::function<bool(platform::UIViewController*)> is;
    } rows[] = {
        {"#editProfile.nickname",
         [](auto* top) { return dynamic_cast<NicknameViewController*>(top) != nullptr; }},
        {"#editProfile.fullname",
         [](auto* top) { return dynamic_cast<FullNameViewController*>(top) != nullptr; }},
        {"#editProfile.birthdate",
         [](auto* top) { return dynamic_cast<BirthdateViewController*>(top) != nullptr; }},
        {"#editProfile.gender",
         [](auto* top) { return dynamic_cast<GenderViewController*>(top) != nullptr; }},
        {"#editProfile.email", [](auto* top) { return dynamic_cast<EmailViewController*>(top) != nullptr; }},
        {"#editProfile.phonenumber",
         [](auto* top) { return dynamic_cast<PhoneNumberViewController*>(top) != nullptr; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        tapOn(r.row);
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_TRUE(r.is(navigation->viewControllers().back().get()));
        navigation->popViewController(false);
        EXPECT_TRUE(support::drainAcross(1));
        // Popping makes the page appear again, which starts another fetch. Without this wait the
        // next tap could land on the loading overlay and open nothing.
        ASSERT_TRUE(waitForProfile());
    }
}

} // namespace
} // namespace orvo::testing
