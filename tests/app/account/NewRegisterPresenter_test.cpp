/*
 * Checks the sign-up presenter: how it builds a phone name, how it tracks the availability check
 * of the e-mail tab and the phone tab separately, and when the register button is enabled. A check
 * starts with checkName, which asks the fake interactor; the test then plays the service by
 * calling checkAnswered with the same name. That name ties an answer to its question, so an answer
 * to an outdated name can be told apart.
 */
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A result is recorded as tab and code, such as "phone 3", with "-" in place of the code when the
// entity has no status.
struct FakeSignUpView : NewRegisterViewProtocol {
    std::vector<std::string> calls;
    void checkFinished() override { calls.push_back("finished"); }
    void showCheckResult(bool email, const NewRegisterEntity& entity) override {
        calls.push_back(std::string(email ? "email " : "phone ") +
                        (entity.status ? std::to_string(entity.status->code) : "-"));
    }
};

struct FakeSignUpInteractor : NewRegisterInteractorInputProtocol {
    std::vector<std::string> asked;
    void checkEmailPhone(const std::string& emailPhone) override { asked.push_back(emailPhone); }
};

NewRegisterEntity availabilityAnswer(std::int64_t code) {
    return NewRegisterEntity{std::nullopt, std::nullopt, StatusNewRegister{code, "message", ""}};
}

// The fixture owns the view and the presenter is handed only its raw pointer, so resetting the
// shared pointer really destroys the screen. The interactor is shared with the presenter.
struct NewRegisterPresenterTest : ::testing::Test {
    std::shared_ptr<FakeSignUpView> view = std::make_shared<FakeSignUpView>();
    std::shared_ptr<FakeSignUpInteractor> interactor = std::make_shared<FakeSignUpInteractor>();
    NewRegisterPresenter presenter;

    void SetUp() override {
        presenter.view = view.get();
        presenter.interactor = interactor;
    }
};

TEST_F(NewRegisterPresenterTest, TheTabAndTheDialCodeMakeThePhoneName) {
    EXPECT_EQ(presenter.state().tab, "email");
    // The leading zero gives way to the dialling code, 62 until another is picked: "08123" becomes
    // "62" + "8123".
    EXPECT_EQ(presenter.phoneName("08123"), "628123");
    // The plus sign is dropped when the code is stored. "8123" has no leading zero to remove, so
    // 65 is simply put in front.
    presenter.selectPhoneCode("+65");
    presenter.selectTab(true);
    EXPECT_EQ(presenter.state().tab, "phone");
    EXPECT_EQ(presenter.state().phoneCode, "65");
    EXPECT_EQ(presenter.phoneName("8123"), "658123");
}

TEST_F(NewRegisterPresenterTest, EachTabKeepsTheCheckOfTheNameItAskedLast) {
    presenter.checkName(true, "old@orvo.example");
    presenter.checkName(true, "new@orvo.example");
    presenter.checkName(false, "62811");
    EXPECT_EQ(interactor->asked, (std::vector<std::string>{"old@orvo.example", "new@orvo.example", "62811"}));
    EXPECT_EQ(presenter.state().askedEmail, "new@orvo.example");
    EXPECT_TRUE(presenter.state().emailCheck->isLoading());
    EXPECT_TRUE(presenter.state().phoneCheck->isLoading());

    // The older name's answer is told to nobody and leaves the newer name's check on its way.
    presenter.checkAnswered("old@orvo.example", availabilityAnswer(3));
    EXPECT_TRUE(presenter.state().emailCheck->isLoading());
    presenter.checkAnswered("new@orvo.example", availabilityAnswer(0));
    EXPECT_EQ(presenter.state().emailCheck->value()->status->code, 0);
    presenter.checkAnswered("62811", availabilityAnswer(3));
    EXPECT_EQ(presenter.state().phoneCheck->value()->status->code, 3);
    // Three answers give three "finished" entries but only two results. The outdated answer still
    // ends the check on the screen; it just brings no result with it.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"finished", "finished", "email 0", "finished", "phone 3"}));
}

