// Answers held to a size while they arrive: an endless body stops at the limit with the error
// (refuse) or streams through in constant memory (keep the head), and a declared length beyond the
// limit is refused before the body comes.
#include "HttpTestSupport.hpp"

#include "kits/http/BodyLimit.hpp"
#include "support/HeapBytes.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace kits::http;
using httptest::DemoServiceTest;
using platform::RunLoop;

namespace {

constexpr std::uint64_t kLimit = 4u << 20;

struct Outcome {
    std::optional<Result> result;
    BodyReceipt receipt;
};

class BodyLimitTest : public DemoServiceTest {
protected:
    // Sends a GET under the limit, waiting (10 s at most) for its completion; tracks the peak of the
    // heap meanwhile.
    Outcome fetch(const std::string& address, BodyLimit limit) {
        Provider provider(demoSettings());
        Outcome outcome;
        const std::size_t before = support::heapBytesInUse();
        RequestHandle handle = requestWithLimit(provider, Target{address, "", Method::GET, PlainTask{}, {}},
                                                limit, [&](const Result& result, const BodyReceipt& receipt) {
                                                    outcome.result = result;
                                                    outcome.receipt = receipt;
                                                });
        RunLoop::main().runUntil(
            [&] {
                const std::size_t now = support::heapBytesInUse();
                peakGrowth_ = std::max(peakGrowth_, now > before ? now - before : 0);
                return outcome.result.has_value();
            },
            support::kWaitTimeoutSeconds);
        handle.cancel();
        return outcome;
    }
    std::size_t peakGrowth_ = 0;
};

TEST_F(BodyLimitTest, AnEndlessBodyStopsAtTheLimitWithTheError) {
    Outcome outcome =
        fetch("https://cdn.orvo.example/endless/poster.jpg", {kLimit, BodyLimit::Overflow::refuse});
    ASSERT_TRUE(outcome.result.has_value()) << "the transfer stopped";
    ASSERT_NE(outcome.result->error(), nullptr);
    EXPECT_EQ(outcome.result->error()->localizedDescription, "resource exceeds maximum size");
    EXPECT_TRUE(outcome.receipt.exceeded && outcome.receipt.refused);
    EXPECT_GT(outcome.receipt.receivedBytes, kLimit);
    EXPECT_LT(outcome.receipt.receivedBytes, kLimit + (1u << 20)) << "stopped at the first piece past it";
    EXPECT_LT(peakGrowth_, 4 * kLimit);
}

TEST_F(BodyLimitTest, KeepingTheHeadCountsTheRestWithoutHoldingIt) {
    // A large answer of known length: the first bytes are kept, every byte is counted.
    service_->addRoute("GET", "/big.bin", demo_service::Response::text(std::string(12u << 20, 'b'), 200));
    Outcome outcome = fetch("https://cdn.orvo.example/big.bin", {1024, BodyLimit::Overflow::keepHead});
    ASSERT_TRUE(outcome.result.has_value() && outcome.result->response());
    EXPECT_EQ(outcome.result->response()->body, std::string(1024, 'b'));
    EXPECT_EQ(outcome.receipt.receivedBytes, 12u << 20);
    EXPECT_TRUE(outcome.receipt.exceeded);
    EXPECT_FALSE(outcome.receipt.refused);
}

TEST_F(BodyLimitTest, ADeclaredLengthPastTheLimitIsRefusedAndASmallAnswerPasses) {
    // A type the server does not compress: the declared length is the body's.
    service_->addRoute(
        "GET", "/large.bin",
        demo_service::Response::text(std::string(kLimit + 1, ' '), 200, "application/octet-stream"));
    service_->addRoute("GET", "/small.json", demo_service::Response::jsonText("{}"));
    Outcome large = fetch("https://api.orvo.example/large.bin", {kLimit, BodyLimit::Overflow::refuse});
    ASSERT_TRUE(large.result.has_value() && large.result->error());
    EXPECT_EQ(large.result->error()->localizedDescription, "resource exceeds maximum size");
    EXPECT_TRUE(large.receipt.exceeded && large.receipt.refused);
    EXPECT_LT(large.receipt.receivedBytes, kLimit) << "refused on its declared length";

    Outcome small = fetch("https://api.orvo.example/small.json", {kLimit, BodyLimit::Overflow::refuse});
    ASSERT_TRUE(small.result.has_value() && small.result->response());
    EXPECT_EQ(small.result->response()->body, "{}");
    EXPECT_EQ(small.receipt.receivedBytes, 2u);
    EXPECT_FALSE(small.receipt.exceeded);
}

} // namespace
