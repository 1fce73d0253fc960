#pragma once

#include "kits/http/Task.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kits::http {

// A "multipart/form-data" body and the content type that names its boundary.
struct MultipartBody {
    std::string contentType;
    std::string body;
};

// Writes the parts in order, each with its Content-Disposition (name, and filename when it has
// one) and its Content-Type when it has one. The boundary occurs in no part's data.
MultipartBody encodeMultipart(const std::vector<MultipartFormData>& parts);

// Reads a body written as above (the boundary from `contentType`); nothing when the body or the
// content type is not a well-formed multipart form.
std::optional<std::vector<MultipartFormData>> decodeMultipart(std::string_view body,
                                                              std::string_view contentType);

} // namespace kits::http
