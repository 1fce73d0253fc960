/*
 * Feeds answers straight into the contact-us presenter and checks both the kept message state and
 * the calls a recording view receives. The last part destroys the view first, to show that the
 * state is kept without it.
 */
#include "Classes/UI/Account/ContactUs/ContactUsPresenter.hpp"
#include "support/SharedInstances.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeContactView : ContactUsView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void contactUsSent() override { calls.push_back("sent"); }
};

class ContactUsPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetSharedInstances(); }
    void TearDown() override { support::resetSharedInstances(); }
};

TEST_F(ContactUsPresenterTest, TheMessageKeepsItsAnswerAlsoAfterTheFormHasGone) {
    FakeContactView view;
    ContactUsPresenter presenter(&view);
    EXPECT_FALSE(presenter.state().message) << "nothing sent yet";
    presenter.contactUsAnswered("Hello", ApiFailure{ApiFailure::Kind::status, "Too long", 4});
    EXPECT_EQ(*presenter.state().message->failure(), "Too long");
    // The same presenter takes a second answer, and the success replaces the kept failure.
    presenter.contactUsAnswered("Hello", ContactUsModel{});
    EXPECT_NE(presenter.state().message->value(), nullptr);
    // Each answer reports its outcome first and then ends the loading, on failure as well as
    // success. "loading" is missing because no message was sent through the presenter.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"failure Too long", "loaded", "sent", "loaded"}));

    auto gone = std::make_unique<FakeContactView>();
    ContactUsPresenter left(gone.get());
    // The view has to be destroyed before the answer comes; the presenter was given only a plain
    // pointer and doesn't own it.
    gone.reset();
    left.contactUsAnswered("Hello", ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*left.state().message->failure(), "offline");
}

} // namespace
} // namespace orvo::testing
