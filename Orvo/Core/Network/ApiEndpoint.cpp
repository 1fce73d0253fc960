/*
 * Builds the endpoint values that request targets return. Each factory fixes the HTTP method and
 * matches the task to it: GET parameters go to the query, POST parameters to a JSON body, and the
 * overloads without parameters carry a plain task.
 */
#include "Core/Network/ApiEndpoint.hpp"

#include <utility>

namespace orvo {

using kits::http::Method;
using kits::http::ParameterEncoding;
using kits::http::Parameters;
using kits::http::ParametersTask;
using kits::http::PlainTask;

ApiEndpoint ApiEndpoint::get(std::string baseURL, std::string path, AuthorizationRule authorization) {
    // The last member, invalidBaseMessage, is left out of the braces and so keeps its default
    // text.
    return ApiEndpoint{std::move(baseURL), std::move(path), Method::GET, PlainTask{}, authorization};
}

ApiEndpoint ApiEndpoint::get(std::string baseURL, std::string path, AuthorizationRule authorization,
                             Parameters query) {
    return ApiEndpoint{std::move(baseURL), std::move(path), Method::GET,
                       ParametersTask{std::move(query), ParameterEncoding::urlQuery}, authorization};
}

ApiEndpoint ApiEndpoint::post(std::string baseURL, std::string path, AuthorizationRule authorization) {
    return ApiEndpoint{std::move(baseURL), std::move(path), Method::POST, PlainTask{}, authorization};
}

ApiEndpoint ApiEndpoint::post(std::string baseURL, std::string path, AuthorizationRule authorization,
                              Parameters body) {
    return ApiEndpoint{std::move(baseURL), std::move(path), Method::POST,
                       ParametersTask{std::move(body), ParameterEncoding::jsonBody}, authorization};
}

// Callable only on an rvalue, so it chains straight after a factory; a named endpoint needs
// std::move and is left moved-from.
ApiEndpoint ApiEndpoint::refusingWith(std::string message) && {
    invalidBaseMessage = std::move(message);
    return std::move(*this);
}

} // namespace orvo
