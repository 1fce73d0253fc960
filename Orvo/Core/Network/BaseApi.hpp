#pragma once

#include "Core/Network/AuthorizationRule.hpp"
#include "Core/Network/Environment.hpp"
#include "kits/http/Method.hpp"
#include "kits/http/Target.hpp"
#include "kits/http/Task.hpp"

#include <optional>
#include <string>

namespace orvo {

// The defaults every request target starts from. A target derives from BaseApi and declares the
// members it answers itself; NetworkManager<Target> calls them on the concrete type, so a member
// declared by the target hides the default here.
//
//     struct SeasonApi : BaseApi {
//         std::int64_t programId = 0;
//         std::string baseURL() const { return restBaseV1() + "/program/" + std::to_string(programId) +
//         "/season"; } kits::http::Task task() const { return kits::http::PlainTask{}; }
//         std::optional<kits::http::Headers> headers() const { return
//         authorizationHeaders(AuthorizationRule::token); }
//     };
struct BaseApi {
    // The v1 REST base of the running environment.
    std::string baseURL() const { return restBaseV1(); }
    // Joined to the base with exactly one "/"; empty sends to the base URL byte for byte.
    std::string path() const { return {}; }
    kits::http::Method method() const { return kits::http::Method::GET; }
    // The stub answer for tests of the client: empty for every target of the app.
    std::string sampleData() const { return {}; }
    kits::http::Task task() const { return kits::http::PlainTask{}; }
    std::optional<kits::http::Headers> headers() const { return std::nullopt; }

    // What the caller is told when the base does not form a URL and nothing is sent. Targets whose
    // cases say otherwise ("server in problem", "error server in problem") answer their own text.
    std::string invalidBaseMessage() const { return "Server in problem"; }
};

} // namespace orvo
