#pragma once

#include <curl/curl.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// A blocking libcurl client for testing the demo service on its own, before the app's HTTP kit.
struct CurlRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers; // "Name: value"
    std::string body;
    std::string caFile;                 // peer verification stays on
    std::vector<std::string> connectTo; // CURLOPT_CONNECT_TO entries
    // CURLOPT_ACCEPT_ENCODING: asks for these encodings and decodes them ("" all libcurl knows, as
    // the app asks); none asked for when unset.
    std::optional<std::string> acceptEncoding;
};

struct CurlResult {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::multimap<std::string, std::string> headers; // names lower-cased
    std::string header(const std::string& lowerName) const;
};

CurlResult perform(const CurlRequest& request);
