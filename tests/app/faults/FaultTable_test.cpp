#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include "StoredState.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"
#include "kits/http/NetworkLoggerPlugin.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/Timer.hpp"

#include <gtest/gtest.h>

#include "TestPaths.hpp"
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {
namespace {

using demo_service::Fault;
using demo_service::Response;

// An answer that is only the service's status block, as sign-in gives.
struct StatusAnswer {
    StatusModel status;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("status", &StatusAnswer::status));
};

constexpr const char* kHtmlPage = "<html><head><title>500 Internal Server Error</title></head>"
                                  "<body><h1>Internal Server Error</h1></body></html>";
constexpr const char* kConnectionLost = "The network connection was lost.";
constexpr const char* kTimedOut = "The request timed out.";

std::string okBody(const std::string& padding = "") {
    std::string body = R"({"status":{"code":0,"message_client":"","message_server":""},"meta":{})";
    if (!padding.empty()) {
        body += R"(,"padding":")" + padding + "\"";
    }
    return body + "}";
}

struct FaultCase {
    const char* label;
    Response answer;
    // The HTTP client's outcome: the status of the answer it got, or its failure's description.
    int httpStatus;
    const char* clientError;
    // What the app reports for sign-in (a bare status block) and for an episode (a record that also
    // requires its meta block): the failure's text, or nothing for a decoded answer.
    const char* appText;
    const char* episodeText;
    // The app's providers keep the standard one-minute time-out: a stall is only sent through the
    // HTTP client, whose time-out here is one second.
    bool throughApp = true;
};

std::vector<FaultCase> faultCases() {
    const Response ok = Response::jsonText(okBody());
    return {
        {"500 with an HTML page", Response::text(kHtmlPage, 500, "text/html"), 500, nullptr, kInternalError,
         kInternalError},
        // A bare status block lacks the episode record's required meta block: that answer does not
        // decode, and the episode reports "Internal Error", not the block's message.
        {"401 with a status block", Response::statusBlock(401, 13, "Please sign in again.", "token expired"),
         401, nullptr, "Please sign in again.", kInternalError},
        {"403 with a status block",
         Response::statusBlock(403, 403, "This video is not available in your area.", "geo block"), 403,
         nullptr, "This video is not available in your area.", kInternalError},
        {"body cut off mid-way", ok.withFault(Fault::truncate), 0, kConnectionLost, kConnectionLost,
         kConnectionLost},
        {"connection reset", ok.withFault(Fault::reset), 0, kConnectionLost, kConnectionLost,
         kConnectionLost},
        {"stall past the time-out", ok.withFault(Fault::stall, 2.5), 0, kTimedOut, nullptr, nullptr, false},
        {"slow trickle within the time-out", ok.withFault(Fault::trickle, 1.2), 200, nullptr, nullptr,
         nullptr},
        {"JSON served as HTML", Response::text(okBody(), 200, "text/html"), 200, nullptr, nullptr, nullptr},
        {"HTML served as JSON", Response::text(kHtmlPage, 200, "application/json"), 200, nullptr,
         kInternalError, kInternalError},
        {"empty body", Response::text("", 200, "application/json"), 200, nullptr, kInternalError,
         kInternalError},
        {"huge body", Response::jsonText(okBody(std::string(8 * 1024 * 1024, 'x'))), 200, nullptr, nullptr,
         nullptr},
        // Answers that carry a token in a body that does not parse: the verbose logs print them, and
        // the secrets scan of the request logs finds no token in clear.
        {"JSON with trailing commas carrying a token",
         Response::text(R"({"status":{"code":0},"data":{"access_token":"fault-answer-token-1",},})", 200,
                        "application/json"),
         200, nullptr, kInternalError, kInternalError},
        {"JSON cut short, sent whole with 200",
         Response::text(
             R"({"status":{"code":0,"message_client":""},"data":{"access_token":"fault-answer-token-2)", 200,
             "application/json"),
         200, nullptr, kInternalError, kInternalError},
        {"plain text carrying a token",
         Response::text("access_token=fault-answer-token-3&expires_in=3600", 200, "text/plain"), 200, nullptr,
         kInternalError, kInternalError},
        {"HTML page carrying a token",
         Response::text(
             R"(<html><script>var session = {"refresh_token": "fault-answer-token-4"};</script></html>)", 200,
             "text/html"),
         200, nullptr, kInternalError, kInternalError},
    };
}

// Each fault answered to each kind of request: the HTTP client's own, and the app's targets. The
// loop runs on the real clock, so the transfers' time-outs and a watchdog timer run as they would.
class FaultTableTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        loop().useRealClock();
        testing::seedStores();
        before_ = testing::storedState(sandbox().path());
        ticks_ = 0;
        ticker_ = loop().scheduleTimer(0.02, true, [this](platform::Timer&) { ++ticks_; });
    }
    void TearDown() override {
        ticker_->invalidate();
        AppServiceFixture::TearDown();
    }

    // Runs the loop until `done`, then checks that the loop's timer went on firing meanwhile and
    // still fires after. A loop held by a transfer fires nothing while held; a loaded machine that
    // leaves the process off its core for a while fires fewer ticks than the wall clock allows, so
    // the check asks for one tick per second waited, far below the 50 a free loop fires.
    void waitResponsively(const std::function<bool()>& done, const std::string& label) {
        const int ticksBefore = ticks_;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(loop().runUntil(done, support::kWaitTimeoutSeconds)) << label << ": no completion";
        const double waited =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (waited >= 1) {
            EXPECT_GE(ticks_ - ticksBefore, static_cast<int>(waited))
                << label << ": the loop stalled for " << waited << " s";
        }
        const int ticksAfter = ticks_;
        EXPECT_TRUE(loop().runUntil([&] { return ticks_ > ticksAfter; }, support::kWaitTimeoutSeconds))
            << label << ": timer stopped";
    }

    void expectNothingStoredChanged(const std::string& label) {
        forgetStores();
        EXPECT_EQ(testing::storedState(sandbox().path()), before_) << label;
    }

    // Sends an app target through its provider and reads the answer as its feature does.
    template <class Model, class Target>
    std::optional<ApiFailure> sendThroughApp(const Target& target, const std::string& label) {
        std::optional<kits::http::Result> outcome;
        NetworkManager<Target>().request(target, [&](const kits::http::Result& result) { outcome = result; });
        waitResponsively([&] { return outcome.has_value(); }, label);
        if (!outcome) {
            return ApiFailure{ApiFailure::Kind::network, "<no completion>"};
        }
        ApiOutcome<Model> read = readAnswer<Model>(*outcome);
        return read.failure() ? std::optional<ApiFailure>(*read.failure()) : std::nullopt;
    }

    std::shared_ptr<platform::Timer> ticker_;
    int ticks_ = 0;
    testing::StoredState before_;
};

