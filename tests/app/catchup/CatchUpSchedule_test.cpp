#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

// A view that writes down what the presenter tells it about a schedule.
struct ScheduleRecordingView : ItemCatchUpTVView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("startLoading"); }
    void finishLoading() override { calls.push_back("finishLoading"); }
    void showFailure(const std::string& message) override { calls.push_back("showFailure " + message); }
    void showSignInRequired() override { calls.push_back("showSignInRequired"); }
    void getScheduleSuccess(const ScheduleModel& schedule) override {
        calls.push_back(schedule.data ? "schedule " + std::to_string(schedule.data->size())
                                      : "schedule none");
    }
    void getLinkSuccess(const GetLinkModel&) override { calls.push_back("link"); }
    void getLinkFailure(std::int64_t code, const std::string& message) override {
        calls.push_back("link failure " + std::to_string(code) + " " + message);
    }
    void showMessage(const std::string& message) override { calls.push_back("message " + message); }
};

using CatchUpScheduleTest = support::AppServiceFixture;

TEST_F(CatchUpScheduleTest, TheDaysAnswerReachesTheViewBetweenTheLoadingSteps) {
    const struct {
        const char* name;
        Response answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"two programmes",
         Response::jsonText(
             R"({"data":[{"id":1,"s":"01:00","e":"02:00","title":"A"},)"
             R"({"id":2,"s":"02:00","e":"03:00","title":"B","share_link":"https://o.example/b"}],)"
             R"("status":{"code":0,"message_client":"","message_server":""}})"),
         {"startLoading", "schedule 2", "finishLoading"}},
        {"no data",
         Response::statusBlock(200, 0, "", ""),
         {"startLoading", "schedule none", "finishLoading"}},
        {"refused",
         Response::statusBlock(200, 3, "Jadwal belum ada", "none"),
         {"startLoading", "message Jadwal belum ada", "finishLoading"}},
        {"a programme without its start",
         Response::jsonText(R"({"data":[{"id":1,"e":"02:00","title":"A"}],)"
                            R"("status":{"code":0,"message_client":"","message_server":""}})"),
         {"startLoading", "message Internal Error", "finishLoading"}},
        {"no status block",
         Response::jsonText(R"({"data":[]})"),
         {"startLoading", "message Internal Error", "finishLoading"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRoutes();
        demo().clearRequests();
        demo().addRoute("GET", "/api/v1/epg", c.answer);
        ScheduleRecordingView view;
        ItemCatchUpTVPresenter presenter(&view);
        presenter.getSchedule("2022-01-05", "kavi");
        ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 3; }, support::kWaitTimeoutSeconds));
        EXPECT_EQ(view.calls, c.calls);
        const auto requests = demo().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].queryValue("date"), "2022-01-05");
        EXPECT_EQ(requests[0].queryValue("channel"), "kavi");
    }
    // A reset connection: the transport's description, then the end of loading.
    demo().clearRoutes();
    demo().addRoute("GET", "/api/v1/epg", Response::statusBlock(200, 0, "", "").withFault(Fault::reset));
    ScheduleRecordingView view;
    ItemCatchUpTVPresenter presenter(&view);
    presenter.getSchedule("2022-01-05", "kavi");
    ASSERT_TRUE(loop().runUntil([&] { return view.calls.size() == 3; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(view.calls[1].rfind("message ", 0), 0u);
    EXPECT_NE(view.calls[1], "message Internal Error");
}

TEST_F(CatchUpScheduleTest, WithoutAViewNothingIsSent) {
    ItemCatchUpTVPresenter presenter(nullptr);
    presenter.getSchedule("2022-01-05", "orvo");
    drain();
    EXPECT_EQ(demo().requestCount(), 0u);
}

} // namespace
} // namespace orvo::testing
