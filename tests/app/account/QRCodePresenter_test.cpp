/*
 * Hands QRCodePresenter ready-made scan answers and checks both the state it keeps and the calls
 * its view receives. No request is sent: scanAnswered takes either a model or a failure directly.
 * A model with status code 0 is accepted, while code 4 or an absent status block ends as a
 * failure, just as a network error does.
 */
#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"
#include "KeptAnswer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeScanView : QRCodeView {
    std::vector<std::string> calls;
    void startLoading() override { calls.push_back("loading"); }
    void finishLoading() override { calls.push_back("loaded"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void openScanResult(const std::string& link) override { calls.push_back("open " + link); }
};

// The refusal text is filled in even for code 0, so the accepted rows also show that the message
// is ignored there. Without a code the status keeps its default.
QRCodeModel scanAnswer(std::optional<std::int64_t> code, std::optional<std::string> link) {
    QRCodeModel model;
    model.data = std::move(link);
    if (code) {
        model.status = Status{code, "Unknown code", "server"};
    }
    return model;
}

// The scanned code's answer is kept as the request's state: the accepted record, or the text the
// screen shows for it.
TEST(QRCodePresenterTest, TheScanKeepsTheAcceptedAnswerOrTheFailuresText) {
    const struct {
        const char* name;
        ApiOutcome<QRCodeModel> answer;
        // An empty string is not null: the row without a status block is a failure with empty
        // text, logged as "failure " with nothing after the space, and its link "x" is not opened.
        const char* failure; // null: accepted
        std::vector<std::string> calls;
    } cases[] = {
        {"accepted",
         scanAnswer(0, "https://www.orvo.example/live"),
         nullptr,
         {"open https://www.orvo.example/live", "loaded"}},
        {"accepted without a link", scanAnswer(0, std::nullopt), nullptr, {"loaded"}},
        {"refused", scanAnswer(4, std::nullopt), "Unknown code", {"failure Unknown code", "loaded"}},
        {"no status block", scanAnswer(std::nullopt, "x"), "", {"failure ", "loaded"}},
        {"offline",
         ApiFailure{ApiFailure::Kind::network, "offline"},
         "offline",
         {"failure offline", "loaded"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScanView view;
        QRCodePresenter presenter(&view);
        EXPECT_FALSE(presenter.state().scan) << "nothing scanned yet";
        presenter.scanAnswered(c.answer);
        EXPECT_TRUE(keptAnswer(presenter.state().scan, c.failure));
        EXPECT_EQ(view.calls, c.calls);
    }
}

TEST(QRCodePresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndShownNowhere) {
    auto view = std::make_unique<FakeScanView>();
    QRCodePresenter presenter(view.get());
    // The presenter is not told that the view is destroyed; its view() has to read as null by
    // itself.
    view.reset();
    presenter.scanAnswered(scanAnswer(0, "https://www.orvo.example/live"));
    EXPECT_EQ(presenter.view(), nullptr);
    EXPECT_EQ(presenter.state().scan->value()->data, "https://www.orvo.example/live");
}

} // namespace
} // namespace orvo::testing
