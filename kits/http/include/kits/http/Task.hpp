#pragma once

#include "kits/http/ParameterValue.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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

// A body read from a file while it is sent, `length` bytes from `offset`, so that a large upload
// never sits in memory whole. A file that cannot be opened or read fails the request with
// cannotOpenFile.
struct FileBodyTask {
    std::string path;
    std::int64_t offset = 0;
    std::int64_t length = 0;
    std::string contentType;
    bool operator==(const FileBodyTask&) const = default;
};

// One part of a multipart form: a form-field name, and for a file its file name and content type.
struct MultipartFormData {
    std::string data;
    std::string name;
    std::string fileName;
    std::string mimeType;
    bool operator==(const MultipartFormData&) const = default;
};

// A "multipart/form-data" body made of the parts in order; the boundary is chosen when the request
// is built so that it occurs in no part.
struct MultipartTask {
    std::vector<MultipartFormData> parts;
    bool operator==(const MultipartTask&) const = default;
};

using Task = std::variant<PlainTask, ParametersTask, RawBodyTask, FileBodyTask, MultipartTask>;

} // namespace kits::http
