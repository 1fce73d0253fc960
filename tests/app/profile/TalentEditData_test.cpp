/*
 * Drives the screen that edits one profile field at a time against a demo service, and checks what
 * is sent, shown and stored. The fixture seeds a profile and two tokens and opens an editor of a
 * given kind; the tests then set or type text, tap save and wait for the requests. Plain kinds
 * save with a POST, while e-mail and phone first ask whether the value is free and then lead on to
 * verification. Table tests that use the service rebuild the fixture for each case, so one case's
 * requests and stored values don't reach the next.
 */
#include "app/account/AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;
using Kind = TalentEditProfileNavigationType;
using Editor = TalentEditDataProfileViewController;

// Several tests depend on these values. The dob 631152000 is 1 January 1990, 00:00 UTC, in
// seconds; the gender is in capitals, unlike the picker's "Male"; the phone code has no plus; and
// the e-mail is 16 characters long, which one test deletes one by one.
const std::string kStoredDatumProfile =
    R"({"data":{"id":5,"display_name":"Rina Putri","nickname":"rina","gender":"FEMALE","dob":631152000,)"
    R"("phone_number":"81234","phone_code":"62","email":"rina@example.com"},)"
    R"("meta":{"image_path":""},"status":)" +
    kOk + "}";

class TalentEditDataTest : public AccountFixture {
protected:
    // The zone is set to UTC so that a stored second falls on the same calendar day on any
    // machine. The two tokens have different texts, which lets the tests tell which one a request
    // carries in its Authorization header.
    void SetUp() override {
        AccountFixture::SetUp();
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        Defaults::set(DefaultsKeys::token, std::string("visitor-or-user-token"));
        Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
        ProfileStore::write(kits::json::decode<ProfileModel>(kStoredDatumProfile).value());
    }
    // Undoes the set-up in reverse: the editor is released and the zone restored before the base
    // fixture goes down. Table tests also call this by hand, so it has to work while no editor has
    // been opened, as in their first case.
    void TearDown() override {
        editor.reset();
        platform::TimeZone::resetCurrent();
        AccountFixture::TearDown();
    }

    // The helpers below dereference `editor`, so they need this call first. A second call replaces
    // the editor held here.
    void open(Kind kind) {
        editor = ModuleBuilder::createTalentEditDataProfileModule(kind);
        showPushed(editor);
    }
    // Adds to the text already in the field instead of replacing it, so callers that want an exact
    // value clear the field first. The availability tests count on this typed input to set off a
    // request.
    void type(platform::UITextField& field, const std::string& text) {
        field.becomeFirstResponder();
        field.insertText(text);
    }
    // Needs a stored profile: the result of read() is dereferenced unchecked, and value() throws
    // when the profile carries no data. The caller gets a copy, which later saves don't alter.
    DataProfileModel stored() const { return ProfileStore::read()->data.value(); }
    bool saveEnabled() const { return editor->saveBtn.get()->isUserInteractionEnabled(); }
    bool noticeShown() const { return !editor->failedSuccessView.get()->isHidden(); }
    // Reads the label whether or not the notice is hidden, so visibility has to be asked for
    // separately with noticeShown.
    std::string notice() const { return editor->failedSuccessLabel.get()->text(); }

    std::shared_ptr<Editor> editor;
};

