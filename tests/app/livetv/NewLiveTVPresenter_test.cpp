/*
 * Hands made-up answers straight to the schedule page's presenter and compares the lines a fake
 * page writes down with the expected ones. The fixture ties the page to the presenter before each
 * test; schedule, live and catch-up answers then go in by direct calls, without any request. The
 * presenter does not keep the page alive, so dropping the fixture's pointer is enough to make its
 * view null while its state lives on.
 */
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A schedule page that writes down what it is asked to show.
struct FakeSchedulePage : NewLiveTVViewProtocol {
    std::vector<std::string> calls;
    // One character for each tab flag, "x" for a set one: {false, true, false, false} is written
    // as "schedule -x--".
    void showSchedule(const NewLiveTVEntityModel&, NewLiveTVChannelFlags flags) override {
        std::string marked;
        for (bool flag : flags) {
            marked += flag ? "x" : "-";
        }
        calls.push_back("schedule " + marked);
    }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
    // The line holds the kind, the title and the content id, with "-" for no id. A live link comes
    // with an empty title, which is why its expected line, "live  77", has two spaces.
    void playLink(bool live, const std::string& title, std::optional<std::int64_t> contentId,
                  const GetLinkModel&) override {
        calls.push_back(std::string(live ? "live" : "recording") + " " + title + " " +
                        (contentId ? std::to_string(*contentId) : std::string("-")));
    }
};

// Builds the answer from the two parts the presenter looks at: no code leaves the status block
// out, and withData false leaves the stream out. The message is set for code 0 too, so an accepted
// link must not show it.
GetLinkModel link(std::optional<std::int64_t> code, bool withData = true) {
    GetLinkModel model;
    if (code) {
        model.status = StatusModel{};
        model.status->code = *code;
        model.status->messageClient = "Tidak tersedia";
    }
    if (withData) {
        model.data = DataLink{};
        model.data->id = 77;
    }
    return model;
}

class NewLiveTVPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { presenter.view = page.get(); }

    std::shared_ptr<FakeSchedulePage> page = std::make_shared<FakeSchedulePage>();
    NewLiveTVPresenter presenter;
};

TEST_F(NewLiveTVPresenterTest, TheScheduleIsLoadedWithItsTabOrFailsWithItsText) {
    struct Case {
        const char* name;
        ApiOutcome<NewLiveTVEntityModel> outcome;
        std::vector<std::string> calls;
        bool loaded;
    };
    NewLiveTVEntityModel refused;
    refused.status.code = 5;
    refused.status.messageClient = "Jadwal kosong";
    NewLiveTVEntityModel withMeta;
    // The object is empty, yet its mere presence turns an otherwise accepted answer into "Internal
    // Error".
    withMeta.meta = boost::json::value(boost::json::object{});
    const std::vector<Case> cases = {
        {"accepted", NewLiveTVEntityModel{}, {"schedule -x--"}, true},
        {"refused", refused, {"error Jadwal kosong"}, false},
        {"a meta block", withMeta, {"error Internal Error"}, false},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline"}, {"error offline"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->calls.clear();
        presenter.scheduleAnswered({false, true, false, false}, c.outcome);
        EXPECT_EQ(page->calls, c.calls);
        // The presenter is shared by the rows, so a failure must also remove the schedule loaded
        // by the first one.
        EXPECT_EQ(presenter.state().schedule.value() != nullptr, c.loaded);
    }
    EXPECT_EQ(presenter.state().channel, (NewLiveTVChannelFlags{false, true, false, false}))
        << "the tab of the last accepted schedule";
}

TEST_F(NewLiveTVPresenterTest, OnlyAnAcceptedLinkWithAStreamPlays) {
    struct Case {
        const char* name;
        ApiOutcome<GetLinkModel> outcome;
        std::vector<std::string> live;
        std::vector<std::string> recording;
    };
    // The two requests differ where a part is absent. Without a stream the live link does nothing,
    // while the recording still plays with id 0; without a status block the live link is silent,
    // while the recording reports an error with an empty text.
    const std::vector<Case> cases = {
        {"accepted", link(0), {"live  77"}, {"recording Berita 77"}},
        {"no stream", link(0, false), {}, {"recording Berita 0"}},
        {"no status block", link(std::nullopt), {}, {"error "}},
        {"refused", link(4), {"error Tidak tersedia"}, {"error Tidak tersedia"}},
        {"undecodable",
         ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         {"error Internal Error"},
         {"error Internal Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->calls.clear();
        presenter.liveLinkAnswered(c.outcome);
        EXPECT_EQ(page->calls, c.live);
        page->calls.clear();
        presenter.catchUpLinkAnswered("Berita", c.outcome);
        EXPECT_EQ(page->calls, c.recording);
    }
}

TEST_F(NewLiveTVPresenterTest, AnAnswerAfterThePageHasGoneIsKeptButShownToNobody) {
    page.reset();
    presenter.scheduleAnswered({true, false, false, false}, NewLiveTVEntityModel{});
    presenter.liveLinkAnswered(link(0));
    ASSERT_NE(presenter.state().schedule.value(), nullptr);
    EXPECT_EQ(presenter.view.get(), nullptr);
}

} // namespace
} // namespace orvo::testing
