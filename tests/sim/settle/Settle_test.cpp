#include "Settle.hpp"

#include "demo_service/Response.hpp"
#include "kits/http/Provider.hpp"
#include "platform/docstore/Firestore.hpp"
#include "support/DemoServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using orvo::sim::settleRequests;

class SettleTest : public support::DemoServiceFixture {
protected:
    void SetUp() override {
        DemoServiceFixture::SetUp();
        demo().documentStore().resetToSeed();
    }
};

// A chat listener always has its change feed in flight. Settling waits for the app's ordinary
// requests (the listener's first read, a one-time read) and not for that long poll, which keeps
// going and still delivers.
TEST_F(SettleTest, SettlingWaitsForRequestsButNotForAListenersLongPoll) {
    platform::FirestoreSettings settings;
    settings.transport = kits::http::TransportSettings::fromBundle(platform::Bundle::main());
    settings.longPollSeconds = 20;
    platform::Firestore store(settings);
    std::vector<std::size_t> counts;
    auto listening = store.collection("chat12")
                         .order("ts", true)
                         .addSnapshotListener([&](const auto& snapshot, const auto&) {
                             counts.push_back(snapshot ? snapshot->count() : 0);
                         });

    ASSERT_TRUE(settleRequests()) << "settling waited out its bound";
    EXPECT_EQ(counts, std::vector<std::size_t>{0}) << "the listener's first read was waited for";

    std::optional<std::size_t> read;
    store.collection("statusChat").getDocuments([&](const auto& snapshot, const auto&) {
        read = snapshot ? snapshot->count() : 0;
    });
    ASSERT_TRUE(settleRequests()) << "settling waited out its bound";
    EXPECT_TRUE(read.has_value()) << "a one-time read was waited for";

    demo().documentStore().add("chat12", "", {{"m", "still listening"}, {"ts", 1}});
    ASSERT_TRUE(loop().runUntil([&] { return counts.size() == 2; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(counts.back(), 1u);
    listening.remove();
}

// An answer still out when the bound runs out is kept for the walk to fail on, once; a settle
// that sees every answer land leaves nothing to report.
TEST_F(SettleTest, AnAnswerLateAtTheBoundIsReportedOnce) {
    demo().addRoute("GET", "/settle/stalled",
                    demo_service::Response::json({{"ok", true}}).withFault(demo_service::Fault::stall, 1));
    kits::http::Provider provider;
    std::optional<kits::http::Result> outcome;
    provider.request(kits::http::Target{"https://api.orvo.example", "/settle/stalled"},
                     [&](const kits::http::Result& result) { outcome = result; });

    EXPECT_FALSE(settleRequests(0.1));
    EXPECT_FALSE(outcome.has_value());
    EXPECT_EQ(orvo::sim::takeLateAnswers(),
              "1 of the app's requests still without an answer after 0.1 s of real time");
    EXPECT_EQ(orvo::sim::takeLateAnswers(), "") << "reported once";

    ASSERT_TRUE(settleRequests()) << "the stalled connection is reset after its second";
    EXPECT_TRUE(outcome.has_value());
    EXPECT_EQ(orvo::sim::takeLateAnswers(), "");
}

// A picture shown a turn after its answer, then the step that colours its page a turn later: the
// screen is looked at once both have run (a settle that stopped between them showed the page's
// white loading background behind the story viewer's white titles).
TEST_F(SettleTest, QueuedWorkRunsOnWithWhatItQueuesInTurn) {
    std::vector<int> ran;
    loop().async([&] {
        ran.push_back(1);
        loop().async([&] {
            ran.push_back(2);
            loop().async([&] {
                ran.push_back(3);
                loop().async([&] { ran.push_back(4); });
            });
        });
    });
    orvo::sim::settleScreen();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

// Work queued a few turns on sends a request whose answer queues work in turn (a picture fetched,
// shown a turn after its answer, its page coloured a turn later): a settle looks at the screen once
// that has run too, however late the answer lands (the settle had stopped as soon as the answer of
// a request sent during its queued turns was in).
TEST_F(SettleTest, WorkAnAnswerQueuesRunsBeforeTheScreenIsLookedAt) {
    demo().addRoute("GET", "/settle/picture", demo_service::Response::json({{"ok", true}}));
    orvo::sim::setSettleHook([] { settleRequests(); });
    kits::http::Provider provider;
    std::vector<std::string> ran;
    auto send = [&] {
        ran.push_back("sent");
        provider.request(kits::http::Target{"https://api.orvo.example", "/settle/picture"},
                         [&](const kits::http::Result&) {
                             ran.push_back("answered");
                             loop().async([&] {
                                 ran.push_back("shown");
                                 loop().async([&] { ran.push_back("coloured"); });
                             });
                         });
    };
    loop().async([&] { loop().async([&] { loop().async(send); }); });
    orvo::sim::settleScreen();
    orvo::sim::setSettleHook({});
    EXPECT_EQ(ran, (std::vector<std::string>{"sent", "answered", "shown", "coloured"}));
}

} // namespace
