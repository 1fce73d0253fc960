#include "kits/rx/BehaviorRelay.hpp"
#include "kits/rx/DisposeBag.hpp"
#include "kits/rx/PublishRelay.hpp"
#include "kits/rx/PublishSubject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kits::rx {
namespace {

TEST(BehaviorRelay, ReplaysTheLatestValueThenDeliversEveryWriteIncludingRepeats) {
    BehaviorRelay<int> relay{1};
    relay.accept(2);
    std::vector<int> seen;
    DisposeBag bag;
    relay.subscribe([&](const int& v) { seen.push_back(v); }).disposed(bag);
    relay.accept(2);
    relay.accept(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(relay.value(), 3);
}

TEST(BehaviorRelay, DisposingEndsDeliveryAndTheBagEndsItsSubscriptions) {
    BehaviorRelay<std::string> relay{"a"};
    std::vector<std::string> first;
    std::vector<std::string> second;
    auto bag = std::make_unique<DisposeBag>();
    auto one = relay.subscribe([&](const std::string& v) { first.push_back(v); });
    relay.subscribe([&](const std::string& v) { second.push_back(v); }).disposed(*bag);
    one.dispose();
    one.dispose();
    relay.accept("b");
    bag.reset();
    relay.accept("c");
    EXPECT_EQ(first, (std::vector<std::string>{"a"}));
    EXPECT_EQ(second, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(relay.subscriberCount(), 0U);
}

TEST(BehaviorRelay, SubscribersMayChangeTheListAndWriteAgainDuringADelivery) {
    BehaviorRelay<int> relay{0};
    std::vector<std::string> log;
    Disposable second;
    Disposable late;
    auto first = relay.subscribe([&](const int& v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.dispose(); // skipped for this value although it was present when it started
            late = relay.subscribe([&](const int& w) { log.push_back("late " + std::to_string(w)); });
        }
        if (v == 1) {
            relay.accept(2);
        }
    });
    second = relay.subscribe([&](const int& v) { log.push_back("second " + std::to_string(v)); });
    relay.accept(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1", "first 2", "late 2"}));
    EXPECT_EQ(relay.value(), 2);
}

TEST(BehaviorRelay, OutlivedRelayLeavesDisposablesHarmless) {
    Disposable subscription;
    {
        BehaviorRelay<int> relay{0};
        subscription = relay.subscribe([](const int&) {});
    }
    subscription.dispose();
    EXPECT_TRUE(subscription.isDisposed());
}

TEST(PublishSubject, DeliversOnlyLaterValuesAndEndsOnCompletion) {
    PublishSubject<int> subject;
    subject.onNext(1);
    std::vector<int> seen;
    int completions = 0;
    DisposeBag bag;
    subject.subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completions; }).disposed(bag);
    subject.onNext(2);
    subject.onCompleted();
    subject.onCompleted();
    subject.onNext(3);
    int lateCompletions = 0;
    auto late = subject.subscribe([&](const int&) { ADD_FAILURE(); }, [&] { ++lateCompletions; });
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lateCompletions, 1);
    EXPECT_TRUE(late.isDisposed());
}

TEST(PublishSubject, DisposedSubscriberHearsNeitherValuesNorCompletion) {
    PublishSubject<int> subject;
    bool heard = false;
    auto subscription = subject.subscribe([&](const int&) { heard = true; }, [&] { heard = true; });
    subscription.dispose();
    subject.onNext(1);
    subject.onCompleted();
    EXPECT_FALSE(heard);
}

TEST(PublishRelay, DeliversLaterValuesToEverySubscriber) {
    PublishRelay<std::optional<int>> relay;
    relay.accept(0);
    std::vector<std::optional<int>> a;
    std::vector<std::optional<int>> b;
    DisposeBag bag;
    relay.subscribe([&](const std::optional<int>& v) { a.push_back(v); }).disposed(bag);
    relay.subscribe([&](const std::optional<int>& v) { b.push_back(v); }).disposed(bag);
    relay.accept(std::nullopt);
    relay.accept(4);
    EXPECT_EQ(a, (std::vector<std::optional<int>>{std::nullopt, 4}));
    EXPECT_EQ(a, b);
    EXPECT_EQ(bag.size(), 2U);
}

} // namespace
} // namespace kits::rx
