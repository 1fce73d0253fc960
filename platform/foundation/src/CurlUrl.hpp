#pragma once

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

namespace platform {

// A libcurl URL handle, cleaned up when it goes out of scope. One fresh handle per address.
class CurlUrl {
public:
    CurlUrl() : handle_(curl_url()) {}

    bool valid() const { return handle_ != nullptr; }
    bool set(CURLUPart part, const std::string& value, unsigned int flags) {
        return handle_ && curl_url_set(handle_.get(), part, value.c_str(), flags) == CURLUE_OK;
    }
    std::optional<std::string> get(CURLUPart part, unsigned int flags = 0) const {
        char* value = nullptr;
        if (!handle_ || curl_url_get(handle_.get(), part, &value, flags) != CURLUE_OK) {
            return std::nullopt;
        }
        std::string text(value);
        curl_free(value);
        return text;
    }

private:
    struct Cleanup {
        void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
    };
    std::unique_ptr<CURLU, Cleanup> handle_;
};

} // namespace platform
