/*
 * Drives the edit-profile screen against the demo service and checks what it requests, stores,
 * shows and logs. The fixture writes a known profile, pushes the editor and then waits twice: for
 * its two requests to be recorded, and for a condition showing that the answers were handled.
 * Tests that need other answers add their routes before opening, because the editor sends its
 * requests as it appears. The assertions then compare the stored defaults, the stored profile, the
 * presenter's state and the text of the outlets.
 */
#include "app/account/AccountFixture.hpp"

#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/UI/Account/EditProfile/EditProfilePresenter.hpp"
#include "Classes/UI/Account/EditProfile/EditProfileViewController.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfilePresenter.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileViewController.hpp"
#include "Core/Network/Models/LocationModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace orvo::testing {
namespace {

using demo_service::Response;

// The name Ana and the city Jakarta differ from the service's default profile and from what the
// save test types, so an assertion can tell which source a value came from. The save test also
// serves this same text as the answer.
const std::string kLegacyProfile =
    R"({"data":{"id":5,"display_name":"Ana","email":"ana@example.com","email_verified":"no",)"
    R"("phone_number":"0812","phone_verified":"no","location":"Jakarta","gender":"female","dob":0},)"
    R"("meta":{"image_path":"https://img.example/"},"status":)" +
    kOk + "}";

class LegacyEditProfileTest : public AccountFixture {
protected:
    // The profile is written after the base set-up and before the editor exists, so the screen
    // finds it on loading. The fixed zone keeps date handling independent of the machine.
    void SetUp() override {
        AccountFixture::SetUp();
        platform::TimeZone::setCurrent(platform::TimeZone::utc());
        ProfileStore::write(kits::json::decode<ProfileModel>(kLegacyProfile).value());
    }
    // Releases the editor while the base fixture still stands, and restores the time zone so that
    // UTC does not carry over into later tests.
    void TearDown() override {
        editor.reset();
        platform::TimeZone::resetCurrent();
        AccountFixture::TearDown();
    }

    // Opens the editor and runs until `answered` says its two requests have been handled.
    void open(const std::function<bool()>& answered) {
        editor = std::make_shared<EditProfileViewController>();
        showPushed(editor);
        // A recorded request says nothing about its answer having been handled, which is why a
        // second wait follows.
        ASSERT_TRUE(runUntilRequests(2));
        waitUntil(answered);
    }
    // The default answers: the fixtures' locations and profile.
    void open() {
        // The two answers may come in either order, so both signs are needed: rows show that the
        // locations were handled, and the email changes once the fetched profile has replaced
        // Ana's.
        open([&] {
            return !editor->presenter->state().locationRows.empty() &&
                   ProfileStore::read()->data->email == "viewer@orvo.example";
        });
    }
    // A failed ASSERT_TRUE leaves only this helper, so the calling test carries on and checks
    // pointers again itself.
    void waitUntil(const std::function<bool()>& done) { ASSERT_TRUE(support::drainAfter(done)); }
    // Searches both the editor and the navigation controller, so the tests do not depend on which
    // of them presents the alert.
    platform::UIAlertController* alert() const {
        return support::presentedAlert({editor.get(), navigation.get()});
    }

