#pragma once

#include "support/AppFixture.hpp"
#include "support/TestSandbox.hpp"

#include "Analytics/AnalyticManager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace analytics_test {

using Parameters = std::map<std::string, std::string>;

struct SentEvent {
    std::string name;
    Parameters parameters;
};

// Every analytics test starts on a fresh installation (the app fixture's reset of every shared
// instance): an empty sandbox and user-defaults store, the virtual clock at `startTime`, the device
// in Jakarta with the en_US locale, and both services' logs empty.
class AnalyticTest : public support::AppFixture {
protected:
    static constexpr double startTime = 1700000000.125; // 2023-11-14T22:13:20.125Z
    static constexpr const char* startMillis = "1700000000125";

    void SetUp() override;
    void TearDown() override;

    orvo::AnalyticManager& manager() { return orvo::AnalyticManager::shared(); }

    // Stores a signed-in profile: with a data block carrying `userId`, or without a data block.
    void storeProfile(std::optional<std::int64_t> userId);

    // The single event sent since the logs were last cleared. It must have reached the push and
    // marketing service and then the analytics service, with the same name and dictionary.
    SentEvent onlyEventSentToBoth();
    // The single event sent since the logs were last cleared, which only the analytics service saw.
    SentEvent onlyEventSentToAnalytics();
    void clearServiceLogs();

private:
    support::TestSandbox sandbox_;
};

// One row of an event family's table.
//
// `keys` gives the dictionary the event must carry. A value "#n" stands for the n-th argument
// (1-based), "$users" for "users_id" of the stored profile, "$device" for the device identifier,
// "$millis" for the millisecond time, "$userId" for the "user_id" kind, "$client" for the
// analytics installation id, "$storyTime" and "$screenTime" for the two local-time forms; any
// other value is expected literally. `notAvailable` lists the argument positions that an empty
// value turns into "N/A".
using Arguments = std::vector<std::string>;
using Keys = std::vector<std::pair<std::string, std::string>>;

struct EventCase {
    std::string event;
    int arity = 0;
    std::function<void(orvo::AnalyticManager&, const Arguments&)> call;
    Keys keys;
    std::set<int> notAvailable;
    bool analyticsOnly = false;
};

namespace detail {
template <class Owner, class... Text, std::size_t... I>
void callWith(Owner& owner, void (Owner::*method)(Text...), const Arguments& arguments,
              std::index_sequence<I...>) {
    (owner.*method)(arguments.at(I)...);
}
} // namespace detail

// A row for an event method that takes only texts: it is called with as many arguments as it
// declares, on the manager seen as the class that declares it.
template <class Owner, class... Text>
EventCase row(std::string event, void (Owner::*method)(Text...), Keys keys, std::set<int> notAvailable = {}) {
    return {std::move(event), static_cast<int>(sizeof...(Text)),
            [method](orvo::AnalyticManager& manager, const Arguments& arguments) {
                detail::callWith(static_cast<Owner&>(manager), method, arguments,
                                 std::index_sequence_for<Text...>{});
            },
            std::move(keys), std::move(notAvailable)};
}

// Positions 1 to n.
std::set<int> positions(int last);

// `keys` with "users_id" and "date_time" added.
Keys withUser(Keys keys);

// A row whose event carries only the user and the time.
template <class Method> EventCase userOnly(std::string event, Method method) {
    return row(std::move(event), method, withUser({}));
}

// The placeholders' values in the table fixture (profile 42 stored, analytics configured).
struct CommonValues {
    std::string users;
    std::string device;
    std::string millis;
    std::string userId;
    std::string client;
    std::string storyTime;
    std::string screenTime;
};

// Table test over one family: every row is called twice, with distinct non-empty arguments (each
// argument must land under its key) and with every argument empty (the "N/A" rule, key by key).
class EventFamilyTest : public AnalyticTest {
protected:
    void SetUp() override;
    void checkFamily(const std::vector<EventCase>& cases);

private:
    void checkCall(const EventCase& row, const Arguments& arguments);
    CommonValues common_;
};

} // namespace analytics_test
