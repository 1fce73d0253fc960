#pragma once

#include "kits/http/Method.hpp"
#include "kits/http/Task.hpp"

#include <concepts>
#include <map>
#include <optional>
#include <string>

namespace kits::http {

using Headers = std::map<std::string, std::string>;

// What one endpoint call answers: where it goes, how, and with what.
//
// The address is the base URL when the path is empty, byte for byte (a query included);
// otherwise the path is joined to the base's path with exactly one "/" between them, whether or
// not either side already has one.
struct Target {
    std::string baseURL;
    std::string path;
    Method method = Method::GET;
    Task task = PlainTask{};
    std::optional<Headers> headers;
    // The server holds this request open until it has something to say (a change feed): hosts
    // that wait for the app's requests to settle do not wait for it.
    bool longPoll = false;
    // Redirects are followed inside the request; a caller that must see each step (to send each
    // its own cookies) turns this off and gets the 3xx answer itself.
    bool followRedirects = true;
};

// A feature's request type: one value per endpoint case, answering the parts of a Target.
template <class T>
concept TargetType = requires(const T& target) {
    { target.baseURL() } -> std::convertible_to<std::string>;
    { target.path() } -> std::convertible_to<std::string>;
    { target.method() } -> std::convertible_to<Method>;
    { target.task() } -> std::convertible_to<Task>;
    { target.headers() } -> std::convertible_to<std::optional<Headers>>;
};

template <TargetType T> Target makeTarget(const T& target) {
    return Target{target.baseURL(), target.path(), target.method(), target.task(), target.headers()};
}

} // namespace kits::http
