#include "Core/Network/HistoryApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

constexpr auto T = AuthorizationRule::token;

const std::string V1 = "https://api.dev.orvo.example/api/v1";

std::vector<ExpectedRequest> playerCases() {
    return {
        expect<HistoryApi>("postHistory", HistoryApi::postHistory{42, "episode", 125},
                           "POST " + V1 + "/history", R"({"id":42,"type":"episode","last_duration":125})", T),
        expect<HistoryApi>("postHistory at the start", HistoryApi::postHistory{7, "clip \"a\"&b", 0},
                           "POST " + V1 + "/history", R"({"id":7,"type":"clip \"a\"&b","last_duration":0})",
                           T),
    };
}

using PlayerApisTest = StoredCredentialsTest;

TEST_P(PlayerApisTest, EveryCaseSendsItsRequest) {
    checkEach(playerCases());
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, PlayerApisTest, kEveryStoredCredentials, StoredCredentialsName());

} // namespace
} // namespace orvo::testing
