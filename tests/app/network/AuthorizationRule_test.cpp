/*
 * Checks which stored credential becomes the Authorization header under each AuthorizationRule.
 * The tests write the `token` and `loginNew` defaults, call authorizationHeaders and look at the
 * map it returns; they send no request. What is stored at the moment of the call decides the
 * answer.
 */
#include "Core/Network/AuthorizationRule.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvo {
namespace {

class AuthorizationRuleTest : public support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Installed after the base set-up, so this identifier is the one in force when a test body
        // runs.
        platform::Bundle::setMain(platform::Bundle().withIdentifier("tv.orvo.app.dev-orvo"));
    }
};

TEST_F(AuthorizationRuleTest, EachRuleUnderEachStoredState) {
    using Rule = AuthorizationRule;
    const struct {
        const char* state;
        std::optional<std::string> token;
        std::optional<std::string> loginNew;
        // For loginNewOrToken the token decides whether there is a header, and loginNew, when
        // stored, what it says: T1 with L1 gives L1, L1 alone gives none, and an empty token
        // counts as none.
        std::optional<std::string> byToken, byLoginNew, byLoginNewOrToken;
    } cases[] = {
        {"none", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"token", "T1", std::nullopt, "T1", std::nullopt, "T1"},
        {"loginNew", std::nullopt, "L1", std::nullopt, "L1", std::nullopt}, // no token: no header at all
        {"both", "T1", "L1", "T1", "L1", "L1"},
        {"empty token", "", "L1", std::nullopt, "L1", std::nullopt},
    };
    const auto header = [](Rule rule) -> std::optional<std::string> {
        auto headers = authorizationHeaders(rule);
        EXPECT_LE(headers.size(), 1u);
        auto found = headers.find("Authorization");
        return found == headers.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    for (const auto& c : cases) {
        // Both keys are written on each pass, nullopt included, so T1 from one row cannot reach
        // the next.
        Defaults::set(DefaultsKeys::token, c.token);
        Defaults::set(DefaultsKeys::loginNew, c.loginNew);
        EXPECT_EQ(header(Rule::token), c.byToken) << c.state;
        EXPECT_EQ(header(Rule::loginNew), c.byLoginNew) << c.state;
        EXPECT_EQ(header(Rule::loginNewOrToken), c.byLoginNewOrToken) << c.state;
        EXPECT_EQ(header(Rule::none), std::nullopt) << c.state;
    }
}

TEST_F(AuthorizationRuleTest, ReadsTheStoreAtEveryRequest) {
    Defaults::set(DefaultsKeys::token, "visitor");
    // The stored string is the whole header value, with no scheme word before it; at() throws if
    // the header is missing.
    EXPECT_EQ(authorizationHeaders(AuthorizationRule::token).at("Authorization"), "visitor");
    Defaults::set(DefaultsKeys::token, "signed-in");
    EXPECT_EQ(authorizationHeaders(AuthorizationRule::token).at("Authorization"), "signed-in");
}

} // namespace
} // namespace orvo
