/*
 * Checks how an answer from the network turns into the one outcome that a feature's output hears.
 * A request goes through provider_, deliver decodes the answer as SeasonAnswer and calls the
 * output's member function, and RecordingOutput notes what it was told as text. The cases cover
 * good answers, service errors, undecodable bodies, a failed connection, a refused address and an
 * output that has gone away. Answers arrive while the loop runs, so a test must run it before
 * looking at the output.
 */
#include "Core/Network/Deliver.hpp"

#include "ServiceTestFixture.hpp"

#include "demo_service/Response.hpp"
#include "kits/http/Error.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using demo_service::Response;
using testing::ProbeApi;

struct SeasonAnswer {
    StatusModel status;
    std::vector<std::int64_t> seasons;

    // Only seasons has a default: an answer with nothing but a status block decodes with an empty
    // list, so its status can still be judged.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("status", &SeasonAnswer::status),
                        kits::json::key("seasons", &SeasonAnswer::seasons).orDefault());
};

// What a feature's output was told, in order.
struct RecordingOutput {
    std::vector<std::string> calls;
    std::optional<ApiFailure> failure;
    int* told = nullptr; // counts the answers heard, in a tally that outlives the output

    // The model is read only when failure() is null. Each call adds exactly one line, so a second
    // answer to the same request would show up when calls is compared.
    void seasonsAnswered(ApiOutcome<SeasonAnswer> outcome) {
        if (told != nullptr) {
            ++*told;
        }
        if (const ApiFailure* failed = outcome.failure()) {
            calls.push_back("failure: " + failed->message);
            failure = *failed;
        } else {
            calls.push_back("success: " + std::to_string(outcome.model()->seasons.size()) + " seasons");
        }
    }
};

// A loopback port with nothing listening on it.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port stays 0 and bind lets the system choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads this as the size of the buffer, then fills in the address with the port
    // that bind chose.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class ResponseHandlingTest : public testing::ServiceTestFixture {
protected:
    // Sends a season request and runs the loop until the output has heard the outcome.
    std::shared_ptr<RecordingOutput> fetchSeasons(const ProbeApi& target) {
        // This is the only strong reference, as deliver gets a weak one; it must live until the
        // loop has run, or the answer would go unheard.
        auto output = std::make_shared<RecordingOutput>();
        provider_.request(target, deliver<SeasonAnswer>(std::weak_ptr<RecordingOutput>(output),
                                                        &RecordingOutput::seasonsAnswered));
        loop().runUntil([&] { return !output->calls.empty(); }, support::kWaitTimeoutSeconds);
        return output;
    }
    static ProbeApi seasons() {
        ProbeApi target;
        target.route = "program/7/season";
        return target;
    }

    NetworkManager<ProbeApi> provider_;
};

TEST_F(ResponseHandlingTest, AnswersEndInSuccessOrTheRightText) {
    // The body decides the outcome, not the HTTP status: 401 and 200 both yield the text of their
    // status block, while an HTML page, an empty body or a code sent as the string "0" cannot be
    // decoded and gives Internal Error.
    const struct {
        const char* label;
        Response answer;
        std::vector<std::string> calls;
        // Compared only when the output heard a failure, so the value in the success row has no
        // effect.
        ApiFailure::Kind kind;
    } cases[] = {
        {"code 0",
         Response::jsonText(
             R"({"status":{"code":0,"message_client":"","message_server":""},"seasons":[1,2]})"),
         {"success: 2 seasons"},
         ApiFailure::Kind::status},
        {"HTTP 500 with an HTML page",
         Response::text("<html><body>Bad Gateway</body></html>", 500, "text/html"),
         {"failure: Internal Error"},
         ApiFailure::Kind::decode},
        {"HTTP 401 with a status block",
         Response::statusBlock(401, 1, "Silakan masuk kembali", "token expired"),
         {"failure: Silakan masuk kembali"},
         ApiFailure::Kind::status},
        {"code sent as a string",
         Response::jsonText(
             R"({"status":{"code":"0","message_client":"","message_server":""},"seasons":[]})"),
         {"failure: Internal Error"},
         ApiFailure::Kind::decode},
        {"HTTP 200 with a failing code",
         Response::statusBlock(200, 5, "Program tidak ditemukan", "no row"),
         {"failure: Program tidak ditemukan"},
         ApiFailure::Kind::status},
        {"empty body", Response::jsonText("", 204), {"failure: Internal Error"}, ApiFailure::Kind::decode},
    };
    for (const auto& c : cases) {
        // Drops the previous case's route, so that only this case's answer can be served.
        demo().clearRoutes();
        demo().addRoute("GET", "/api/v1/program/7/season", c.answer);
        auto output = fetchSeasons(seasons());
        EXPECT_EQ(output->calls, c.calls) << c.label;
        if (output->failure) {
            EXPECT_EQ(output->failure->kind, c.kind) << c.label;
        }
    }
}

