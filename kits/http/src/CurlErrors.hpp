#pragma once

#include "kits/http/Error.hpp"

#include <curl/curl.h>

#include <string>

namespace kits::http {

// The error a failed transfer reports: its kind and text, with libcurl's reason as the detail.
Error errorFor(CURLcode code, const char* errorText, const std::string& url);

} // namespace kits::http
