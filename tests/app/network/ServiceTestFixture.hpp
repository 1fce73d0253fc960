#pragma once

#include "Core/Network/BaseApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "demo_service/Response.hpp"

#include "kits/http/Result.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {

// A target whose every part a test chooses; unset parts keep BaseApi's defaults.
struct ProbeApi : BaseApi {
    std::optional<std::string> base;
    std::string route;
    kits::http::Method verb = kits::http::Method::GET;
    kits::http::Task work = kits::http::PlainTask{};
    AuthorizationRule rule = AuthorizationRule::none;
    std::optional<std::string> refusal;

    std::string baseURL() const { return base ? *base : BaseApi::baseURL(); }
    std::string path() const { return route; }
    kits::http::Method method() const { return verb; }
    kits::http::Task task() const { return work; }
    std::optional<kits::http::Headers> headers() const { return authorizationHeaders(rule); }
    std::string invalidBaseMessage() const { return refusal ? *refusal : BaseApi::invalidBaseMessage(); }
};

// The demo service on loopback; the base fixture gives each test fresh user-defaults and keychain
// stores in its own sandbox.
class ServiceTestFixture : public support::AppServiceFixture {
protected:
    // Sends the target through a new provider and runs the loop until its completion has run.
    template <class Target>
    std::optional<kits::http::Result> send(const Target& target,
                                           NetworkManager<Target> provider = NetworkManager<Target>()) {
        std::optional<kits::http::Result> outcome;
        provider.request(target, [&outcome](const kits::http::Result& result) { outcome = result; });
        loop().runUntil([&] { return outcome.has_value(); }, support::kWaitTimeoutSeconds);
        return outcome;
    }

    // Sends one request under each authorization rule that reads a stored credential ("token",
    // "loginNew", "loginNew" else "token"); the Authorization headers the service saw, in order.
    std::vector<std::optional<std::string>> sentCredentials() {
        demo().clearRequests();
        demo().addRoute("GET", "/api/v1/probe", demo_service::Response::statusBlock(200, 0, "", ""));
        for (auto rule :
             {AuthorizationRule::token, AuthorizationRule::loginNew, AuthorizationRule::loginNewOrToken}) {
            ProbeApi probe;
            probe.route = "probe";
            probe.rule = rule;
            send(probe);
        }
        std::vector<std::optional<std::string>> seen;
        for (const auto& request : demo().requests()) {
            seen.push_back(request.header("Authorization"));
        }
        return seen;
    }
};

} // namespace orvo::testing