// The code is the one inside the status block; the HTTP status of this answer is 200.
TEST_F(ResponseHandlingTest, SessionExpiryIsTheStatusCode13) {
    demo().addRoute("GET", "/api/v1/program/7/season", Response::statusBlock(200, 13, "Sesi berakhir", ""));
    auto output = fetchSeasons(seasons());
    ASSERT_TRUE(output->failure);
    EXPECT_TRUE(output->failure->isSessionExpired());
    EXPECT_EQ(output->failure->statusCode, 13);
}

TEST_F(ResponseHandlingTest, ClientFailureGivesItsLocalizedDescription) {
    const int port = closedPort();
    boost::json::array connectTo{":443:127.0.0.1:" + std::to_string(port)};
    platform::Bundle::setMain(platform::Bundle::main().withSetting("httpConnectTo", std::move(connectTo)));

    auto output = fetchSeasons(seasons());
    const std::string expected =
        kits::http::Error::make(kits::http::ErrorKind::cannotConnectToHost).localizedDescription;
    EXPECT_EQ(output->calls, (std::vector<std::string>{"failure: " + expected}));
    ASSERT_TRUE(output->failure);
    EXPECT_EQ(output->failure->kind, ApiFailure::Kind::network);
}

TEST_F(ResponseHandlingTest, RefusedBaseGivesServerInProblem) {
    ProbeApi target = seasons();
    // Angle brackets are not allowed in a URL, so the target is refused before anything is sent,
    // which the request count of 0 confirms. The message is BaseApi's own, because refusal is left
    // unset.
    target.base = "https://api.dev.orvo.example/api/v1/extra/<id>";
    auto output = fetchSeasons(target);
    EXPECT_EQ(output->calls, (std::vector<std::string>{"failure: Server in problem"}));
    ASSERT_TRUE(output->failure);
    EXPECT_EQ(output->failure->kind, ApiFailure::Kind::refused);
    EXPECT_EQ(demo().requestCount(), 0u);
}

TEST_F(ResponseHandlingTest, NothingHappensWhenTheOutputIsGone) {
    demo().addRoute("GET", "/api/v1/program/7/season", Response::statusBlock(200, 0, "", ""));
    auto output = std::make_shared<RecordingOutput>();
    const auto completion =
        deliver<SeasonAnswer>(std::weak_ptr<RecordingOutput>(output), &RecordingOutput::seasonsAnswered);
    int told = 0;
    output->told = &told;
    bool completed = false;
    // completed is set after deliver's callback has returned, so told has its final value once the
    // wait ends.
    provider_.request(seasons(), [&, completion](const kits::http::Result& result) {
        completion(result);
        completed = true;
    });
    // No strong reference is left after this, since completion holds only a weak one, so the
    // output is destroyed before its answer is handled.
    output.reset(); // the screen went away while the request was in flight
    // Without this check the zero below would also hold for an answer that never came.
    ASSERT_TRUE(loop().runUntil([&] { return completed; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(told, 0);
}

} // namespace
} // namespace orvo
