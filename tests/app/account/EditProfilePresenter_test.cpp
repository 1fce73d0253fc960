/*
 * Checks how the profile editor's presenter turns answers into stored data, kept state and calls
 * on its view. Some tests send requests to the demo service and run the loop until loading has
 * ended; others hand a made-up answer straight to the presenter, so no "loading" is recorded
 * there. The view may be destroyed before the presenter, and accepted answers must still take
 * effect. The stored profile, the stored locations and the platform services are shared state, so
 * what a test stores or clears beforehand decides what it sees.
 */
#include "AccountFixture.hpp"

#include "Classes/UI/Account/EditProfile/EditProfilePresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Decode.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// What the profile editor was told, in order.
struct RecordingEditProfileView : EditProfileView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void onProfileLoaded() override { calls.push_back("profile"); }
    void onProfileSaved() override { calls.push_back("saved"); }
    void onVerifyEmailSent() override { calls.push_back("e-mail sent"); }
    void onAvatarUpdated(const ProfilePictureModel&) override { calls.push_back("photo"); }
    // Joins the rows into one entry, so a single comparison covers both their content and their
    // order: "Jakarta" and "Bandung" become "locations Jakarta,Bandung".
    void setLocations(std::vector<std::string> locations) override {
        std::string joined;
        for (const auto& location : locations) {
            joined += (joined.empty() ? "" : ",") + location;
        }
        calls.push_back("locations " + joined);
    }
};

// Has no photo, no birth date and no verified flags. The photo test relies on starting without a
// photo, and the marketing test on the date that stands in for a missing one.
const std::string kEditorProfileBody =
    R"({"data":{"id":77,"email":"ana@example.com","phone_number":"0812","location":"Jakarta"},
        "meta":{"image_path":""},"status":)" +
    kOk + "}";

class EditProfilePresenterTest : public AccountFixture {
protected:
    // Sends one request from a fresh editor and waits for the end of its loading.
    void send(const std::function<void(EditProfilePresenter&)>& request) {
        // On a second call the old view goes while the old presenter still exists, which the
        // presenter has to bear. Both are new for each request, so neither calls nor state carry
        // over.
        view = std::make_unique<RecordingEditProfileView>();
        presenter = std::make_unique<EditProfilePresenter>(view.get());
        request(*presenter);
        // Waits for "loaded" as the last entry, not just for an entry: "loading" is recorded as
        // soon as the request starts, and "loaded" follows the outcome whether it was accepted or
        // refused.
        ASSERT_TRUE(
            loop().runUntil([&] { return !view->calls.empty() && view->calls.back() == "loaded"; }, 10));
    }

    std::unique_ptr<RecordingEditProfileView> view;
    std::unique_ptr<EditProfilePresenter> presenter;
};

TEST_F(EditProfilePresenterTest, AcceptedLocationsAreStoredAndListedARefusalKeepsTheStoredOnes) {
    demo().addRoute("GET", "/api/v1/locations",
                    Response::jsonText(R"({"data":["Jakarta","Bandung"],"status":)" + kOk + "}"));
    send([](EditProfilePresenter& p) { p.getLocation(); });
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "locations Jakarta,Bandung", "loaded"}));
    EXPECT_EQ(presenter->state().locationRows, (std::vector<std::string>{"Jakarta", "Bandung"}));

    // The refusal also carries data, "Bogor", which must be neither stored nor listed. Of the two
    // texts in its status block, the second, "Not now", is the one shown.
    demo().clearRoutes();
    demo().addRoute(
        "GET", "/api/v1/locations",
        Response::jsonText(R"({"data":["Bogor"],"status":)" + statusBlock(4, "x", "Not now") + "}"));
    send([](EditProfilePresenter& p) { p.getLocation(); });
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "failure Not now", "loaded"}));
    const auto stored = Defaults::get(DefaultsKeys::location);
    ASSERT_TRUE(stored && stored->data);
    EXPECT_EQ(*stored->data, (std::vector<std::string>{"Jakarta", "Bandung"}));
    EXPECT_TRUE(presenter->state().locationRows.empty()) << "a fresh editor lists nothing on a refusal";
}

// An accepted photo is stored in the profile before the editor shows it; a refused one changes
// nothing stored.
TEST_F(EditProfilePresenterTest, AnAcceptedPhotoIsStoredInTheProfile) {
    // The photo goes into the profile already stored, so there has to be one. It has no photo at
    // first, which lets the check after the refusal show that nothing was written.
    ProfileStore::write(*kits::json::decode<ProfileModel>(kEditorProfileBody));
    view = std::make_unique<RecordingEditProfileView>();
    presenter = std::make_unique<EditProfilePresenter>(view.get());
    presenter->avatarAnswered(ApiFailure{ApiFailure::Kind::status, "Too big", 3});
    EXPECT_FALSE(ProfileStore::read()->data->photoUrl);
    ProfilePictureModel accepted;
    accepted.data = DataProfilePictureModel{};
    accepted.data->photo = "ana.jpg";
    presenter->avatarAnswered(accepted);
    EXPECT_EQ(ProfileStore::read()->data->photoUrl, "ana.jpg");
    // The answers are handed over directly, so there is no "loading", but each still ends with
    // "loaded".
    EXPECT_EQ(view->calls, (std::vector<std::string>{"failure Too big", "loaded", "photo", "loaded"}));
}

