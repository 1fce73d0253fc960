// Sign-ins and sign-outs killed at random moments: after a relaunch the user is either wholly
// signed in (profile, token, login records and news token of one sign-in) or wholly signed out.
#include "App/Session/SessionService.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Core/Storage/SessionStore.hpp"

#include "ServiceTestFixture.hpp"

#include "support/CrashLoop.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace orvo {
namespace {

constexpr int kDefaultRounds = 15;

std::string userToken(int n) {
    return "kill-user-token-" + std::to_string(n);
}
std::string newsToken(int n) {
    return "kill-news-token-" + std::to_string(n);
}
std::string email(int n) {
    return "user" + std::to_string(n) + "@example.com";
}

// Write n: odd n signs user n in (the news token before the profile or after it, as the answers
// come), even n signs out with a visitor token.
void sessionStep(int n) {
    if (n % 2 == 0) {
        SessionStore::signOut("kill-visitor-token-" + std::to_string(n));
        return;
    }
    SessionService::signIn(
        {userToken(n), R"({"data":{"access_token":")" + userToken(n) + "\"}}", true, std::nullopt});
    ProfileModel profile;
    profile.data.emplace();
    profile.data->email = email(n);
    if (n % 4 == 1) {
        SessionService::storeNewsToken(newsToken(n));
        SessionService::storeProfile(profile);
    } else {
        SessionService::storeProfile(profile);
        SessionService::storeNewsToken(newsToken(n));
    }
}

class SessionKillLoopTest : public testing::ServiceTestFixture {
protected:
    // The relaunch: the stores read again from disk, then what the launch does first.
    static void relaunch() {
        forgetStores();
        SessionService::resumeAtLaunch();
        forgetStores();
    }

    // Checks that the stores hold one whole state; returns the number of the newest step it shows.
    static int checkWhole(int acknowledged) {
        const auto profile = ProfileStore::read();
        const auto token = Defaults::get(DefaultsKeys::token);
        if (!profile) {
            EXPECT_FALSE(Defaults::contains(DefaultsKeys::login)) << "login without a profile";
            EXPECT_FALSE(Defaults::contains(DefaultsKeys::loginNew)) << "loginNew without a profile";
            EXPECT_FALSE(Defaults::contains(DefaultsKeys::tokenNews)) << "a news token without a profile";
            EXPECT_TRUE(!token || token->starts_with("kill-visitor-token-")) << "signed out with " << *token;
            return acknowledged % 2 == 1 ? acknowledged + 1 : acknowledged;
        }
        // Signed in: the user of the last sign-in acknowledged or in flight, with every credential.
        const int user = acknowledged % 2 == 1 ? acknowledged : acknowledged + 1;
        EXPECT_EQ(profile->data ? profile->data->email.value_or("") : "", email(user));
        EXPECT_EQ(token, userToken(user)) << "signed in without the user's token";
        EXPECT_EQ(Defaults::get(DefaultsKeys::loginNew), userToken(user));
        EXPECT_TRUE(Defaults::contains(DefaultsKeys::login)) << "signed in without the login record";
        EXPECT_EQ(Defaults::get(DefaultsKeys::tokenNews), newsToken(user))
            << "signed in without a news token";
        return user;
    }
};

TEST_F(SessionKillLoopTest, EveryKilledSignInOrSignOutRelaunchesWhole) {
    faults::CrashLoop loop;
    loop.rounds = faults::crashLoops(kDefaultRounds);
    const auto started = std::chrono::steady_clock::now();
    sessionStep(1);
    sessionStep(2);
    loop.writeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 2;
    relaunch();
    loop.write = sessionStep;
    loop.check = [](int acknowledged) {
        relaunch();
        const int holds = checkWhole(acknowledged);
        relaunch(); // a second launch finds the same state
        EXPECT_EQ(checkWhole(acknowledged), holds);
        return holds;
    };
    loop.run();
}

} // namespace
} // namespace orvo
