// The live-TV presenter's state over a recording view, its answers made up: how each request went
// is kept, also once the view has gone; no network and no window.
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

struct QuietLiveTVView : LiveTVView {
    std::vector<std::string> calls;
    void startLoading() override {}
    void finishLoading() override { calls.push_back("done"); }
    void showFailure(const std::string& message) override { calls.push_back("failed " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void getLinkSuccess(const GetLinkModel&) override { calls.push_back("link"); }
    void getStickyMessageSuccess(const StickyModel&) override { calls.push_back("sticky"); }
    void getLinkFailure(std::int64_t code, const std::string&) override {
        calls.push_back("refused " + std::to_string(code));
    }
    void agreementLiveChatFailure() override { calls.push_back("terms unknown"); }
    void agreementLiveChatSuccess(bool isSigned) override {
        calls.push_back(isSigned ? "signed" : "unsigned");
    }
};

StatusModel statusOf(std::int64_t code, const std::string& message = "") {
    StatusModel status;
    status.code = code;
    status.messageClient = message;
    return status;
}

GetLinkModel linkWith(std::optional<StatusModel> status) {
    GetLinkModel link;
    link.status = std::move(status);
    return link;
}

const ApiFailure kOffline{ApiFailure::Kind::network, "offline"};

class LiveTVStateTest : public support::AppFixture {
protected:
    std::unique_ptr<QuietLiveTVView> view = std::make_unique<QuietLiveTVView>();
    std::shared_ptr<LiveTVPresenter> presenter = std::make_shared<LiveTVPresenter>(view.get());
};

TEST_F(LiveTVStateTest, TheLinkIsKeptOnlyWhenTheServiceGivesIt) {
    const struct {
        const char* name;
        ApiOutcome<GetLinkModel> answer;
        std::optional<std::string> failure;
        std::vector<std::string> calls;
    } cases[] = {
        {"given", linkWith(statusOf(0)), std::nullopt, {"link", "done"}},
        {"refused", linkWith(statusOf(4, "Not in your region")), "Not in your region", {"refused 4", "done"}},
        {"offline", kOffline, "offline", {"failed offline", "done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->calls.clear();
        presenter->tvLinkAnswered(c.answer);
        ASSERT_TRUE(presenter->state().link);
        const auto& link = *presenter->state().link;
        EXPECT_EQ(link.failure() ? std::optional<std::string>(*link.failure()) : std::nullopt, c.failure);
        EXPECT_EQ(link.value() != nullptr, !c.failure);
        EXPECT_EQ(view->calls, c.calls);
    }
    // An answer without a status block is dropped whole: what was kept stays.
    view->calls.clear();
    presenter->tvLinkAnswered(linkWith(std::nullopt));
    EXPECT_EQ(*presenter->state().link->failure(), "offline");
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(LiveTVStateTest, StickyTermsAndChatLinesAreKeptAlsoAfterTheViewHasGone) {
    StickyModel sticky;
    sticky.status = statusOf(0);
    presenter->stickyMessageAnswered(sticky);
    EXPECT_NE(presenter->state().sticky->value(), nullptr);
    LiveChatAgreementEntity signedTerms;
    signedTerms.data.isSigned = true;
    presenter->agreementAnswered(signedTerms);
    EXPECT_EQ(*presenter->state().terms, LoadState<bool>::loaded(true));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"sticky", "done", "signed"}));

    view.reset();
    presenter->agreementAnswered(kOffline);
    EXPECT_EQ(*presenter->state().terms, LoadState<bool>::failed("offline"));
    LiveTVNewModel refused;
    refused.status = statusOf(5, "Slow down");
    presenter->chatLineAnswered(refused);
    EXPECT_EQ(*presenter->state().chatLine, LoadState<bool>::failed("Slow down"));
    presenter->chatLineAnswered(LiveTVNewModel{});
    EXPECT_EQ(*presenter->state().chatLine, LoadState<bool>::loaded(true));
    sticky.status = statusOf(2, "Gone");
    presenter->stickyMessageAnswered(sticky);
    EXPECT_EQ(*presenter->state().sticky, LoadState<StickyModel>::failed("Gone"));
}

} // namespace
} // namespace orvo
