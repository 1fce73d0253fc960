#pragma once

#include "kits/http/ParameterValue.hpp"

#include <string>
#include <variant>

namespace kits::http {

enum class ParameterEncoding {
    jsonBody, // one JSON object in the body, sent as application/json
    urlQuery, // appended to the address's query, whatever the method
};

// No parameters, no body.
struct PlainTask {
    bool operator==(const PlainTask&) const = default;
};

struct ParametersTask {
    Parameters parameters;
    ParameterEncoding encoding = ParameterEncoding::jsonBody;
    bool operator==(const ParametersTask&) const = default;
};

// A body sent as it is (uploads, resumable-upload chunks); an empty content type sends none.
struct RawBodyTask {
    std::string body;
    std::string contentType;
    bool operator==(const RawBodyTask&) const = default;
};

using Task = std::variant<PlainTask, ParametersTask, RawBodyTask>;

} // namespace kits::http
