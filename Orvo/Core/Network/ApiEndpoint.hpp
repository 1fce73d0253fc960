#pragma once

#include "Core/Network/AuthorizationRule.hpp"
#include "kits/http/Method.hpp"
#include "kits/http/ParameterValue.hpp"
#include "kits/http/Task.hpp"

#include <string>

namespace orvo {

// Everything one case of a request target says about its call: where it goes, how, with which
// parameters, which stored credential signs it, and what the caller is told when the base does not
// form a URL.
struct ApiEndpoint {
    std::string baseURL;
    std::string path; // joined to the base with one "/"; empty sends to the base as it is
    kits::http::Method method = kits::http::Method::GET;
    kits::http::Task task = kits::http::PlainTask{};
    AuthorizationRule authorization = AuthorizationRule::none;
    std::string invalidBaseMessage = "Server in problem";

    // A GET without parameters.
    static ApiEndpoint get(std::string baseURL, std::string path, AuthorizationRule authorization);
    // A GET whose parameters travel in the query string.
    static ApiEndpoint get(std::string baseURL, std::string path, AuthorizationRule authorization,
                           kits::http::Parameters query);
    // A POST with no body at all.
    static ApiEndpoint post(std::string baseURL, std::string path, AuthorizationRule authorization);
    // A POST whose parameters travel as one JSON object in the body ("{}" when there are none).
    static ApiEndpoint post(std::string baseURL, std::string path, AuthorizationRule authorization,
                            kits::http::Parameters body);

    // The same endpoint reporting another text when its base does not form a URL.
    ApiEndpoint refusingWith(std::string message) &&;
};

} // namespace orvo
