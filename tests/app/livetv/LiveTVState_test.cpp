// The live-TV presenter's state over a recording view, its answers made up: how each request went
// is kept, also once the view has gone; no network and no window.
#include "Classes/UI/LiveTV/LiveTVPresenter.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Each callback that matters adds one short line in the order it comes, so a test can compare
// everything the presenter told its view with a single vector. startLoading adds nothing: an
// expected list shows the end of a request as "done" but no line for its start.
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
    // The line is the code followed by every row's next title, each after a space. Rows titled
    // Siang and Malam under kavi give "schedule kavi Siang Malam"; a row without a title still
    // adds its space, so it would not go unnoticed.
    void drawSchedule(const std::string& code, const std::vector<ChannelModel>& rows) override {
        std::string shown = "schedule " + code;
        for (const auto& row : rows) {
            shown += " " + row.titleNext.value_or("");
        }
        calls.push_back(shown);
    }
};

StatusModel statusOf(std::int64_t code, const std::string& message = "") {
    StatusModel status;
    status.code = code;
    status.messageClient = message;
    return status;
}

// The status is passed as an optional because an answer may come with no status block, which the
// presenter treats differently from an answer that carries a refusal.
GetLinkModel linkWith(std::optional<StatusModel> status) {
    GetLinkModel link;
    link.status = std::move(status);
    return link;
}

// Its message is what both the kept state and the view's "failed" line are expected to carry.
const ApiFailure kOffline{ApiFailure::Kind::network, "offline"};

class LiveTVStateTest : public support::AppFixture {
protected:
    // Declared before the presenter, whose initializer takes view.get(). The fixture alone owns
    // the view and the presenter is given a plain pointer, so resetting this member is how a test
    // plays a closed screen.
    std::unique_ptr<QuietLiveTVView> view = std::make_unique<QuietLiveTVView>();
    std::shared_ptr<LiveTVPresenter> presenter = std::make_shared<LiveTVPresenter>(view.get());
};

TEST_F(LiveTVStateTest, TheLinkIsKeptOnlyWhenTheServiceGivesIt) {
    // The rows share one presenter, so each answer has to replace what the row before it left: the
    // refusal must remove the link kept by "given". The offline row comes last because the check
    // after the loop expects its text to be still there.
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
        // Stops the test here if nothing is kept, since the next line dereferences the optional.
        ASSERT_TRUE(presenter->state().link);
        const auto& link = *presenter->state().link;
        EXPECT_EQ(link.failure() ? std::optional<std::string>(*link.failure()) : std::nullopt, c.failure);
        // A refused answer also carries a model, yet only its message may be kept: a value is
        // there exactly when there is no failure.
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
    // The sticky answer ends its request with "done", whereas the agreement answer adds only its
    // own line.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"sticky", "done", "signed"}));

    // From here only the presenter's state can be checked, as the recorded calls went with the
    // view. Each answer below must still replace the kept one: the terms go from loaded(true) to
    // failed("offline").
    view.reset();
    presenter->agreementAnswered(kOffline);
    EXPECT_EQ(*presenter->state().terms, LoadState<bool>::failed("offline"));
    LiveTVNewModel refused;
    refused.status = statusOf(5, "Slow down");
    presenter->chatLineAnswered(refused);
    EXPECT_EQ(*presenter->state().chatLine, LoadState<bool>::failed("Slow down"));
    // A default-made model counts as accepted and clears the refusal before it. What is kept for a
    // chat line is a plain true, not the model.
    presenter->chatLineAnswered(LiveTVNewModel{});
    EXPECT_EQ(*presenter->state().chatLine, LoadState<bool>::loaded(true));
    // The model accepted earlier comes again with status 2, so the loaded message has to give way
    // to the text "Gone".
    sticky.status = statusOf(2, "Gone");
    presenter->stickyMessageAnswered(sticky);
    EXPECT_EQ(*presenter->state().sticky, LoadState<StickyModel>::failed("Gone"));
}

// The channel tab's number is kept whatever it is; only a channel's number changes the chat.
TEST_F(LiveTVStateTest, AChannelsNumberSelectsItsChat) {
    // The order of the rows matters, as the presenter is shared. 3 selects chat3; 9 names no
    // channel, so chat3 stays although the kept number becomes 9; 1 moves to chat1, and 0 leaves
    // it there.
    const struct {
        std::int64_t number;
        bool named;
        const char* chat;
    } cases[] = {{3, true, "chat3"}, {9, false, "chat3"}, {1, true, "chat1"}, {0, false, "chat1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(presenter->selectChannel(c.number) != nullptr, c.named);
        EXPECT_EQ(presenter->state().channel, c.number);
        EXPECT_EQ(presenter->state().chatChannel, c.chat);
    }
}

// The opener's channel and catch-up are kept; choosing another channel keeps the catch-up asked for.
TEST_F(LiveTVStateTest, TheOpenersChannelAndCatchUpAreKept) {
    EXPECT_FALSE(presenter->state().openedCatchUp);
    presenter->open(2);
    presenter->openCatchUp(31);
    EXPECT_EQ(presenter->state().channel, 2);
    EXPECT_EQ(presenter->state().openedCatchUp, 31);
    presenter->selectChannel(4);
    EXPECT_EQ(presenter->state().chatChannel, "chat4");
    EXPECT_EQ(presenter->state().openedCatchUp, 31);
    // None of these choices speaks to the view; they only change the state.
    EXPECT_TRUE(view->calls.empty());
}

// The schedule drawn is the cached one filtered to what is on air or to come, kept also once the
// view has gone.
TEST_F(LiveTVStateTest, TheScheduleKeepsWhatIsOnAirOrToCome) {
    // The rows hold bare clock times, so both the zone and the clock are fixed. At 14:30 Pagi has
    // ended at 09:00, Siang runs from 14:00 to 15:00 and Malam starts at 20:00, which leaves the
    // last two.
    platform::TimeZone::setCurrent(platform::TimeZone::utc());
    platform::RunLoop::main().useVirtualClock(1765929600.0 + 14 * 3600 + 30 * 60); // 2026-12-17 14:30 UTC
    const std::vector<ChannelModel> cached = {
        ChannelModel{"2026-12-17", "kavi", "Pagi", "06:00", "09:00", "", "", ""},
        ChannelModel{"2026-12-17", "kavi", "Siang", "14:00", "15:00", "", "", ""},
        ChannelModel{"2026-12-17", "kavi", "Malam", "20:00", "22:00", "", "", ""}};
    presenter->scheduleLoaded("kavi", cached);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"schedule kavi Siang Malam"}));
    EXPECT_EQ(presenter->state().scheduleCode, "kavi");
    EXPECT_EQ(presenter->state().schedule.size(), 2u);
    for (const auto& row : presenter->state().schedule) {
        EXPECT_EQ(row.channel, "kavi");
    }

    view.reset();
    // An empty schedule is kept under its own code and takes the place of kavi's two rows instead
    // of leaving them.
    presenter->scheduleLoaded("varo", {});
    EXPECT_EQ(presenter->state().scheduleCode, "varo");
    EXPECT_TRUE(presenter->state().schedule.empty());
    // The clock and the zone are shared by the whole process, so they are put back for the tests
    // that follow. The checks above are EXPECTs, which carry on after a failure and so do not skip
    // this.
    platform::RunLoop::main().reset();
    platform::TimeZone::resetCurrent();
}

} // namespace
} // namespace orvo
