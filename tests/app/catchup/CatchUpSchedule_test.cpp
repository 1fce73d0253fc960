/*
 * Checks what the catch-up presenter tells its view for each kind of schedule answer, and in which
 * order. Each case scripts one request, runs the presenter against a recording view and compares
 * the whole list of calls, so an extra, missing or misplaced call fails it. Good and bad answers
 * alike must be framed by startLoading and finishLoading.
 */
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using support::ScriptedAnswer;

// A view that writes down what the presenter tells it about a schedule.
struct ScheduleRecordingView : ItemCatchUpTVView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("startLoading"); }
    void finishLoading() override { calls.push_back("finishLoading"); }
    void showFailure(const std::string& message) override { calls.push_back("showFailure " + message); }
    void showSignInRequired() override { calls.push_back("showSignInRequired"); }
    void getScheduleSuccess(const ScheduleModel& schedule) override {
        // An absent list is written as "schedule none" and an empty one as "schedule 0", so the
        // two cannot be confused.
        calls.push_back(schedule.data ? "schedule " + std::to_string(schedule.data->size())
                                      : "schedule none");
    }
    void getLinkSuccess(const GetLinkModel&) override { calls.push_back("link"); }
    void getLinkFailure(std::int64_t code, const std::string& message) override {
        calls.push_back("link failure " + std::to_string(code) + " " + message);
    }
    void showMessage(const std::string& message) override { calls.push_back("message " + message); }
};

using CatchUpScheduleTest = support::ScriptedAppFixture;

// The day's schedule of kavi on 5 January 2022, as the presenter asks for it.
std::string kaviOnJan5() {
    // The whole query is spelled out, so a change in the order of its parts or in the date format
    // leaves the request without its answer.
    return "/api/v1/epg?date=2022-01-05&channel=kavi&appierid=" + deviceIdentifier();
}

TEST_F(CatchUpScheduleTest, TheDaysAnswerReachesTheViewBetweenTheLoadingSteps) {
    // A refusal arrives with HTTP status 200 and code 3, and its client text goes to showMessage,
    // not showFailure. A programme without "s" or an answer without a status block cannot be
    // decoded, and both come out as "Internal Error" with no schedule call.
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"two programmes",
         ScriptedAnswer::jsonText(
             R"({"data":[{"id":1,"s":"01:00","e":"02:00","title":"A"},)"
             R"({"id":2,"s":"02:00","e":"03:00","title":"B","share_link":"https://o.example/b"}],)"
             R"("status":{"code":0,"message_client":"","message_server":""}})"),
         {"startLoading", "schedule 2", "finishLoading"}},
        {"no data",
         ScriptedAnswer::statusBlock(200, 0, "", ""),
         {"startLoading", "schedule none", "finishLoading"}},
        {"refused",
         ScriptedAnswer::statusBlock(200, 3, "Jadwal belum ada", "none"),
         {"startLoading", "message Jadwal belum ada", "finishLoading"}},
        {"a programme without its start",
         ScriptedAnswer::jsonText(R"({"data":[{"id":1,"e":"02:00","title":"A"}],)"
                                  R"("status":{"code":0,"message_client":"","message_server":""}})"),
         {"startLoading", "message Internal Error", "finishLoading"}},
        {"no status block",
         ScriptedAnswer::jsonText(R"({"data":[]})"),
         {"startLoading", "message Internal Error", "finishLoading"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same path, so the answer and the request count of the case before
        // have to be cleared.
        service().clear();
        service().get(kaviOnJan5(), c.answer);
        // Declared before the presenter, which holds a raw pointer to it, so the view is destroyed
        // last.
        ScheduleRecordingView view;
        ItemCatchUpTVPresenter presenter(&view);
        presenter.getSchedule("2022-01-05", "kavi");
        ASSERT_TRUE(drain());
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(service().requests().size(), 1u);
    }
    // A reset connection: the transport's description, then the end of loading.
    service().clear();
    service().get(kaviOnJan5(), ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    ScheduleRecordingView view;
    ItemCatchUpTVPresenter presenter(&view);
    presenter.getSchedule("2022-01-05", "kavi");
    ASSERT_TRUE(drain());
    ASSERT_EQ(view.calls.size(), 3u);
    // Finding the prefix at position 0 means the call starts with it. The transport's wording is
    // left open; it only must not be the text used for undecodable answers.
    EXPECT_EQ(view.calls[1].rfind("message ", 0), 0u);
    EXPECT_NE(view.calls[1], "message Internal Error");
}

TEST_F(CatchUpScheduleTest, WithoutAViewNothingIsSent) {
    // With nobody to report to, the presenter must return before it sends, so no answer is
    // scripted here.
    ItemCatchUpTVPresenter presenter(nullptr);
    presenter.getSchedule("2022-01-05", "orvo");
    EXPECT_TRUE(drain());
    EXPECT_TRUE(service().requests().empty());
}

} // namespace
} // namespace orvo::testing