TEST_F(NewRegisterPresenterTest, AFailedCheckIsKeptAndShownNowhere) {
    presenter.checkName(false, "62811");
    presenter.checkAnswered("62811", ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*presenter.state().phoneCheck->failure(), "offline");
    // Not even "finished" is recorded for a failed check, unlike for an outdated answer.
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(NewRegisterPresenterTest, AnAnswerAfterTheScreenHasGoneIsKept) {
    presenter.checkName(true, "a@orvo.example");
    view.reset();
    presenter.checkAnswered("a@orvo.example", availabilityAnswer(0));
    // The presenter's view reference tests false once the view is destroyed, without anyone
    // clearing it.
    EXPECT_FALSE(presenter.view);
    EXPECT_NE(presenter.state().emailCheck->value(), nullptr);
}

// The register button's rule: the chosen tab's name answered free, a password of 8 characters or
// more, and a retype that matches it; editing a name makes it unchecked again.
TEST_F(NewRegisterPresenterTest, TheButtonFollowsTheChosenTabsNameAndBothPasswords) {
    EXPECT_FALSE(presenter.state().registerEnabled());
    // The return value says whether the retype was checked, not whether the password is good.
    // Seven characters set passwordError, and eight clear it.
    EXPECT_FALSE(presenter.passwordEdited("1234567", "")) << "no retype typed: none checked";
    EXPECT_TRUE(presenter.state().passwordError);
    EXPECT_FALSE(presenter.passwordEdited("12345678", ""));
    EXPECT_FALSE(presenter.state().passwordError);
    presenter.retypeEdited("12345678", "12345678");
    EXPECT_FALSE(presenter.state().retypeError);
    presenter.checkName(true, "free@orvo.example");
    presenter.checkAnswered("free@orvo.example", availabilityAnswer(0));
    EXPECT_TRUE(presenter.state().registerEnabled());

    // A changed password is checked against the retype already typed.
    EXPECT_TRUE(presenter.passwordEdited("abcdefgh", "12345678"));
    EXPECT_TRUE(presenter.state().retypeError);
    EXPECT_FALSE(presenter.state().registerEnabled());
    presenter.retypeEdited("abcdefgh", "abcdefgh");
    EXPECT_TRUE(presenter.state().registerEnabled());

    // The phone tab counts its own name; a taken name, or one without a status, keeps it off.
    presenter.selectTab(true);
    EXPECT_FALSE(presenter.state().registerEnabled());
    presenter.checkName(false, "62811");
    presenter.checkAnswered("62811", availabilityAnswer(3));
    EXPECT_TRUE(presenter.state().phoneError);
    // The same name may be answered again without a new checkName: it is still the last one asked,
    // so the later answer replaces the earlier one.
    presenter.checkAnswered("62811", availabilityAnswer(0));
    EXPECT_TRUE(presenter.state().registerEnabled());
    presenter.checkAnswered("62811", NewRegisterEntity{});
    EXPECT_TRUE(presenter.state().phoneError);
    presenter.checkAnswered("62811", availabilityAnswer(0));
    // Only the phone tab's check is dropped here, which is why going back to the e-mail tab finds
    // the button enabled again.
    presenter.nameEdited(false);
    EXPECT_FALSE(presenter.state().registerEnabled()) << "unchecked until the service answers";
    presenter.selectTab(false);
    EXPECT_TRUE(presenter.state().registerEnabled()) << "the e-mail tab's name is still free";
}

TEST(NewRegisterNameFormatTest, WhatTheErrorLineSays) {
    // The phone rows show that both a leading zero and a leading plus are accepted. The four
    // digits of "0812" are too few, while the six of "+628123" are enough. An e-mail address needs
    // more than a bare name after the at sign, so "ana@orvo" fails.
    const struct {
        bool email;
        const char* text;
        std::optional<std::string> error;
    } cases[] = {
        {true, "ana@orvo.example", std::nullopt},
        {true, "ana@orvo", "please try again, email is incorrect"},
        {false, "08123456", std::nullopt},
        {false, "+628123", std::nullopt},
        {false, "0812", "please try again, phone number is incorrect"},
        {false, "ana@orvo.example", "please try again, phone number is incorrect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NewRegisterPresenter::nameFormatError(c.email, c.text), c.error);
    }
}

} // namespace
} // namespace orvo::testing
