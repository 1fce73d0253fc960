/*
 * Checks how an answer about the chat agreement is reduced to signed, not signed or unknown, and
 * how the live-TV presenter passes such answers on. The presenter tests call its answer methods
 * directly, so no request is sent and no service has to be scripted. What the presenter does is
 * read from the list of calls kept by a small view.
 */
#include "Classes/CustomView/LiveChat/LiveChatTerms.hpp"
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The entity converts to a successful outcome on return; failures are built in the cases
// themselves. The code defaults to 0, and a case passes another one to show that it has no
// influence.
ApiOutcome<LiveChatAgreementEntity> agreement(bool isSigned, std::int64_t code = 0) {
    LiveChatAgreementEntity entity;
    entity.data.isSigned = isSigned;
    entity.status.code = code;
    return entity;
}

// The terms an answer gives; its status block is not read.
TEST(LiveChatTerms, AnAnswerSaysWhetherTheUserSignedAndAFailureLeavesItUnknown) {
    struct Case {
        const char* name;
        ApiOutcome<LiveChatAgreementEntity> outcome;
        LiveChatTerms terms;
    };
    const std::vector<Case> cases = {
        {"signed", agreement(true), LiveChatTerms::isSigned},
        {"not signed", agreement(false), LiveChatTerms::notSigned},
        {"signed, another code", agreement(true, 9), LiveChatTerms::isSigned},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error"}, LiveChatTerms::unknown},
        {"no connection", ApiFailure{ApiFailure::Kind::network, "offline"}, LiveChatTerms::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readLiveChatTerms(c.outcome), c.terms);
    }
}

// A live-TV view that writes down the answers it hears.
struct TermsView : LiveTVView {
    // Starting to load leaves no entry, but ending it does. Links and stickies are noted without
    // their content, so these tests check only that they arrived.
    std::vector<std::string> calls;
    void startLoading() override {}
    void finishLoading() override { calls.push_back("hideLoading"); }
    void showFailure(const std::string& message) override { calls.push_back("message " + message); }
    void showSignInRequired() override { calls.push_back("requireLogin"); }
    void getLinkSuccess(const GetLinkModel&) override { calls.push_back("link"); }
    void getStickyMessageSuccess(const StickyModel&) override { calls.push_back("sticky"); }
    void getLinkFailure(std::int64_t code, const std::string&) override {
        calls.push_back("refused " + std::to_string(code));
    }
    void agreementLiveChatFailure() override { calls.push_back("agreement failed"); }
    void agreementLiveChatSuccess(bool isSigned) override {
        calls.push_back(isSigned ? "agreement signed" : "agreement not signed");
    }
};

// An unknown result reaches the view as a failure call. None of the three answers adds
// "hideLoading", so agreement answers do not end loading.
TEST(LiveTVPresenterAnswers, TheTermsReachTheViewAsTheyWereRead) {
    TermsView view;
    LiveTVPresenter presenter(&view);
    presenter.agreementAnswered(agreement(true));
    presenter.agreementAnswered(agreement(false));
    presenter.agreementAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error"});
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"agreement signed", "agreement not signed", "agreement failed"}));
}

// The list must still be empty after the first answer, so both later entries come from the
// refusal: its code first, then the end of loading.
TEST(LiveTVPresenterAnswers, ALinkWithoutAStatusBlockEndsNothing) {
    TermsView view;
    LiveTVPresenter presenter(&view);
    presenter.tvLinkAnswered(GetLinkModel{});
    EXPECT_TRUE(view.calls.empty());
    GetLinkModel refused;
    refused.status = StatusModel{};
    refused.status->code = 4;
    presenter.tvLinkAnswered(refused);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"refused 4", "hideLoading"}));
}

// The presenter was given a plain pointer, yet it must notice that the view is destroyed: each
// answer below would otherwise call into freed memory.
TEST(LiveTVPresenterAnswers, AnswersAfterTheViewHasGoneTellNobody) {
    auto view = std::make_unique<TermsView>();
    LiveTVPresenter presenter(view.get());
    view.reset();
    presenter.agreementAnswered(agreement(true));
    presenter.stickyMessageAnswered(StickyModel{});
    presenter.chatLineAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(presenter.view(), nullptr);
}

} // namespace
} // namespace orvo::testing
