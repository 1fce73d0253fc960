#pragma once

#include <string>

namespace orvo {

// What one upload needs of the SDK's configuration, copied when the upload is made, so that a
// change during the upload (a new environment, a dry run) applies from the next one.
struct UploadSettings {
    bool production = false;
    bool dryRun = false;
    std::string productDomain; // host of the production collector
    std::string urlStaging;    // base URL of the staging collector
    std::string clientKey;
    std::string userAgent;
    double timeoutSeconds = 6;

    // "https://" + the product domain in production, else the staging collector's base URL.
    std::string baseURL() const { return production ? "https://" + productDomain : urlStaging; }
};

} // namespace orvo
