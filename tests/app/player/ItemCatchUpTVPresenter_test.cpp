/*
 * Checks the catch-up presenter at three depths: fed answers directly, asking a scripted service
 * for its link, and inside a player page that plays a demo stream. In the first two a recording
 * view turns what it is told into strings, so a whole exchange is compared as one list. Link and
 * schedule answers alike end in finishLoading, whether they succeeded or not. The presenter is
 * given a plain pointer to its view, so the order in which the two are destroyed matters.
 */
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include "NPlayerFixture.hpp"

#include "demo_service/Response.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// A view that writes down what the presenter tells it.
struct RecordingCatchUpView : ItemCatchUpTVView {
    // Callbacks append here in the order they come, so comparing the vector catches a missing,
    // extra or misplaced call as well as a wrong argument.
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("startLoading"); }
    void finishLoading() override { calls.push_back("finishLoading"); }
    void showFailure(const std::string& message) override { calls.push_back("showFailure " + message); }
    void showSignInRequired() override { calls.push_back("showSignInRequired"); }
    void getLinkSuccess(const GetLinkModel& link) override {
        // The fallbacks avoid reading an empty optional: a link without data or url is written as
        // "success " with nothing after it.
        calls.push_back("success " + link.data.value_or(DataLink{}).url.value_or(""));
    }
    void getLinkFailure(std::int64_t code, const std::string& message) override {
        calls.push_back("failure " + std::to_string(code) + " " + message);
    }
    void showMessage(const std::string& message) override { calls.push_back("message " + message); }
};

using ItemCatchUpTVPresenterTest = NPlayerFixture;
// The presenter alone: its link request answered by a script.
using ItemCatchUpTVLinkTest = support::ScriptedAppFixture;
using support::ScriptedAnswer;

// The answers over a recording view: what the presenter keeps and what the view is told, also for
// answers after the view has gone (no network, no window).
TEST(ItemCatchUpTVPresenterStateTest, EachAnswerIsKeptAndShownOnce) {
    // Held by pointer so that the view can be destroyed halfway while the presenter lives on.
    auto view = std::make_unique<RecordingCatchUpView>();
    ItemCatchUpTVPresenter presenter(view.get());
    GetLinkModel refused;
    refused.status = StatusModel{7, "Not in your region", ""};
    GetLinkModel link;
    link.data = DataLink{};
    link.data->url = "https://stream.orvo.example/a.m3u8";
    link.status = StatusModel{0, "", ""};

    presenter.scheduleAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    presenter.linkAnswered(refused);
    presenter.linkAnswered(link);

    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"message offline", "finishLoading", "failure 7 Not in your region",
                                        "finishLoading", "success https://stream.orvo.example/a.m3u8",
                                        "finishLoading"}));
    // Schedule and link are kept apart: after two link answers the schedule failure still stands,
    // while the refusal has been replaced by the link.
    ASSERT_NE(presenter.state().schedule.failure(), nullptr);
    EXPECT_EQ(presenter.state().link, LoadState<GetLinkModel>::loaded(link));

    // From here the presenter outlives its view. The next answer must still reach the state,
    // replacing the failure, without a call through the old pointer.
    view.reset();
    ScheduleModel day;
    day.data = std::vector<ItemScheduleModel>(3);
    presenter.scheduleAnswered(day);
    ASSERT_NE(presenter.state().schedule.value(), nullptr);
    EXPECT_EQ(presenter.state().schedule.value()->data->size(), 3u);
}

TEST_F(ItemCatchUpTVLinkTest, TheLinkAnswerReachesTheViewWithoutALoadingStep) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
        // A body without a status counts as a refusal with code 0 and no text, even with a url in
        // it, hence "failure 0 " with its trailing space. The HTML page arrives through
        // showMessage, not getLinkFailure.
        std::vector<std::string> calls;
    } cases[] = {
        {"a link",
         ScriptedAnswer::jsonText(
             R"({"data":{"url":"https://s.example/a.m3u8"},"status":{"code":0,"message_client":"","message_server":""}})"),
         {"success https://s.example/a.m3u8", "finishLoading"}},
        {"a refusal",
         ScriptedAnswer::statusBlock(200, 7, "Not yet", ""),
         {"failure 7 Not yet", "finishLoading"}},
        {"no status",
         ScriptedAnswer::jsonText(R"({"data":{"url":"https://s.example/a.m3u8"}})"),
         {"failure 0 ", "finishLoading"}},
        {"an HTML error page",
         ScriptedAnswer::text("<html/>", 500, "text/html"),
         {"message Internal Error", "finishLoading"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's recorded requests, so the count of 1 below belongs to this
        // case alone.
        service().clear();
        service().get("/api/v1/epg/812?appierid=" + deviceIdentifier(), c.answer);
        RecordingCatchUpView view;
        ItemCatchUpTVPresenter presenter(&view);
        presenter.getLink(812);
        ASSERT_TRUE(drain());
        EXPECT_EQ(service().requests().size(), 1u);
        EXPECT_EQ(view.calls, c.calls);
    }
    // A closed connection: the transport's description, then the end of loading.
    service().clear();
    service().get("/api/v1/epg/812?appierid=" + deviceIdentifier(),
                  ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    RecordingCatchUpView view;
    ItemCatchUpTVPresenter presenter(&view);
    presenter.getLink(812);
    ASSERT_TRUE(drain());
    ASSERT_EQ(view.calls.size(), 2u);
    // rfind from position 0 is a prefix test; the wording after the prefix comes from the
    // transport and is left open.
    EXPECT_EQ(view.calls[0].rfind("message ", 0), 0u);
    EXPECT_EQ(view.calls[1], "finishLoading");
}

// A catch-up player presented on its own fetches its link and plays it.
TEST_F(ItemCatchUpTVPresenterTest, AContentModePlayerPlaysTheRecordingsLink) {
    // The stream's address is computed at run time, so the JSON is cut inside the url's quotes and
    // joined around it.
    demo().addRoute("GET", "/api/v1/epg/812",
                    Response::jsonText(R"({"data":{"url":")" + vodStream(3) +
                                       R"("},"status":{"code":0,"message_client":"","message_server":""}})"));
    player = ModuleBuilder::createNPlayerModuleWithContent(812, "News", "", "catchup");
    show();
    EXPECT_TRUE(player->controls().outlets().playerControl->isHidden());
    ASSERT_TRUE(
        loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(player->videoPlayer()->url()->absoluteString(), vodStream(3));
}

} // namespace
} // namespace orvo::testing