TEST_F(FaultTableTest, HttpClientReportsEachFaultWithItsText) {
    for (const FaultCase& c : faultCases()) {
        demo().addRoute("GET", "/faults/probe", c.answer);
        kits::http::Provider provider;
        // A short time-out only where the case is about it: under load, producing and compressing
        // the huge answer alone can take longer than a second.
        const bool aboutTheTimeOut = c.clientError != nullptr && std::string_view(c.clientError) == kTimedOut;
        provider.setTimeout(aboutTheTimeOut ? 1 : support::kWaitTimeoutSeconds);
        // A GET: the time-out counts time without progress, and a body just sent counts as
        // progress for a few seconds.
        kits::http::Target target{"https://api.dev.orvo.example", "/faults/probe", kits::http::Method::GET,
                                  kits::http::ParametersTask{{{"password", "fault-table-password"}},
                                                             kits::http::ParameterEncoding::urlQuery},
                                  kits::http::Headers{{"Authorization", "fault-table-token"}}};
        std::optional<kits::http::Result> outcome;
        provider.request(target, [&](const kits::http::Result& result) { outcome = result; },
                         {std::make_shared<kits::http::NetworkLoggerPlugin>(true)});
        waitResponsively([&] { return outcome.has_value(); }, c.label);
        ASSERT_TRUE(outcome) << c.label;
        if (c.clientError != nullptr) {
            ASSERT_NE(outcome->error(), nullptr) << c.label;
            EXPECT_EQ(outcome->error()->localizedDescription, c.clientError) << c.label;
        } else {
            ASSERT_NE(outcome->response(), nullptr) << c.label << ": " << outcome->error()->detail;
            EXPECT_EQ(outcome->response()->statusCode, c.httpStatus) << c.label;
            EXPECT_EQ(outcome->response()->body, c.answer.body) << c.label;
        }
        expectNothingStoredChanged(c.label);
    }
}

TEST_F(FaultTableTest, AppTargetsReportEachFaultWithTheAppsText) {
    for (const FaultCase& c : faultCases()) {
        if (!c.throughApp) {
            continue;
        }
        demo().addRoute("POST", "/api/v3/login", c.answer);
        demo().addRoute("GET", "/api/v1/episode/42", c.answer);

        auto signIn = sendThroughApp<StatusAnswer>(
            ApiConstant{ApiConstant::login{"viewer@example.com", "fault-table-password", "device-1", "ios"}},
            c.label);
        auto episode = sendThroughApp<EpisodeModel>(ApiConstant{ApiConstant::getEpisode{42}}, c.label);
        const struct {
            const char* what;
            std::optional<ApiFailure> failure;
            const char* expected;
        } reports[] = {{"sign-in", signIn, c.appText}, {"episode", episode, c.episodeText}};
        for (const auto& report : reports) {
            if (report.expected == nullptr) {
                EXPECT_EQ(report.failure, std::nullopt) << c.label << ", " << report.what;
            } else {
                ASSERT_TRUE(report.failure) << c.label << ", " << report.what;
                EXPECT_EQ(report.failure->message, report.expected) << c.label << ", " << report.what;
            }
        }
        expectNothingStoredChanged(c.label);
    }
}

// A fault chosen in a fixture file reaches the client as a scripted one does.
TEST_F(FaultTableTest, FixtureFileCanChooseAFault) {
    demo_service::DemoService::Options options;
    options.fixturesDir = std::filesystem::path(ORVO_SOURCE_DIR) / "tests/app/faults/fixtures";
    options.stateDir = sandbox().path() / "demo-state";
    demo_service::DemoService faulty(options);
    ASSERT_EQ(faulty.start(), std::nullopt);
    kits::http::Provider provider(kits::http::TransportSettings{
        faulty.caFile().string(), {":443:127.0.0.1:" + std::to_string(faulty.httpsPort())}});
    kits::http::Target target{"https://api.dev.orvo.example", "/faults/cut", kits::http::Method::GET,
                              kits::http::PlainTask{}, std::nullopt};
    std::optional<kits::http::Result> outcome;
    provider.request(target, [&](const kits::http::Result& result) { outcome = result; });
    waitResponsively([&] { return outcome.has_value(); }, "fixture fault");
    ASSERT_TRUE(outcome && outcome->error());
    EXPECT_EQ(outcome->error()->localizedDescription, kConnectionLost);
}

} // namespace
} // namespace orvo