TEST_F(EditProfilePresenterTest, AcceptedProfileAndSaveCountAfterTheEditorHasGone) {
    demo().addRoute("GET", "/api/v1/user", Response::jsonText(kEditorProfileBody));
    demo().addRoute("POST", "/api/v1/user", Response::jsonText(R"({"status":)" + kOk + "}"));
    {
        RecordingEditProfileView gone;
        // The presenter is a temporary and is destroyed at the end of this statement, with the
        // request still on its way; the view follows at the closing brace. The loop runs only
        // after that, so the answer arrives with both gone.
        EditProfilePresenter(&gone).getUserProfile();
    }
    // The profile must be stored before the save is sent, because the event reported for the save
    // takes the user's id and city from it.
    ASSERT_TRUE(loop().runUntil([] { return ProfileStore::isSignedIn(); }, 10));
    {
        RecordingEditProfileView gone;
        EditProfilePresenter(&gone).updateUser("ana", "1990-01-02", "F", "Bandung");
    }
    ASSERT_TRUE(loop().runUntil(
        [] {
            const auto events = platform::AnalyticsService::shared().calls("logEvent");
            // The list may still be empty while the answer is on its way, and back() on an empty
            // vector is undefined, so emptiness is tested first.
            return !events.empty() && events.back().name == "edit_profile";
        },
        10));
    const auto event = platform::AnalyticsService::shared().calls("logEvent").back();
    EXPECT_EQ(event.parameters.at("user_id"), platform::ServiceValue(std::string("77")));
    // The city is the stored "Jakarta", not the "Bandung" just sent, because the save's answer has
    // only a status and the stored profile is unchanged. The user name is the one passed to
    // updateUser.
    EXPECT_EQ(event.parameters.at("city"), platform::ServiceValue(std::string("Jakarta")));
    EXPECT_EQ(event.parameters.at("username"), platform::ServiceValue(std::string("ana")));
}

TEST_F(EditProfilePresenterTest, ARefusedSaveIsShownAndNotReported) {
    demo().addRoute("POST", "/api/v1/user",
                    Response::jsonText(R"({"status":)" + statusBlock(5, "x", "Name taken") + "}"));
    // With a profile stored, the data that the event takes is there, so a missing event points to
    // the refusal.
    ProfileStore::write(*kits::json::decode<ProfileModel>(kEditorProfileBody));
    send([](EditProfilePresenter& p) { p.updateUser("ana", "1990-01-02", "F", "Bandung"); });
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "failure Name taken", "loaded"}));
    for (const auto& event : platform::AnalyticsService::shared().calls("logEvent")) {
        EXPECT_NE(event.name, "edit_profile");
    }
}

// Each request keeps its answer as its state: the accepted record or the failure's text (made-up
// answers, no network).
TEST_F(EditProfilePresenterTest, EachRequestKeepsItsAnswerAlsoAfterTheEditorHasGone) {
    view = std::make_unique<RecordingEditProfileView>();
    presenter = std::make_unique<EditProfilePresenter>(view.get());
    // Has to stay a reference: the checks below read answers that arrive after this line, which a
    // copy would not show.
    const auto& state = presenter->state();
    EXPECT_FALSE(state.locations || state.emailVerification || state.profile || state.save || state.avatar);

    // One refused, one accepted and one network failure, each kept in its own member, so a later
    // answer does not overwrite an earlier one.
    const ApiFailure refused{ApiFailure::Kind::status, "Name taken", 5};
    presenter->userUpdateAnswered(refused);
    presenter->verifyEmailAnswered(VerifyOtpModel{});
    presenter->avatarAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*state.save->failure(), "Name taken");
    EXPECT_NE(state.emailVerification->value(), nullptr);
    EXPECT_EQ(*state.avatar->failure(), "offline");
    EXPECT_EQ(view->calls, (std::vector<std::string>{"failure Name taken", "loaded", "e-mail sent", "loaded",
                                                     "failure offline", "loaded"}));

    // From here on the presenter has no view to tell. The answers must still be kept, and handling
    // them must not touch the destroyed view.
    view.reset();
    presenter->profileAnswered(*kits::json::decode<ProfileModel>(kEditorProfileBody));
    presenter->locationAnswered(LocationModel{});
    ASSERT_NE(state.profile->value(), nullptr);
    ASSERT_TRUE(state.profile->value()->data);
    EXPECT_EQ(state.profile->value()->data->id, 77);
    EXPECT_NE(state.locations->value(), nullptr);
}

