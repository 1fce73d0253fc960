/*
 * Takes the sign-up path through real view controllers made by ModuleBuilder: the name and
 * password screen, the personal form with its hand-over to the code step, the success screen and
 * the interest picker. The tests type into outlets, tap or call a screen's handlers, then read
 * labels, presenter state and the navigation stack. The demo service answers the routes a test
 * adds and records the requests, which show what was really sent. Much of the work is delayed or
 * asynchronous, so a test drains or runs the loop before it looks at the result.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/PhoneNumberTextField.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UILabel.hpp"

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// Body of an answer to the name check. In these tests code 0 clears the error flag of the name
// asked for, and 3 sets it.
std::string availability(long long code, const std::string& message) {
    return R"({"status":)" + statusBlock(code, message, "client") + "}";
}

class NewRegisterTest : public AccountFixture {
protected:
    // An override replaces the base set-up, so that is called by hand first. The screen is pushed
    // before the test body starts, and the checks it makes on loading are therefore the first
    // requests a test sees.
    void SetUp() override {
        AccountFixture::SetUp();
        screen = ModuleBuilder::createNewRegisterModule();
        showPushed(screen);
    }

    // Empties the field before inserting, because insertText adds to what is there: typing
    // "1234567" and then "12345678" would otherwise leave fifteen characters.
    void type(platform::UITextField* field, const std::string& text) {
        field->becomeFirstResponder();
        field->setText("");
        field->insertText(text);
    }

    // A hidden label counts as empty, so a text left over in it does not matter.
    std::string shown(platform::UILabel* label) const { return label->isHidden() ? "" : label->text(); }

    std::shared_ptr<NewRegisterViewController> screen;
};

TEST_F(NewRegisterTest, LoadSendsTheEmptyTextsOnceAndTheButtonFollowsTheFlags) {
    demo().addRoute("GET", "/api/v3/user/exist", Response::jsonText(availability(0, "")));
    EXPECT_TRUE(support::drainAcross(1));
    ASSERT_TRUE(runUntilRequests(2));
    std::vector<std::string> asked;
    for (const auto& request : demo().requests()) {
        asked.push_back(request.queryValue("username").value_or("?"));
    }
    std::sort(asked.begin(), asked.end()); // the two checks run side by side
    // Both tabs are checked on loading: the empty e-mail field asks for "", the empty phone field
    // for its code 62 alone. Sorting makes the order of arrival irrelevant.
    EXPECT_EQ(asked, (std::vector<std::string>{"", "62"}));
    EXPECT_FALSE(screen->outlets().btnRegister->isEnabled());

    type(screen->outlets().tfEmail.get(), "new@orvo.example");
    type(screen->outlets().tfPassword.get(), "1234567");
    // Seven characters are one short; the eight typed next are enough.
    EXPECT_EQ(shown(screen->outlets().lbErrorPassword.get()), "password must atleast be 8 character");
    type(screen->outlets().tfPassword.get(), "12345678");
    type(screen->outlets().tfRetypePassword.get(), "12345678");
    EXPECT_FALSE(
        screen->outlets().btnRegister->isEnabled()); // the service has not answered for the e-mail yet
    EXPECT_TRUE(support::drainAcross(1));
    // The e-mail flag stays set until an answer with code 0 clears it. That answer is the last
    // condition the button waits for, since both passwords already match.
    ASSERT_TRUE(loop().runUntil([&] { return !screen->presenter()->state().emailError; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(screen->outlets().btnRegister->isEnabled());
    EXPECT_DOUBLE_EQ(screen->outlets().btnRegister->alpha(), 1.0);

    // A changed password no longer matches the retype.
    type(screen->outlets().tfPassword.get(), "abcdefgh");
    // The new password has eight characters too, so the length rule is met and the mismatch alone
    // disables the button.
    EXPECT_EQ(shown(screen->outlets().lbErrorReType.get()), "password must match");
    EXPECT_FALSE(screen->outlets().btnRegister->isEnabled());

    screen->phoneTabTapped();
    EXPECT_EQ(screen->presenter()->state().tab, "phone");
    EXPECT_TRUE(screen->outlets().stackEmail->isHidden());
}

TEST_F(NewRegisterTest, AnAnswerCountsOnlyForTheNameItWasAskedFor) {
    EXPECT_TRUE(support::drainAcross(1));
    type(screen->outlets().tfEmail.get(), "taken@orvo.example");
    // The answers below are handed to the presenter by hand, which fixes their order: first the
    // one for the text now in the field, then the one for the text it replaced.
    type(screen->outlets().tfEmail.get(), "free@orvo.example");
    EXPECT_TRUE(support::drainAcross(1));

    // The older text's answer arrives last: it must not decide for the newer text.
    screen->presenter()->checkAnswered(
        "free@orvo.example", NewRegisterEntity{std::nullopt, std::nullopt, StatusNewRegister{0, "", ""}});
    EXPECT_FALSE(screen->presenter()->state().emailError);
    // Code 3 would set the flag if it counted. It was asked for a name no longer in the field, so
    // the flag stays clear and the error label stays empty.
    screen->presenter()->checkAnswered(
        "taken@orvo.example",
        NewRegisterEntity{std::nullopt, std::nullopt, StatusNewRegister{3, "Already used", ""}});
    EXPECT_FALSE(screen->presenter()->state().emailError);
    EXPECT_EQ(shown(screen->outlets().lbeErrorEmail.get()), "");

    // An answer for the phone tab's name lands on the phone tab, whichever tab shows.
    screen->presenter()->checkAnswered(
        "62", NewRegisterEntity{std::nullopt, std::nullopt, StatusNewRegister{3, "Taken", ""}});
    // "62" is the name of a phone tab with nothing typed. The label's text is read directly,
    // because shown() would give "" for a label that is hidden.
    EXPECT_TRUE(screen->presenter()->state().phoneError);
    EXPECT_EQ(screen->outlets().lbErrorPhone->text(), "Taken");
    // No status block: an empty message and the flag set.
    screen->presenter()->checkAnswered("free@orvo.example", NewRegisterEntity{});
    // The flag was cleared by the first answer and is set again here, so an answer without a
    // verdict blocks registration instead of letting the name through.
    EXPECT_TRUE(screen->presenter()->state().emailError);
}

TEST_F(NewRegisterTest, PhoneNamesForTheCheckAndTheForm) {
    demo().addRoute("GET", "/api/v3/user/exist", Response::jsonText(availability(0, "")));
    EXPECT_TRUE(support::drainAcross(1));
    // The two checks made on loading must have arrived before anything is typed; the indexes 2 and
    // 3 used below count on them.
    ASSERT_TRUE(runUntilRequests(2));
    screen->phoneTabTapped();
    type(screen->outlets().tfPhoneNumber.get(), "08123456");
    EXPECT_TRUE(support::drainAcross(1));
    ASSERT_TRUE(runUntilRequests(3));
    // The leading zero is dropped and the code put in front: 62 and 8123456.
    EXPECT_EQ(demo().requests()[2].queryValue("username"), "628123456");

    screen->didSelectCode("SG", "+65");
    // Choosing another country is enough to ask again, with nothing typed. The name sent keeps the
    // plus sign of "+65", while the state holds the bare "65" that is later handed to the form.
    ASSERT_TRUE(runUntilRequests(4));
    EXPECT_EQ(demo().requests()[3].queryValue("username"), "+658123456");
    EXPECT_EQ(screen->presenter()->state().phoneCode, "65");
    // The field shows the country's letters, not the dialling code.
    EXPECT_EQ(screen->outlets().tfPhoneNumber->phoneCode()->text(), "SG");

    type(screen->outlets().tfPassword.get(), "12345678");
    type(screen->outlets().tfRetypePassword.get(), "12345678");
    screen->buttonRegister();
    EXPECT_TRUE(support::drainAcross(1));
    auto* form = dynamic_cast<RegisterFormViewController*>(navigation->viewControllers().back().get());
    // The form must be on top of the stack before it can be read; the cast gives null for another
    // kind of screen.
    ASSERT_NE(form, nullptr);
    // The form gets the number without zero or code, and the code separately, unlike the name
    // check, which joins the two.
    EXPECT_EQ(form->presenter()->opened().username, "8123456");
    EXPECT_EQ(form->presenter()->opened().phoneCode, "65");
    EXPECT_EQ(form->presenter()->opened().password, "12345678");
}

class SignUpStepsTest : public AccountFixture {};

TEST_F(SignUpStepsTest, RegistrationFormRuleAndHandOver) {
    auto form = ModuleBuilder::createRegisterFormModule("ana@orvo.example", "12345678", "");
    showPushed(form);
    // The name may be left out, but one that is given needs four characters: "Ann" with three is
    // refused, "Anna" with four opens the code step.
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"Ann", false}, {"A", false}, {"", true}, {"Anna", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->tfFullname->setText(c.name);
        // Row 1 of the wheel is the one handed on as "female" below.
        form->genderPicker->simulateSelect(1, 0);
        form->btnRegisterForm();
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(form->lblErrorFullname->isHidden(), c.opens);
        auto* next = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
        EXPECT_EQ(next != nullptr, c.opens);
        if (next) {
            EXPECT_EQ(next->presenter()->state().opened.type, "registration");
            EXPECT_EQ(next->presenter()->state().opened.gender, "female");
            EXPECT_EQ(next->presenter()->state().opened.fullname, c.name);
            // Goes back to the form, so that the next row starts from it. Otherwise this code
            // screen would still be on top, and the cast could not tell what the next row's tap
            // did.
            navigation->popViewController(false);
            EXPECT_TRUE(support::drainAcross(1));
        }
    }
    // A twenty-sixth character is refused.
    form->tfFullname->setText(std::string(25, 'a'));
    // The range starts at 25 and has no length, so "b" would be added at the end of a text that is
    // already full.
    EXPECT_FALSE(form->shouldChangeCharacters(*form->tfFullname.get(), {25, 0}, "b"));
}

TEST_F(SignUpStepsTest, TheDateAndGenderWheelsFillTheirFields) {
    // Dates are picked as instants but compared as calendar days, so the zone is fixed; elsewhere
    // the same instant could fall on another day.
    platform::TimeZone::setCurrent(platform::TimeZone::utc());
    auto form = ModuleBuilder::createRegisterFormModule("ana@orvo.example", "12345678", "62");
    showPushed(form);
    // Expected upper limit of the date wheel, and the day that a later pick must fall back to.
    const platform::Date opened = platform::Date::now();

    // Tapping the birthday field brings up the date wheel with its Done bar; nothing is chosen yet.
    platform::TapSimulator::tap(*form->tfDob.get());
    ASSERT_NE(form->datePicker, nullptr);
    EXPECT_EQ(form->datePicker->superview(), window.get());
    EXPECT_EQ(form->datePicker->maximumDate(), opened);
    EXPECT_EQ(form->dob(), "");
    form->datePicker->simulatePick(*platform::DateFormatter("yyyy-MM-dd").date("1999-07-04"));
    EXPECT_EQ(form->tfDob->text(), "04/07/1999");
    // One choice, two forms: the field shows day/month/year, while dob() gives year-month-day, the
    // form that is handed on. For 4 July 1999 these are "04/07/1999" and "1999-07-04".
    EXPECT_EQ(form->dob(), "1999-07-04");
    tapOn("2000");
    EXPECT_EQ(form->dob(), "2000-07-04") << "a turn of the year wheel";
    // Picks a moment 400 days after the opening, 86400 seconds to a day; the wheel must come back
    // to its limit.
    form->datePicker->simulatePick(opened.addingTimeInterval(400 * 86400.0));
    EXPECT_EQ(form->dob(), platform::DateFormatter("yyyy-MM-dd").string(opened))
        << "no date after the opening";

    // Done closes the wheel; the gender wheel starts untouched, so the gender stays empty.
    platform::TapSimulator::tap(*form->tfGender.get());
    // Opening the gender wheel takes the date wheel off the window, although its own Done was not
    // tapped.
    EXPECT_EQ(form->datePicker->superview(), nullptr);
    ASSERT_EQ(form->genderPicker->superview(), window.get());
    EXPECT_EQ(form->genderPicker->frame().height(), 130);
    tapOn("Done");
    EXPECT_EQ(form->genderPicker->superview(), nullptr);
    EXPECT_EQ(form->tfGender->text(), "");
    platform::TapSimulator::tap(*form->tfGender.get());
    tapOn("Female");
    EXPECT_EQ(form->tfGender->text(), "Female");

    form->btnRegisterForm();
    EXPECT_TRUE(support::drainAcross(1));
    auto* next = dynamic_cast<VerifyViewController*>(navigation->viewControllers().back().get());
    ASSERT_NE(next, nullptr);
    // The code step receives the limited date, not the later one that was picked, and the gender
    // in lower case although the field shows "Female".
    EXPECT_EQ(next->presenter()->state().opened.dob, platform::DateFormatter("yyyy-MM-dd").string(opened));
    EXPECT_EQ(next->presenter()->state().opened.gender, "female");
    EXPECT_EQ(form->genderPicker->superview(), nullptr) << "the wheel leaves with the form";
    // The zone set at the start belongs to the whole process, so it is put back for the tests that
    // follow.
    platform::TimeZone::resetCurrent();
}

TEST_F(SignUpStepsTest, SuccessTextsAndRoutes) {
    // The stack sizes count the success screen itself and the root.
    struct Case {
        std::string type;
        std::size_t stackBefore;
        std::string text;
        std::size_t stackAfter;
    };
    // After the button, forget-password and edit-profile end on the root alone, from whatever
    // depth is tried, and change-password leaves two screens. "Registration" gets the bare thanks
    // and keeps the count at three.
    const std::vector<Case> cases = {
        {"forget-password", 5, "Thank you\n\nPassword has been successfully changed to the new one", 1},
        {"change-password", 5, "Thank you\n\nPassword has been successfully changed to the new one", 2},
        {"edit-profile", 4, "Thank you\n\nEdit Profile has been success", 1},
        {"forget-password", 3, "Thank you\n\nPassword has been successfully changed to the new one", 1},
        {"Registration", 3, "Thank you", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.stackBefore));
        auto success = ModuleBuilder::createSuccessViewModule(c.type);
        showPushed(std::make_shared<platform::UIViewController>());
        // The root, the plain controller just shown and the success screen make three, so the loop
        // adds the rest: for a stack of five it runs twice, for three not at all.
        for (std::size_t depth = 3; depth < c.stackBefore; ++depth) {
            navigation->pushViewController(std::make_shared<platform::UIViewController>(), false);
        }
        navigation->pushViewController(success, false);
        EXPECT_TRUE(support::drainAcross(1));
        ASSERT_EQ(navigation->viewControllers().size(), c.stackBefore);
        EXPECT_EQ(success->lblSuccess->text(), c.text);
        // Read before the button is tapped: showing the success screen leaves this key empty for
        // each type in the table.
        EXPECT_EQ(platform::UserDefaults::standard().string("showPopupProfile"), "");

        success->btnSuccess();
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_EQ(navigation->viewControllers().size(), c.stackAfter);
    }
}

TEST_F(SignUpStepsTest, InterestPickerTakesExactlyThree) {
    // Added before the picker is shown, because the picker asks for its list without a tap.
    demo().addRoute("GET", "/api/v1/genre",
                    Response::jsonText(
                        R"({"data":[{"id":1,"name":"Drama"},{"id":2,"name":"Comedy"},{"id":3,"name":"News"},
                                          {"id":4,"name":"Kids"}]})"));
    auto picker = ModuleBuilder::createInterestNewModule();
    showPushed(picker);
    ASSERT_TRUE(loop().runUntil([&] { return picker->presenter()->state().interests.size() == 4; },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(support::drainAcross(1));
    ASSERT_TRUE(runUntilRequests(1));
    // The whole query is compared as text, so the order of its parts and the commas encoded as %2C
    // count too.
    EXPECT_EQ(demo().requests()[0].query, "infos=id%2Cname%2Cimage&status=active");
    auto& grid = *picker->cvInterest.get();
    grid.layoutIfNeeded();
    // Calls the grid's selection handler directly. Items count from 0 and the ids above from 1, so
    // item 2 is id 3.
    auto tap = [&](int item) { picker->didSelectItem(grid, platform::IndexPath::forItem(item, 0)); };

    tap(0);
    tap(1);
    EXPECT_FALSE(picker->btnSaveInterest->isEnabled());
    tap(2);
    EXPECT_TRUE(picker->btnSaveInterest->isEnabled());
    // A fourth choice is refused: the first three stay chosen, and a pop-up gives the reason.
    tap(3);
    EXPECT_EQ(picker->presenter()->state().chosen, (std::vector<std::int64_t>{1, 2, 3}));
    PopUpReminderNew* popup = nullptr;
    for (const auto& view : window->subviews()) {
        // Keeps the first pop-up found and passes over the window's other subviews.
        popup = popup ? popup : dynamic_cast<PopUpReminderNew*>(view.get());
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->desc, "Cannot choose more than 3 Interest");
    popup->btnRedTapped();
    // Tapping a chosen item takes it out. With ids 1 and 3 left, the save button is dimmed again
    // until a third is added.
    tap(1);
    EXPECT_EQ(picker->presenter()->state().chosen, (std::vector<std::int64_t>{1, 3}));
    EXPECT_DOUBLE_EQ(picker->btnSaveInterest->alpha(), 0.5);
    tap(3);

    // Must be stored before saving: the interest request carries this value in its Authorization
    // header exactly as it is, without a prefix.
    Defaults::set(DefaultsKeys::loginNew, std::string("sign-in-token-f20"));
    demo().addRoute("POST", "/api/v2/interest", Response::jsonText(R"({"status":)" + kOk + "}"));
    demo().addRoute("POST", "/news/api/v1/token", Response::jsonText(R"({"data":{}})"));
    demo().addRoute("GET", "/api/v3/user",
                    Response::jsonText(R"({"data":{"id":9},"meta":{"image_path":""},"status":)" + kOk + "}"));
    picker->btnSave();
    ASSERT_TRUE(loop().runUntil([&] { return navigation->viewControllers().size() == 1; },
                                support::kWaitTimeoutSeconds));
    // The token is waited for separately from the return to the root, because reaching the root
    // does not show that it has been stored. The answer has no token in its data, so the key
    // exists with an empty text.
    ASSERT_TRUE(loop().runUntil([] { return Defaults::contains(DefaultsKeys::tokenNews); },
                                support::kWaitTimeoutSeconds));
    EXPECT_TRUE(ProfileStore::isSignedIn());
    EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), "");
    for (const auto& request : demo().requests()) {
        if (request.path == "/api/v2/interest") {
            // Item 3 was tapped after id 2 was taken out, so the ids sent are 1, 3 and 4.
            EXPECT_EQ(request.body, R"({"interest":[1,3,4]})");
            EXPECT_EQ(request.header("Authorization"), "sign-in-token-f20");
        }
    }
}

} // namespace
} // namespace orvo::testing