// No route is added here, so the demo service's own answer to the POST stands for the accepted
// save.
TEST_F(TalentEditDataTest, EachKindSavesOnlyItsKeyAndATakenSaveChangesOnlyThatStoredField) {
    // The birth date row goes through two forms: "17 May 1990" is sent as "1990-05-17" and stored
    // as 642902400, which is 631152000 plus 136 days of 86400 seconds. Rows with the body "{}"
    // still send a request and still get the success notice, but leave the stored value as it was.
    const struct {
        const char* label;
        Kind kind;
        const char* typed; // replaces the field's text
        const char* body;
        std::function<void(const DataProfileModel&)> expect;
    } cases[] = {
        {"username", Kind::Username, "rina_dance", R"({"nickname":"rina_dance"})",
         [](const DataProfileModel& d) { EXPECT_EQ(d.nickname, "rina_dance"); }},
        {"full name", Kind::Fullname, "Rina P", R"({"fullname":"Rina P"})",
         [](const DataProfileModel& d) { EXPECT_EQ(d.displayName, "Rina P"); }},
        {"empty full name: nothing stored changes", Kind::Fullname, "", "{}",
         [](const DataProfileModel& d) { EXPECT_EQ(d.displayName, "Rina Putri"); }},
        {"birth date, kept in seconds", Kind::Birthdate, "17 May 1990", R"({"dob":"1990-05-17"})",
         [](const DataProfileModel& d) { EXPECT_EQ(d.dob, 642902400); }},
        {"unreadable birth date is sent empty and changes nothing", Kind::Birthdate, "1990/05/17", "{}",
         [](const DataProfileModel& d) { EXPECT_EQ(d.dob, 631152000); }},
        {"gender in lower case", Kind::Gender, "Male", R"({"gender":"male"})",
         [](const DataProfileModel& d) { EXPECT_EQ(d.gender, "male"); }},
        {"location has no field", Kind::Location, "Bandung", "{}",
         [](const DataProfileModel& d) { EXPECT_EQ(d.location, std::nullopt); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework has already run SetUp once, so each case takes that down and builds a new
        // fixture. This is why front() below is this case's request, and a live fixture is left
        // for the framework's own final TearDown.
        TearDown();
        SetUp();
        const auto before = stored();
        open(c.kind);
        editor->textField.get()->setText(c.typed);
        editor->saveTapped();
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(drain());
        const auto request = demo().requests().front();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/v3/user");
        EXPECT_EQ(request.header("Authorization"), "login-new-token");
        // Both sides are parsed, so spacing and key order don't matter, but an extra or missing
        // key fails the case.
        EXPECT_EQ(boost::json::parse(request.body), boost::json::parse(c.body));
        c.expect(stored());
        auto unchanged = stored();
        c.expect(unchanged);
        // None of the cases edits the e-mail, so it has to equal the value read before the save.
        EXPECT_EQ(stored().email, before.email);
        EXPECT_EQ(notice(), "Your profile has been updated");
        EXPECT_FALSE(editor->textField.get()->isEnabled());
        // The two waits straddle the 3 s mark: at 2.9 s the editor is still on top, and 0.2 s
        // later, at 3.1 s, it has to be gone.
        EXPECT_TRUE(support::drainAcross(2.9));
        EXPECT_EQ(navigation->topViewController(), editor.get());
        EXPECT_TRUE(support::drainAcross(0.2));
        EXPECT_NE(navigation->topViewController(), editor.get()) << "fades out 3 s after a taken save";
    }
}

TEST_F(TalentEditDataTest, ARefusedOrFailedSaveShowsItsTextAndKeepsTheStoredProfile) {
    // A status block's message is shown even when the HTTP status is 500. "Internal Error" stands
    // in when there is no message to read: the body is not JSON, or it is JSON without a status
    // block.
    const struct {
        const char* label;
        Response answer;
        const char* message;
    } cases[] = {
        {"refused", Response::statusBlock(200, 7, "Username is taken", ""), "Username is taken"},
        {"refused with HTTP 500", Response::statusBlock(500, 9, "Try again later", ""), "Try again later"},
        {"not decodable", Response::text("<html>oops</html>", 502, "text/html"), "Internal Error"},
        {"no status block", Response::jsonText(R"({"data":{}})"), "Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        demo().addRoute("POST", "/api/v3/user", c.answer);
        // The whole profile is kept for comparison, so a change to any stored field by a failed
        // save is caught.
        const auto before = ProfileStore::read();
        open(Kind::Username);
        editor->textField.get()->setText("newname");
        editor->saveTapped();
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(drain());
        EXPECT_EQ(ProfileStore::read(), before);
        EXPECT_EQ(notice(), c.message);
        EXPECT_TRUE(editor->textField.get()->isEnabled()) << "the field takes input again";
        EXPECT_FALSE(saveEnabled()) << "until the next edit";
        // The notice goes away after the same 3 s as for a taken save, but here the editor stays
        // on top so the user can correct the text.
        EXPECT_TRUE(support::drainAcross(3));
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(navigation->topViewController(), editor.get());
    }
}

TEST_F(TalentEditDataTest, TheTwoAvailabilityChecksAndTheirAnswers) {
    // An empty `shown` and one holding "" differ. An e-mail answer without a status block sets the
    // notice to "" and hides it, while an undecodable one leaves the checking notice up. The phone
    // check reports the undecodable answer as "Internal Error" instead.
    const struct {
        const char* label;
        Kind kind;
        Response answer;
        std::optional<std::string> shown; // none: the checking notice stays
        bool verifyOn;
    } cases[] = {
        {"e-mail free", Kind::Email, Response::statusBlock(200, 0, "Email is available", ""),
         "Email is available", true},
        {"e-mail taken", Kind::Email, Response::statusBlock(200, 2, "Email is registered", ""),
         "Email is registered", false},
        {"e-mail answer without status", Kind::Email, Response::jsonText(R"({"data":1})"), "", false},
        {"e-mail answer not decodable", Kind::Email, Response::text("<html>", 500, "text/html"), std::nullopt,
         false},
        {"phone free", Kind::PhoneNumber, Response::statusBlock(200, 0, "Number is available", ""),
         "Number is available", true},
        {"phone answer not decodable", Kind::PhoneNumber, Response::text("<html>", 500, "text/html"),
         "Internal Error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        const bool email = c.kind == Kind::Email;
        demo().addRoute(email ? "GET" : "POST", "/api/v3/user/exist", c.answer);
        open(c.kind);
        if (email) {
            auto& field = *editor->textField.get();
            // The stored address is cleared first, since typed text would otherwise be added to
            // it.
            field.setText("");
            type(field, "New@Mail.co");
        } else {
            auto& field = *editor->phoneTextField.get();
            field.setText("");
            // With the stored code 62, "0812345" loses its zero and is asked for as "62812345".
            type(field, "0812345");
        }
        ASSERT_TRUE(runUntilRequests(1));
        const auto request = demo().requests().front();
        EXPECT_EQ(request.path, "/api/v3/user/exist");
        if (email) {
            EXPECT_EQ(request.queryValue("username"), "New@Mail.co") << "asked as typed";
            EXPECT_EQ(request.header("Authorization"), "visitor-or-user-token");
            // This has to be read before drain(), because the answer then replaces the checking
            // text.
            EXPECT_EQ(notice(), "*Your Email availability is checking…");
        } else {
            EXPECT_EQ(boost::json::parse(request.body), boost::json::parse(R"({"username":"62812345"})"))
                << "one leading zero dropped after the dialling code";
            EXPECT_EQ(request.header("Authorization"), "login-new-token");
        }
        ASSERT_TRUE(drain());
        if (c.shown) {
            EXPECT_EQ(notice(), *c.shown);
        } else {
            EXPECT_NE(notice().find("checking"), std::string::npos);
        }
        EXPECT_EQ(saveEnabled(), c.verifyOn);
        EXPECT_TRUE(support::drainAcross(3));
        // Once an answer has set the notice it is hidden again after 3 s; only the checking notice
        // has no such end.
        EXPECT_EQ(noticeShown(), !c.shown.has_value());
    }
}

TEST_F(TalentEditDataTest, OnlyTheAnswerForTheTextAskedLastCounts) {
    open(Kind::Email);
    auto& field = *editor->textField.get();
    field.setText("");
    type(field, "a@b.co");
    ASSERT_TRUE(runUntilRequests(1));
    type(field, "x"); // "a@b.cox" asks again
    ASSERT_TRUE(runUntilRequests(2));
    field.deleteBackward();
    field.deleteBackward(); // "a@b.c": no check, the earlier answers are stale
    ASSERT_TRUE(drain());
    EXPECT_FALSE(saveEnabled()) << "an answer for an older text never turns Verify on";

    // The presenter drops answers for a text other than the one asked last.
    auto* presenter = editor->presenter.get();
    presenter->checkEmail("one@x.co");
    presenter->checkEmail("two@x.co");
    // Only the message is set. The status code keeps its default, which the presenter takes as a
    // free address, as the "fresh" answer shows.
    const auto passed = [](const std::string& message) {
        PhoneNumberEntity answer;
        answer.status.messageClient = message;
        return ApiOutcome<PhoneNumberEntity>(answer);
    };
    presenter->userChecked("one@x.co", passed("stale"));
    EXPECT_FALSE(saveEnabled());
    presenter->userChecked("two@x.co", passed("fresh"));
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(notice(), "fresh");
    // The two checkEmail calls also sent real requests, which have to finish before the fixture
    // goes down.
    ASSERT_TRUE(drain());
}

TEST_F(TalentEditDataTest, TextRulesLimitsAndTheStartOfEachKind) {
    // A stored nickname over the limit opens empty; typing past 16 characters has no effect.
    auto profile = ProfileStore::read().value();
    // This nickname has 20 characters, 4 over the limit of 16. Below, 3 typed characters leave
    // save off, 13 more reach exactly 16 and turn it on, and the 17th is dropped.
    profile.data->nickname = "abcdefghijklmnopqrst";
    ProfileStore::write(profile);
    open(Kind::Username);
    auto& name = *editor->textField.get();
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(saveEnabled());
    type(name, "abc");
    EXPECT_FALSE(saveEnabled()) << "more than 3 characters";
    type(name, "defghijklmnop");
    EXPECT_EQ(name.text(), "abcdefghijklmnop");
    EXPECT_TRUE(saveEnabled());
    type(name, "q");
    EXPECT_EQ(name.text(), "abcdefghijklmnop");

    // Gender in capitals shows unchanged with row 1 selected; a picked row writes its item.
    TearDown();
    // The `name` reference belongs to the editor released just above and must not be used from
    // here on.
    SetUp();
    open(Kind::Gender);
    EXPECT_EQ(editor->textField.get()->text(), "FEMALE");
    EXPECT_EQ(editor->genderPicker->selectedRow(0), 1);
    EXPECT_FALSE(saveEnabled());
    editor->genderPicker->simulateSelect(0, 0);
    EXPECT_EQ(editor->textField.get()->text(), "Male");

    // The birth date shows the stored day; an empty e-mail shows its notice.
    TearDown();
    SetUp();
    // The stored second is midnight UTC, so in a zone west of UTC the same value would show as 31
    // December 1989.
    open(Kind::Birthdate);
    EXPECT_EQ(editor->textField.get()->text(), "01 January 1990");
    TearDown();
    SetUp();
    open(Kind::Email);
    EXPECT_EQ(editor->saveBtn.get()->title(platform::normal), "Verify");
    editor->textField.get()->becomeFirstResponder();
    for (int i = 0; i < 16; ++i) {
        editor->textField.get()->deleteBackward();
    }
    EXPECT_EQ(notice(), "*Invalid Email");
    ASSERT_TRUE(drain());
    EXPECT_EQ(notice(), "*Invalid Email") << "the checks on the way were for older texts";
}

TEST_F(TalentEditDataTest, VerificationGetsTheChangedDatum) {
    // The phone value has to be a whole number in full: "81-23" gives "0", not "81", and so do an
    // empty text and twenty nines, which exceed even a 64-bit integer. The username is passed on
    // unchanged in each case.
    const struct {
        const char* label;
        Kind kind;
        const char* username;
        const char* value;
        const char* phoneCode;
        const char* email;
        const char* phone;
    } cases[] = {
        {"phone", Kind::PhoneNumber, "628123", "8123", "62", "", "8123"},
        {"phone with a dash", Kind::PhoneNumber, "6281-23", "81-23", "62", "", "0"},
        {"empty phone", Kind::PhoneNumber, "62", "", "62", "", "0"},
        {"phone past the integer range", Kind::PhoneNumber, "62", "99999999999999999999", "62", "", "0"},
        {"e-mail", Kind::Email, "new@mail.com", "new@mail.com", "", "new@mail.com", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto input = TalentEditDataProfileRouter::verifyInput(c.username, c.value, c.phoneCode, c.kind);
        EXPECT_EQ(input.username, c.username);
        EXPECT_EQ(input.type, "edit-profile");
        EXPECT_EQ(input.emailEditProfile, c.email);
        EXPECT_EQ(input.phoneEditProfile, c.phone);
        EXPECT_EQ(input.phoneCode, c.phoneCode);
        EXPECT_TRUE(input.password.empty() && input.fullname.empty() && input.dob.empty() &&
                    input.gender.empty());
    }

    // The phone editor's Verify: the number without its leading zero, after the dialling code.
    open(Kind::PhoneNumber);
    EXPECT_EQ(editor->countryCodeField.get()->text(), "ID");
    editor->phoneTextField.get()->setText("08129");
    // For this kind, tapping save opens the verification screen. "08129" becomes "8129", and with
    // 62 in front the username is "628129".
    editor->saveTapped();
    auto* verify = dynamic_cast<VerifyViewController*>(navigation->topViewController());
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->presenter()->state().opened.username, "628129");
    EXPECT_EQ(verify->presenter()->state().opened.phoneEditProfile, "8129");
    EXPECT_EQ(verify->presenter()->state().opened.phoneCode, "62");
    EXPECT_TRUE(editor->hidesBottomBarWhenPushed());
    ASSERT_TRUE(drain());
}

TEST_F(TalentEditDataTest, APickedDiallingCodeLosesItsPlusAndChecksAtOnce) {
    open(Kind::PhoneNumber);
    editor->phoneTextField.get()->setText("0777");
    // The picker hands over "+44". The editor keeps "44" and asks at once, without further typing:
    // "0777" loses its zero, which gives "44777".
    editor->didSelectCode("GB", "+44");
    EXPECT_EQ(editor->countryCodeField.get()->text(), "GB");
    EXPECT_EQ(editor->phoneCode, "44");
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(boost::json::parse(demo().requests().front().body),
              boost::json::parse(R"({"username":"44777"})"));
    ASSERT_TRUE(drain());
}

TEST(TalentEditProfileNavigationTypeTest, RawValuesAreTheCaseNames) {
    // The cast needs the enumerators to run from 0 without gaps, in the order of the names table.
    // The lookup is exact, so the lower-case "email" finds nothing.
    for (std::size_t index = 0; index < kTalentEditProfileNavigationTypeNames.size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        EXPECT_EQ(talentEditProfileNavigationType(rawValue(kind)), kind);
    }
    EXPECT_EQ(talentEditProfileNavigationType("email"), std::nullopt);
    EXPECT_EQ(talentEditProfileNavigationType(""), std::nullopt);
}

} // namespace
} // namespace orvo::testing