// The stored profile the fields show, read by the presenter: what is still to verify and the phone
// field's text.
TEST_F(EditProfilePresenterTest, TheStoredProfileIsReadWithWhatIsStillToVerify) {
    // One stored profile and what the editor's fields should make of it. The data is JSON text
    // that is put into a complete record, so "null" means a stored profile without data, which is
    // not the same as nothing stored.
    struct Case {
        const char* name;
        std::optional<std::string> data; // the stored profile's data; none: nothing stored
        bool emailPending;
        bool phonePending;
        std::string phoneText;
    };
    // An address or number is pending when it is missing or empty, or when its flag is "no"; a
    // missing flag counts as verified. The phone field shows the stored number, such as "0812",
    // and falls back to "62" when there is none.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, true, true, "62"},
        {"both verified",
         R"({"email":"ana@example.com","email_verified":"yes","phone_number":"0812","phone_verified":"yes"})",
         false, false, "0812"},
        {"both to verify",
         R"({"email":"ana@example.com","email_verified":"no","phone_number":"0812","phone_verified":"no"})",
         true, true, "0812"},
        {"no verified flags", R"({"email":"ana@example.com","phone_number":"0812"})", false, false, "0812"},
        {"empty address and number", R"({"email":"","phone_number":""})", true, true, "62"},
        {"no data", R"(null)", true, true, "62"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each case, or the first case, which stores nothing, could read a profile
        // left by an earlier test.
        ProfileStore::remove();
        if (c.data) {
            ProfileStore::write(*kits::json::decode<ProfileModel>(
                R"({"data":)" + *c.data + R"(,"meta":{"image_path":""},"status":)" + kOk + "}"));
        }
        view = std::make_unique<RecordingEditProfileView>();
        presenter = std::make_unique<EditProfilePresenter>(view.get());
        EXPECT_FALSE(presenter->state().shown) << "nothing read before the editor loads";
        presenter->readStoredProfile();
        const auto& state = presenter->state();
        // A stored profile whose data is null still counts as shown. Only the case with nothing
        // stored leaves this empty, although both give the same pending flags and phone text.
        EXPECT_EQ(state.shown.has_value(), c.data.has_value());
        EXPECT_EQ(state.emailPending(), c.emailPending);
        EXPECT_EQ(state.phonePending(), c.phonePending);
        EXPECT_EQ(state.phoneText(), c.phoneText);
        EXPECT_TRUE(view->calls.empty()) << "reading draws nothing by itself";
    }
}

// A fresh profile is read again before the editor draws it, and the services learn the user from
// it; after the editor has gone nothing is read or told.
TEST_F(EditProfilePresenterTest, AFreshProfileIsReadThenShownAndTheUserMadeKnown) {
    auto& marketing = platform::MarketingService::sharedInstance();
    const auto fresh = *kits::json::decode<ProfileModel>(kEditorProfileBody);
    ProfileStore::write(fresh); // as the answer's first step stores it
    view = std::make_unique<RecordingEditProfileView>();
    presenter = std::make_unique<EditProfilePresenter>(view.get());
    // The service is shared and keeps its calls, so the list is emptied to leave just those that
    // the answer causes.
    marketing.clearCalls();
    presenter->profileAnswered(fresh);
    ASSERT_TRUE(presenter->state().shown && presenter->state().shown->data);
    EXPECT_EQ(presenter->state().shown->data->id, 77);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"profile", "loaded"}));
    // Each call becomes its method and parameters in one string, so the comparison fails on a
    // wrong value, a missing or extra call, or a changed order.
    std::vector<std::string> told;
    for (const auto& call : marketing.calls()) {
        told.push_back(call.method + " " + platform::describe(call.parameters));
    }
    // The birth date is the event manager's: no stored date is 0 seconds, 1 January 1970.
    EXPECT_EQ(told, (std::vector<std::string>{
                        R"(setUserId {"value": "77"})", R"(setName {"value": ""})",
                        R"(setEmail {"value": "ana@example.com"})", R"(setCity {"value": "Jakarta"})",
                        R"(setDayOfBirth {"value": 1})", R"(setMonthOfBirth {"value": 1})",
                        R"(setYearOfBirth {"value": 1970})"}));

    marketing.clearCalls();
    // The storage is emptied so that reading it again would show: the presenter would then lose
    // its shown profile. That the profile stays proves nothing was read once the view had gone.
    ProfileStore::remove();
    view.reset();
    presenter->profileAnswered(fresh);
    EXPECT_TRUE(presenter->state().shown) << "the profile shown last stays";
    EXPECT_TRUE(marketing.calls().empty());
}

} // namespace
} // namespace orvo::testing
