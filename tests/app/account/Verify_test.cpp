/*
 * Checks the code step against the demo service at two levels. VerifyTest calls the interactor
 * directly and compares the report it sends back, the request body and what ends up in Defaults
 * and ProfileStore. VerifyScreenTest opens the whole screen, where a request for a code leaves
 * without a tap, typed digits start the check, and the results appear as labels, pop-ups and
 * changes of the navigation stack. Routes therefore have to be in place before a request is made
 * or a screen is opened, and the loop must run before an answer can be read.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/WaitTimeout.hpp"
#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// Each callback adds one line, so the length of the list shows how often the interactor reported.
struct RecordingVerifyOutput : VerifyInteractorOutputProtocol {
    std::vector<std::string> reports;
    void didRequestOtp(VerifyEntity entity) override {
        reports.push_back("requested " + (entity.status ? std::to_string(entity.status->code) : "-"));
    }
    void didVerifyOtp() override { reports.push_back("verified"); }
    void didReceiveLogin(LoginNewEntity entity) override {
        reports.push_back("login " + (entity.status ? std::to_string(entity.status->code) : "-"));
    }
    void didEditProfile() override { reports.push_back("edited"); }
    void didFail(const std::string& message) override { reports.push_back("fail " + message); }
};

class VerifyTest : public AccountFixture {
protected:
    // Makes one request and returns once something has been reported. The recorder is new each
    // time, so reports from an earlier row are not counted, and it stays in the member for the
    // test to read.
    void send(const std::function<void(VerifyInteractor&)>& request) {
        output = std::make_shared<RecordingVerifyOutput>();
        interactor.output = output;
        request(interactor);
        ASSERT_TRUE(loop().runUntil([&] { return !output->reports.empty(); }, support::kWaitTimeoutSeconds));
    }

    void storeProfile() {
        auto profile = kits::json::decode<ProfileModel>(
            R"({"data":{"id":5,"phone_number":"811","email":"old@example.com"},"meta":{"image_path":""},"status":)" +
            kOk + "}");
        ProfileStore::write(profile.value());
    }

    VerifyInteractor interactor;
    std::shared_ptr<RecordingVerifyOutput> output;
};

TEST_F(VerifyTest, EachRequestEndsInOneReport) {
    // One request with the answer it gets. An empty report stands for a failure whose text is not
    // fixed.
    struct Case {
        std::string name;
        std::string method, path;
        Response answer;
        std::function<void(VerifyInteractor&)> request;
        std::string report;
    };
    auto json = [](const std::string& body) { return Response::jsonText(body); };
    // The requests treat a refusal differently. A refused code request or password change is still
    // reported as an answer with its code, while a refused code check or profile change becomes a
    // failure with the client message. The body decides, not the HTTP status: a readable
    // acceptance under 400 is "verified", and an HTML page gives "Internal Error". An empty object
    // can be read and fails with an empty text, but a status without message_client cannot, even
    // with code 0.
    const std::vector<Case> cases = {
        {"code requested", "POST", "/api/v3/otp", json(R"({"status":)" + kOk + "}"),
         [](VerifyInteractor& i) { i.requestOtp("62811", "registration"); }, "requested 0"},
        {"code refused still reaches the screen", "POST", "/api/v3/otp",
         json(R"({"status":)" + statusBlock(3, "s", "Too many") + "}"),
         [](VerifyInteractor& i) { i.requestOtp("62811", "registration"); }, "requested 3"},
        {"code request error page", "POST", "/api/v3/otp", Response::text("<html/>", 500, "text/html"),
         [](VerifyInteractor& i) { i.requestOtp("62811", "registration"); }, "fail Internal Error"},
        {"code accepted under an HTTP error", "POST", "/api/v3/verify-otp",
         Response::jsonText(R"({"status":)" + kOk + "}", 400),
         [](VerifyInteractor& i) { i.verifyOtp("62811", "otp-SECRET"); }, "verified"},
        {"code refused", "POST", "/api/v3/verify-otp",
         json(R"({"status":)" + statusBlock(2, "s", "Wrong code") + "}"),
         [](VerifyInteractor& i) { i.verifyOtp("62811", "0000"); }, "fail Wrong code"},
        {"code check without status", "POST", "/api/v3/verify-otp", json("{}"),
         [](VerifyInteractor& i) { i.verifyOtp("62811", "0000"); }, "fail "},
        {"status without message_client", "POST", "/api/v3/verify-otp",
         json(R"({"status":{"code":0,"message_server":""}})"),
         [](VerifyInteractor& i) { i.verifyOtp("62811", "0000"); }, "fail Internal Error"},
        {"password change refused", "POST", "/api/v2/change-password",
         json(R"({"status":)" + statusBlock(9, "s", "No") + "}"),
         [](VerifyInteractor& i) { i.changePassword("1234", "pw-SECRET", "pw-SECRET"); }, "login 9"},
        {"profile change refused", "POST", "/api/v3/user",
         json(R"({"status":)" + statusBlock(6, "s", "Taken") + "}"),
         [](VerifyInteractor& i) { i.editUserProfile("0811", "", "0123", "62"); }, "fail Taken"},
        {"dropped connection", "POST", "/api/v3/register", json("{}").withFault(Fault::reset),
         [](VerifyInteractor& i) { i.registerAccount("1", "811", "pw", "", "", "", "d", "62"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows use the same path, so the answer of the row before has to go first.
        demo().clearRoutes();
        demo().addRoute(c.method, c.path, c.answer);
        send(c.request);
        ASSERT_EQ(output->reports.size(), 1u);
        if (c.report.empty()) {
            // Searching backwards from position 0 can match just there, so this asks whether the
            // report starts with "fail ".
            EXPECT_EQ(output->reports[0].rfind("fail ", 0), 0u) << output->reports[0];
        } else {
            EXPECT_EQ(output->reports[0], c.report);
        }
    }
}

TEST_F(VerifyTest, RegistrationStoresTheSessionOnlyWhenAccepted) {
    struct Case {
        std::string name;
        std::string body;
        // Expected content of both token keys afterwards; nullopt means that the keys must be
        // gone.
        std::optional<std::string> token;
        bool storesLogin;
    };
    // An accepted answer replaces both tokens, and one without data removes them but still stores
    // the login. A refusal leaves the "stale" values as they were and stores no login.
    const std::vector<Case> cases = {
        {"accepted", R"({"data":{"id":8,"access_token":"sign-in-token-f20"},"status":)" + kOk + "}",
         "sign-in-token-f20", true},
        {"accepted without data", R"({"status":)" + kOk + "}", std::nullopt, true},
        {"refused", R"({"status":)" + statusBlock(4, "s", "Expired code") + "}", "stale", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old values are planted so that "left alone" and "removed" look different, and the login
        // is taken out so that its presence afterwards comes from this row.
        Defaults::set(DefaultsKeys::token, std::string("stale"));
        Defaults::set(DefaultsKeys::loginNew, std::string("stale"));
        Defaults::remove(DefaultsKeys::login);
        demo().clearRoutes();
        // Empties the record, so that request 0 below belongs to this row.
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/register", Response::jsonText(c.body));

        send([](VerifyInteractor& i) {
            i.registerAccount("0123", "811", "pw-SECRET", "Ana", "1990-01-02", "female", "dev", "62");
        });

        EXPECT_EQ(Defaults::get(DefaultsKeys::token), c.token);
        EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), c.token);
        EXPECT_EQ(Defaults::contains(DefaultsKeys::login), c.storesLogin);
        const auto body = boost::json::parse(demo().requests().at(0).body);
        // The code travels as text and keeps its leading zero; as a number it would become 123.
        EXPECT_EQ(body.as_object().at("otp").as_string(), "0123");
    }
}

TEST_F(VerifyTest, ProfileChangeUpdatesTheStoredField) {
    struct Case {
        std::string name;
        // An empty text marks the field that is not being changed.
        std::string phone, email;
        bool stored;
        std::string expectedPhone, expectedEmail;
        std::string body;
    };
    // A phone change sends the number with its code, and an e-mail change has no phone fields at
    // all. With nothing stored the request still succeeds, but no profile is created.
    const std::vector<Case> cases = {
        {"phone", "0812", "", true, "0812", "old@example.com",
         R"({"phone_number":"0812","phone_code":"62","otp":"0123"})"},
        {"e-mail", "", "new@example.com", true, "811", "new@example.com",
         R"({"email":"new@example.com","otp":"0123"})"},
        {"nothing stored", "0812", "", false, "", "",
         R"({"phone_number":"0812","phone_code":"62","otp":"0123"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each row, since the row before may have left an updated profile behind.
        ProfileStore::remove();
        if (c.stored) {
            storeProfile();
        }
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/user", Response::jsonText(R"({"status":)" + kOk + "}"));

        send([&](VerifyInteractor& i) {
            // The phone code goes along with a phone change alone.
            i.editUserProfile(c.phone, c.email, "0123", c.email.empty() ? "62" : "");
        });

        EXPECT_EQ(output->reports, std::vector<std::string>{"edited"});
        // Both sides are parsed, so the order of the fields does not matter, while an extra or a
        // missing one still fails.
        EXPECT_EQ(boost::json::parse(demo().requests().at(0).body), boost::json::parse(c.body));
        const auto profile = ProfileStore::read();
        EXPECT_EQ(profile.has_value(), c.stored);
        // The row with nothing stored has no fields to compare; for it the check above is enough.
        if (profile) {
            EXPECT_EQ(profile->data->phoneNumber, c.expectedPhone);
            EXPECT_EQ(profile->data->email, c.expectedEmail);
        }
    }
}

class VerifyScreenTest : public AccountFixture {
protected:
    // The screen asks for a code once it is shown, so the caller adds the route for it beforehand.
    // Returning the shared pointer lets a test go on reading the screen after it has left the
    // stack.
    std::shared_ptr<VerifyViewController> open(VerifyInput input) {
        auto screen = ModuleBuilder::createVerifyModule(std::move(input));
        showPushed(screen);
        return screen;
    }

    static std::string timerText(VerifyViewController& screen) { return screen.outlets().lblTimer->text(); }

    // The pop-up on the key window, if any.
    PopUpReminderNew* popup() const {
        for (const auto& view : window->subviews()) {
            if (auto* shown = dynamic_cast<PopUpReminderNew*>(view.get())) {
                return shown;
            }
        }
        return nullptr;
    }
};

TEST_F(VerifyScreenTest, AddressSentForEachPurpose) {
    // The last field is the address expected in the request for a code.
    struct Case {
        std::string username, type, phoneCode, sent;
    };
    // An address goes out as it is, whatever the purpose. A number gets its phone code in front
    // and keeps a leading zero, so "0811223344" becomes "620811223344". For edit-profile nothing
    // is added: "62811223344" is sent unchanged.
    const std::vector<Case> cases = {
        {"ana@example.com", "registration", "62", "ana@example.com"},
        {"ana@example.com", "edit-profile", "62", "ana@example.com"},
        {"0811223344", "registration", "62", "620811223344"},
        {"811223344", "forget-password", "65", "65811223344"},
        {"62811223344", "edit-profile", "62", "62811223344"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username + " " + c.type);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("POST", "/api/v3/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
        VerifyInput input;
        input.username = c.username;
        input.type = c.type;
        input.phoneCode = c.phoneCode;
        auto screen = open(input);
        ASSERT_TRUE(runUntilRequests(1));
        const auto body = boost::json::parse(demo().requests()[0].body).as_object();
        EXPECT_EQ(body.at("username").as_string(), c.sent);
        EXPECT_EQ(body.at("type").as_string(), c.type);
        // The wording follows the "@" in the username, not the purpose.
        EXPECT_EQ(screen->outlets().lblNumberPhone->text(),
                  c.username.find('@') != std::string::npos
                      ? "Please enter verification code, sent via Email :"
                      : "Please enter verification code, sent via Sms :");
    }
}

TEST_F(VerifyScreenTest, CountdownResendAndThePopUp) {
    demo().addRoute("POST", "/api/v3/otp",
                    Response::jsonText(R"({"status":)" + statusBlock(0, "", "Code sent, 2 left") + "}"));
    VerifyInput input;
    input.username = "811223344";
    input.type = "registration";
    input.phoneCode = "62";
    auto screen = open(input);
    ASSERT_TRUE(runUntilRequests(1));
    // Waits for the message itself, because the request reaching the service does not mean that
    // its answer has been handled.
    ASSERT_TRUE(
        loop().runUntil([&] { return screen->presenter()->state().codeMessage == "Code sent, 2 left"; },
                        support::kWaitTimeoutSeconds));

    EXPECT_TRUE(support::drainAcross(1));
    // The first tick shows the full sixty seconds as 01:00; the next shows 59.
    EXPECT_EQ(timerText(*screen), "Resend code 01:00");
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(timerText(*screen), "Resend code 00:59");
    screen->resendCode(); // too early: nothing
    EXPECT_EQ(popup(), nullptr);
    // 58 more ticks take 59 down to 1. The one after that reaches 0, where the label turns into a
    // link that can be tapped.
    EXPECT_TRUE(support::drainAcross(58));
    EXPECT_EQ(timerText(*screen), "Resend code 00:01");
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(timerText(*screen), "Resend Code");
    EXPECT_TRUE(screen->outlets().lblTimer->isUserInteractionEnabled());

    screen->resendCode();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->title, "OTP Limits");
    EXPECT_EQ(popup()->desc, "Code sent, 2 left");
    // The link just opens the pop-up, which repeats the last code message; still one request has
    // gone out. The second follows when the red button is tapped.
    EXPECT_EQ(demo().requestCount(), 1u);
    popup()->btnRedTapped();
    ASSERT_TRUE(runUntilRequests(2));
    ASSERT_TRUE(drain()) << "the second code's answer lands before the screen is read";
    EXPECT_TRUE(support::drainAcross(1));
    // The new code starts the wait again from the top.
    EXPECT_EQ(timerText(*screen), "Resend code 01:00");
}

TEST_F(VerifyScreenTest, FourthDigitChecksAndRegistrationLeadsToSuccess) {
    demo().addRoute("POST", "/api/v3/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    demo().addRoute("POST", "/api/v3/verify-otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    demo().addRoute(
        "POST", "/api/v3/register",
        Response::jsonText(R"({"data":{"id":8,"access_token":"sign-in-token-f20"},"status":)" + kOk + "}"));
    VerifyInput input;
    input.username = "811223344";
    input.password = "pw-SECRET";
    input.fullname = "Ana";
    input.type = "registration";
    input.phoneCode = "62";
    auto screen = open(input);
    ASSERT_TRUE(runUntilRequests(1));

    const auto& codes = screen->outlets().tfCodes;
    auto* first = codes[0].get();
    first->becomeFirstResponder();
    // The first digit is 0, which also shows that the code is handled as text.
    first->insertText("0");
    first->insertText("9"); // a second character is refused
    EXPECT_EQ(first->text(), "0");
    for (auto* field : {codes[1].get(), codes[2].get(), codes[3].get()}) {
        // Typing a digit moves the focus on, so each field must already have it when its turn
        // comes. The digits are 0, 1, 1 and 3.
        EXPECT_TRUE(field->isFirstResponder());
        field->insertText(field == codes[3].get() ? "3" : "1");
    }
    // The code request made on opening, the check started by the fourth digit and the registration
    // that follows it; nothing is tapped in between. The indexes 1 and 2 below rely on that order.
    ASSERT_TRUE(runUntilRequests(3));
    // The root, the code screen and the success screen on top.
    ASSERT_TRUE(loop().runUntil([&] { return navigation->viewControllers().size() == 3; },
                                support::kWaitTimeoutSeconds));
    const auto requests = demo().requests();
    EXPECT_EQ(boost::json::parse(requests[1].body).as_object().at("otp").as_string(), "0113");
    const auto registration = boost::json::parse(requests[2].body).as_object();
    // Registration sends the bare number with the code in a field of its own, unlike the request
    // for a code, which joins them.
    EXPECT_EQ(registration.at("username").as_string(), "811223344");
    EXPECT_EQ(registration.at("phone_code").as_string(), "62");
    EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), "sign-in-token-f20");
    EXPECT_EQ(navigation->viewControllers().back()->nibName(), "SuccessViewViewController");
}

TEST_F(VerifyScreenTest, WrongCodeShowsThePopUpAndTheErrorLine) {
    demo().addRoute("POST", "/api/v3/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    demo().addRoute("POST", "/api/v3/verify-otp",
                    Response::jsonText(R"({"status":)" + statusBlock(2, "", "Wrong code") + "}"));
    VerifyInput input;
    input.username = "ana@example.com";
    input.type = "registration";
    auto screen = open(input);
    // A code answer without a status, handed in directly, brings up a pop-up too. It is closed
    // before the typing starts, since the wait below would otherwise end on this one.
    screen->otpRequested(VerifyEntity{});
    ASSERT_NE(popup(), nullptr);
    popup()->btnCloseTapped();
    for (const auto& code : screen->outlets().tfCodes) {
        auto* field = code.get();
        field->becomeFirstResponder();
        // Filling the fourth field sends the check, which the service refuses.
        field->insertText("4");
    }
    ASSERT_TRUE(loop().runUntil([&] { return popup() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(popup()->desc, "Wrong code");
    EXPECT_FALSE(screen->outlets().lblVerification->isHidden());
    // The first field is empty again after a refusal, ready for another attempt.
    EXPECT_EQ(screen->outlets().tfCodes[0]->text(), "");
}

TEST_F(VerifyScreenTest, CountdownEndsWhenTheScreenLeaves) {
    demo().addRoute("POST", "/api/v3/otp", Response::jsonText(R"({"status":)" + kOk + "}"));
    VerifyInput input;
    input.username = "ana@example.com";
    input.type = "edit-profile";
    auto screen = open(input);
    ASSERT_TRUE(runUntilRequests(1));
    // The local pointer keeps the screen alive after it is popped, so its timer can still be read.
    navigation->popViewController(false);
    EXPECT_TRUE(support::drainAcross(1));
    // A timer still valid here would go on ticking for a screen that is no longer on the stack.
    EXPECT_FALSE(screen->countdownTimer()->isValid());
}

} // namespace
} // namespace orvo::testing
