/*
 * Pins down when observers of a notification center are called and when they stop being called,
 * and how typed reads of the user info treat values of another kind. Registering hands back a
 * token that keeps the observer alive, so the tests hold tokens in variables for as long as a
 * block should be reachable. A post runs the blocks before it returns, which is why results are
 * checked straight after it.
 */
#include "platform/foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;
using platform::ObserverToken;
using platform::UserInfo;

namespace {

TEST(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrder) {
    NotificationCenter center;
    std::vector<std::string> calls;
    std::optional<std::int64_t> progress;
    auto first = center.addObserver("uploadProgress", [&](const Notification& n) {
        calls.push_back("first");
        progress = n.userInfo->integer("progress");
    });
    // Registered between the other two, so a center that ignored names would leave an extra entry
    // in the middle of calls.
    auto other = center.addObserver("uploadResult", [&](const Notification&) { calls.push_back("other"); });
    auto second =
        center.addObserver("uploadProgress", [&](const Notification&) { calls.push_back("second"); });

    center.post("uploadProgress", UserInfo{{"progress", 42}});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(progress, 42);
}

TEST(NotificationCenterTest, ObserverEndsWhenItsTokenGoesOrIsRemoved) {
    NotificationCenter center;
    int calls = 0;
    {
        // The token dies at the closing brace and takes the registration with it, so only the
        // first of the two posts is counted.
        auto scoped = center.addObserver("ping", [&](const Notification&) { ++calls; });
        center.post("ping");
    }
    center.post("ping");
    EXPECT_EQ(calls, 1);

    auto token = center.addObserver("ping", [&](const Notification&) { ++calls; });
    // Moving hands the registration over: the source turns inactive, and the observer can now be
    // ended through the new token.
    ObserverToken moved = std::move(token);
    EXPECT_FALSE(token.isActive());
    EXPECT_TRUE(moved.isActive());
    center.removeObserver(moved);
    center.post("ping");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTest, ObserversMayAddAndRemoveObserversDuringAPost) {
    NotificationCenter center;
    std::vector<std::string> calls;
    // Declared ahead of the blocks because the first block captures these tokens by reference,
    // ends two of them and fills the third.
    ObserverToken self, later, added;
    self = center.addObserver("go", [&](const Notification&) {
        calls.push_back("self");
        self.remove(); // its own block stays alive until it returns
        later.remove();
        added = center.addObserver("go", [&](const Notification&) { calls.push_back("added"); });
    });
    later = center.addObserver("go", [&](const Notification&) { calls.push_back("later"); });

    // In the first post, self removes later before its turn comes, and the observer it adds has to
    // wait for the next post. The second post reaches only added, since self is gone by then.
    center.post("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    center.post("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(NotificationCenterTest, TellsAbsentUserInfoFromEmpty) {
    NotificationCenter center;
    std::vector<bool> hadUserInfo;
    auto token = center.addObserver(
        "n", [&](const Notification& n) { hadUserInfo.push_back(n.userInfo.has_value()); });
    center.post("n");
    center.post("n", UserInfo{});
    // The post without user info gives false, while the one with an empty UserInfo gives true.
    EXPECT_EQ(hadUserInfo, (std::vector<bool>{false, true}));
}

TEST(UserInfoTest, TypedReadsAcceptOnlyTheirKind) {
    const UserInfo info{{"int", 7},          {"long", 8L},
                        {"flag", true},      {"text", std::string("home")},
                        {"literal", "news"}, {"number text", std::string("5")}};
    EXPECT_EQ(info.integer("int"), 7);
    EXPECT_EQ(info.integer("long"), 8);
    EXPECT_EQ(info.integer("flag"), std::nullopt) << "a Boolean is not an integer";
    EXPECT_EQ(info.integer("number text"), std::nullopt);
    EXPECT_EQ(info.integer("missing"), std::nullopt);
    EXPECT_EQ(info.string("text"), "home");
    // A string literal is stored as a string and not as a pointer or a Boolean, so it reads back
    // like the std::string above.
    EXPECT_EQ(info.string("literal"), "news");
    EXPECT_EQ(info.string("int"), std::nullopt);
    ASSERT_NE(info.get<bool>("flag"), nullptr);
    EXPECT_TRUE(*info.get<bool>("flag"));
    // A get for the wrong type gives a null pointer and converts nothing, so callers must check
    // before they dereference.
    EXPECT_EQ(info.get<int>("flag"), nullptr);
}

} // namespace
