#pragma once

#include "ServiceTestFixture.hpp"

#include "Core/Network/AuthorizationRule.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "demo_service/DemoService.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/Target.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {

// Shorthands of the request tables: which credential signs a request, no body, and the
// development flavour's bases.
namespace table {
inline constexpr auto T = AuthorizationRule::token;
inline constexpr auto L = AuthorizationRule::loginNew;
inline constexpr auto LT = AuthorizationRule::loginNewOrToken;
inline constexpr auto none = AuthorizationRule::none;
inline constexpr std::nullopt_t noBody = std::nullopt;

inline const std::string V1 = "https://api.dev.orvo.example/api/v1";
inline const std::string V2 = "https://api.dev.orvo.example/api/v2";
inline const std::string V3 = "https://api.dev.orvo.example/api/v3";
inline const std::string SV = "https://api.dev.orvo.example/ugc-vote/api/v1";
inline const std::string SC = "https://api.dev.orvo.example/ugc-comment/api/v1";
inline const std::string NA = "https://api.dev.orvo.example/news/api/v1";
inline const std::string US = "https://upload.dev.orvo.example/v1";
} // namespace table

// What the stores hold when a case is sent.
enum class StoredCredentials { none, token, loginNew, both };

inline constexpr const char* kStoredToken = "tok.visitor-Ab9+/=";
inline constexpr const char* kStoredLoginNew = "tok.login-Zx7+/=";

// Stores "token" and "loginNew" as `stored` says (only in a fresh sandbox).
void storeCredentials(StoredCredentials stored);
std::ostream& operator<<(std::ostream& out, StoredCredentials stored);
// "none", "token", "loginNew", "both": names for parameterised tests.
std::string credentialsName(StoredCredentials stored);

// One case of a request target and the one request the service must receive for it.
struct ExpectedRequest {
    std::string label;
    std::function<kits::http::RequestHandle(std::function<void(const kits::http::Result&)>)> send;
    // "METHOD scheme://host/path?query", exactly as sent; "{device}" stands for the device
    // identifier, percent-encoded.
    std::string request;
    // The JSON body (compared as JSON), or nothing when no body may be sent.
    std::optional<std::string> jsonBody;
    // Which stored credential must sign it (AuthorizationRule::none: never a header).
    AuthorizationRule authorization = AuthorizationRule::none;
};

// A row of a case table: the case is sent through a NetworkManager of its own target type.
template <kits::http::TargetType Target>
ExpectedRequest expect(std::string label, Target target, std::string request,
                       std::optional<std::string> jsonBody, AuthorizationRule authorization) {
    auto send = [target = std::move(target)](std::function<void(const kits::http::Result&)> done) {
        return NetworkManager<Target>().request(target, std::move(done));
    };
    return ExpectedRequest{std::move(label), std::move(send), std::move(request), std::move(jsonBody),
                           authorization};
}

// Sends the case with the credentials stored now and checks the demo service's log: exactly one
// request, answered by a route, with the method, address, body and Authorization header expected.
void checkRequest(demo_service::DemoService& demo, const ExpectedRequest& expected, StoredCredentials stored);

// Tests of case tables, run once per stored-credentials state (kEveryStoredCredentials): the state
// is stored before the test body runs.
class StoredCredentialsTest : public ServiceTestFixture,
                              public ::testing::WithParamInterface<StoredCredentials> {
protected:
    void SetUp() override;
    // checkRequest() for every row, in order.
    void checkEach(const std::vector<ExpectedRequest>& table);
};

inline const auto kEveryStoredCredentials = ::testing::Values(
    StoredCredentials::none, StoredCredentials::token, StoredCredentials::loginNew, StoredCredentials::both);

// Names the instances "none", "token", "loginNew" and "both".
struct StoredCredentialsName {
    std::string operator()(const ::testing::TestParamInfo<StoredCredentials>& info) const {
        return credentialsName(info.param);
    }
};

} // namespace orvo::testing
