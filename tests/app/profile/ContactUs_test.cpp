/*
 * Drives the contact form through its real view controller against the demo service, from typed
 * fields to the request sent and the alert that answers it. A form is opened by openForm(), filled
 * by fill() and submitted with validateAndSend(); the loop must then be drained before the outcome
 * can be read. Tables that need a fresh service and navigation stack rebuild the fixture for each
 * row. Other tests cover the story box's line, the refill from the stored profile and the way in
 * from the account menu.
 */
#include "app/account/AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/More/MoreViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"
#include "platform/uikit/CALayer.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

class ContactUsTest : public AccountFixture {
protected:
    // The form is released before the base fixture takes down what it was shown in.
    void TearDown() override {
        form.reset();
        AccountFixture::TearDown();
    }

    // The form goes on top of the fixture's navigation stack, which then holds two controllers.
    void openForm() {
        form = ModuleBuilder::createContactUsModule();
        showPushed(form);
    }
    void fill(const std::string& name, const std::string& phone, const std::string& email,
              const std::string& story) {
        form->tvFullName.get()->setText(name);
        form->tvPhoneNumber.get()->setText(phone);
        form->tvEmail.get()->setText(email);
        form->tvStories.get()->setText(story);
    }
    // The error lines that show, in the order story, name, phone, e-mail ("S", "N", "P", "E").
    std::string errorsShown() const {
        std::string shown;
        shown += form->lblErrorStories.get()->isHidden() ? "" : "S";
        shown += form->lblErrorName.get()->isHidden() ? "" : "N";
        shown += form->lblErrorPhone.get()->isHidden() ? "" : "P";
        shown += form->lblErrorEmail.get()->isHidden() ? "" : "E";
        return shown;
    }
    platform::UIAlertController* alert() const {
        // Looks on the form and on the navigation controller, as either may be the one presenting.
        return support::presentedAlert({form.get(), navigation.get()});
    }

    std::shared_ptr<ContactUsViewController> form;
};