    std::shared_ptr<EditProfileViewController> editor;
};

TEST_F(LegacyEditProfileTest, EveryAppearanceStoresLocationsAndProfile) {
    open();
    std::set<std::string> paths; // the two requests run side by side; pictures are left out
    for (const auto& request : demo().requests()) {
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        if (request.path.rfind("/api/", 0) == 0) {
            paths.insert(request.method + " " + request.path);
        }
    }
    // A set ignores order and merges repeats, so this checks which endpoints were asked, not how
    // often.
    EXPECT_EQ(paths, (std::set<std::string>{"GET /api/v1/locations", "GET /api/v1/user"}));
    const auto stored = Defaults::get(DefaultsKeys::location);
    ASSERT_TRUE(stored && stored->data);
    EXPECT_EQ(*stored->data, (std::vector<std::string>{"Bandung", "Jakarta", "Surabaya"}));
    EXPECT_EQ(editor->presenter->state().locationRows, *stored->data);
    EXPECT_EQ(ProfileStore::read()->data->displayName, "Demo Viewer") << "the fetched profile is stored";
    EXPECT_EQ(editor->outlets().tvFullName.get()->text(), "Demo Viewer");
}

TEST_F(LegacyEditProfileTest, RefusedAnswersShowTheirMessageAndStoreNothing) {
    demo().addRoute("GET", "/api/v1/locations", Response::statusBlock(200, 4, "No cities", ""));
    demo().addRoute("GET", "/api/v1/user", Response::text("<html>", 500, "text/html"));
    open([&] { return alert() != nullptr; });
    EXPECT_FALSE(Defaults::get(DefaultsKeys::location));
    EXPECT_EQ(ProfileStore::read()->data->displayName, "Ana");
    ASSERT_NE(alert(), nullptr);
    // Either text passes, because the test does not fix which of the two failures is handled
    // first.
    EXPECT_TRUE(alert()->message() == "No cities" || alert()->message() == "Internal Error");
}

TEST_F(LegacyEditProfileTest, SaveSendsTheFourFieldsAndLogsWithTheEarlierProfile) {
    demo().addRoute("GET", "/api/v1/user", Response::jsonText(kLegacyProfile));
    // The fetched profile equals the stored one, so only the location rows can signal progress
    // here.
    open([&] { return !editor->presenter->state().locationRows.empty(); });
    editor->outlets().tvFullName.get()->setText("Ana Lee");
    editor->outlets().tvDateOfBirth.get()->setText("1990-02-03");
    editor->outlets().tvGender.get()->setText("Female");
    editor->outlets().tvLocation.get()->setText("Bandung");
    // Drops what opening caused, so the two requests awaited below and the logged calls belong to
    // the save.
    demo().clearRequests();
    platform::MarketingService::sharedInstance().clearCalls();
    editor->saveProfile();
    ASSERT_TRUE(runUntilRequests(2)) << "the save and the profile refresh";
    waitUntil([&] { return alert() != nullptr; });
    const auto requests = demo().requests();
    const auto save = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& request) { return request.method == "POST"; });
    ASSERT_NE(save, requests.end());
    EXPECT_EQ(save->path, "/api/v1/user");
    // Both sides are parsed, so key order and spacing do not matter. The gender is typed as Female
    // and has to go out as female.
    EXPECT_EQ(boost::json::parse(save->body),
              boost::json::parse(
                  R"({"username":"Ana Lee","dob":"1990-02-03","gender":"female","location":"Bandung"})"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "Success");
    EXPECT_EQ(alert()->message(), "Saved!");
    bool logged = false;
    for (const auto& call : platform::MarketingService::sharedInstance().calls()) {
        if (call.name == "edit_profile") {
            logged = true;
            const auto text = platform::describe(call.parameters);
            // Jakarta is the city stored before the save and Ana Lee the newly typed name, so one
            // event carries old and new values together.
            EXPECT_NE(text.find("\"Jakarta\""), std::string::npos) << text;
            EXPECT_NE(text.find("\"Ana Lee\""), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(logged);
}

TEST_F(LegacyEditProfileTest, PhoneNumbersAreNormalisedBeforeTheCodeScreen) {
    open();
    // A leading 0 is replaced by 62, so 0812 becomes 62812, while +62812 just loses its plus.
    // Neither 812 nor +1812 opens a screen, and both stay without an error; the blank entry alone
    // shows one.
    const struct {
        const char* typed;
        const char* sent; // nothing: no screen opens
        const char* error;
    } cases[] = {
        {"0812", "62812", nullptr},  {"+62812", "62812", nullptr},
        {"62812", "62812", nullptr}, {"812", nullptr, nullptr},
        {"+1812", nullptr, nullptr}, {"", nullptr, "Phone number cannot be blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        editor->outlets().tvPhoneNumber.get()->setText(c.typed);
        editor->verifyPhoneNumber();
        EXPECT_TRUE(support::drainAcross(1));
        // The cast gives null when the top screen is of another type, as it is when the editor has
        // stayed in front.
        auto* code = dynamic_cast<OtpEditProfileViewController*>(navigation->viewControllers().back().get());
        if (c.sent != nullptr) {
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->presenter->state().phone, c.sent);
            EXPECT_TRUE(code->presenter->state().isFromProfile);
            navigation->popViewController(false);
            EXPECT_TRUE(support::drainAcross(1));
        } else {
            EXPECT_EQ(code, nullptr);
        }
        auto* error = editor->outlets().lblErrorPhoneNumber.get();
        // A hidden label counts as no error, whatever text it still holds.
        EXPECT_EQ(error->isHidden() ? std::string() : error->text(), c.error ? c.error : "");
    }
}

TEST_F(LegacyEditProfileTest, ThePhoneFieldTakesAtMostFifteenCharacters) {
    open();
    auto* field = editor->outlets().tvPhoneNumber.get();
    // Starts at 14 characters: two more would make 16 and are refused, one more reaches the limit
    // of 15, and the next is refused.
    field->setText("62812345678901");
    field->becomeFirstResponder();
    field->insertText("23");
    EXPECT_EQ(field->text(), "62812345678901") << "a paste that would make 16 is refused whole";
    field->insertText("2");
    EXPECT_EQ(field->text(), "628123456789012");
    field->insertText("3");
    EXPECT_EQ(field->text(), "628123456789012");
}

} // namespace
} // namespace orvo::testing