TEST_F(ContactUsTest, BlankFieldsShowTheirLinesAndNothingIsSent) {
    // One form serves the whole table, so each row also starts from the lines the previous one
    // left. Going from the first row to the second, "SNPE" must shrink to "E", which proves that
    // the story, name and phone lines hide again.
    openForm();
    // Whitespace alone counts as blank: a story of spaces, a newline and a tab shows "S", and a
    // name of two spaces shows "N".
    const struct {
        const char* name;
        const char* phone;
        const char* email;
        const char* story;
        const char* shown;
    } cases[] = {
        {"", "", "", "", "SNPE"},
        {"Ana", "0812", "", "Hi", "E"},
        {"Ana", "0812", "a@b", " \n\t ", "S"},
        {"  ", "0812", "a@b", "Hi", "N"},
        {"Ana", "", "a@b", "Hi", "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.phone + "|" + c.email + "|" + c.story);
        fill(c.name, c.phone, c.email, c.story);
        form->validateAndSend();
        EXPECT_TRUE(drain());
        EXPECT_EQ(errorsShown(), c.shown) << "a line hides once its field passes";
    }
    // Requests are not cleared between rows, so this one check covers the five attempts.
    EXPECT_TRUE(demo().requests().empty());
}

TEST_F(ContactUsTest, EachAnswerOfTheServiceAndTheTextsSentAsTyped) {
    // A null title marks a row that is not accepted. A null message means that the text is not
    // fixed, only that there must be one.
    const struct {
        const char* label;
        Response answer;
        const char* title;
        const char* message;
    } cases[] = {
        {"accepted", Response::statusBlock(200, 0, "", ""), "Success", "Thank You for your Feedback"},
        {"refused", Response::statusBlock(200, 1, "Try again later", ""), nullptr, "Try again later"},
        {"not decodable", Response::text("<html>", 500, "text/html"), nullptr, "Internal Error"},
        {"connection reset", Response::jsonText("{}").withFault(Fault::reset), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Ends the fixture that the test framework or the previous row set up, and starts a new
        // one. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        demo().addRoute("POST", "/api/v1/contactus", c.answer);
        openForm();
        // The name has outer spaces and the e-mail is no address. Both are sent as they stand, so
        // the check for blanks neither trims what is sent nor judges its format.
        fill(" Ana ", "0812", "not an address", "Hello\nthere");
        form->validateAndSend();
        // The answer arrives only as the loop runs, so the test waits for the alert before reading
        // the request.
        ASSERT_TRUE(support::drainAfter([&] { return alert() != nullptr; }));
        ASSERT_EQ(demo().requests().size(), 1u);
        const auto body = boost::json::parse(demo().requests().front().body);
        // Comparing parsed JSON leaves the order of keys and the spacing free.
        EXPECT_EQ(
            body,
            boost::json::parse(
                R"({"name":" Ana ","phone":"0812","email":"not an address","comment":"Hello\nthere"})"));
        EXPECT_EQ(alert()->title().value_or(""), c.title ? c.title : "");
        if (c.message != nullptr) {
            EXPECT_EQ(alert()->message(), c.message);
        } else {
            EXPECT_FALSE(alert()->message().value_or("").empty()) << "the failure's own description";
        }
        EXPECT_TRUE(form->viewIfLoaded()->isUserInteractionEnabled()) << "loading has ended";
        const bool accepted = c.title != nullptr;
        // The two alerts spell their button differently: "Ok" after success, "OK" after a failure.
        ASSERT_TRUE(alert()->tapAction(accepted ? "Ok" : "OK"));
        EXPECT_TRUE(support::drainAcross(1));
        // Success pops the form and leaves the root alone, 1; a failure keeps root and form, 2.
        EXPECT_EQ(navigation->viewControllers().size(), accepted ? 1u : 2u);
        if (!accepted) {
            EXPECT_EQ(form->tvStories.get()->text(), "Hello\nthere") << "the form keeps its texts";
        }
    }
}

// The story's box ends in a grey line one point high along its foot, and clips to itself.
TEST_F(ContactUsTest, TheStoryBoxEndsInAOnePointGreyLine) {
    openForm();
    auto& story = *form->tvStories.get();
    EXPECT_TRUE(story.layer()->masksToBounds());
    std::vector<platform::CGRect> lines;
    for (const auto& layer : story.layer()->sublayers()) {
        // Picks the line out by its colour, since the layer may have other sublayers.
        if (layer->backgroundColor() == platform::UIColor::rgb255(0x8f, 0x8f, 0x8f)) {
            lines.push_back(layer->frame());
        }
    }
    const auto size = story.frame().size;
    // For a box 100 high the line starts at 99 and is 1 high, so it stays inside the clipped
    // bounds. Comparing the whole list also rules out a second grey line.
    EXPECT_EQ(lines, (std::vector<platform::CGRect>{{0, size.height - 1, size.width, 1}}));
}

TEST_F(ContactUsTest, TheProfileRefillsNamePhoneAndEmailEachTimeTheFormAppears) {
    // The stored profile has no phone number, so that the empty case is covered with the filled
    // ones.
    ProfileStore::write(kits::json::decode<ProfileModel>(
                            R"({"data":{"id":1,"display_name":"Ana Lee","email":"ana@example.com"},)"
                            R"("meta":{"image_path":""},"status":)" +
                            kOk + "}")
                            .value());
    openForm();
    EXPECT_EQ(form->tvFullName.get()->text(), "Ana Lee");
    EXPECT_EQ(form->tvPhoneNumber.get()->text(), "");
    EXPECT_EQ(form->tvEmail.get()->text(), "ana@example.com");
    form->tvFullName.get()->setText("Typed");
    // A second appearance overwrites what was typed, because the fields are filled again from the
    // store.
    form->viewWillAppear(false);
    EXPECT_EQ(form->tvFullName.get()->text(), "Ana Lee");
}

TEST_F(ContactUsTest, TheAccountMenuOpensTheFormSignedInOrNot) {
    // Each pass rebuilds the fixture, so the profile written for the signed-in pass can't reach
    // the other.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        TearDown();
        SetUp();
        if (signedIn) {
            ProfileStore::write(
                kits::json::decode<ProfileModel>(
                    R"({"data":{"id":1,"display_name":"Ana"},"meta":{"image_path":""},"status":)" + kOk + "}")
                    .value());
        }
        auto menu = std::make_shared<MoreViewController>();
        showPushed(menu);
        tapOn("Contact Us");
        EXPECT_TRUE(support::drainAcross(1));
        // Checks the type of the controller on top of the stack, which is enough to tell that the
        // form was opened.
        EXPECT_NE(dynamic_cast<ContactUsViewController*>(navigation->viewControllers().back().get()),
                  nullptr);
    }
}

} // namespace
} // namespace orvo::testing
