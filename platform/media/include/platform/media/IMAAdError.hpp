#pragma once

#include <string>

namespace platform {

enum class IMAErrorType { adUnknownErrorType, adLoadingFailed, adPlayingFailed };

// The SDK's error codes that this stand-in reports (VAST error numbers where VAST has one).
enum class IMAErrorCode {
    VAST_MALFORMED_RESPONSE = 100,
    VAST_EMPTY_RESPONSE = 303,
    VAST_MEDIA_LOAD_TIMEOUT = 402,
    VAST_LINEAR_ASSET_MISMATCH = 403,
    FAILED_TO_REQUEST_ADS = 1005,
    VAST_LOAD_TIMEOUT = 301,
    INVALID_ARGUMENTS = 1101,
};

struct IMAAdError {
    IMAErrorType type = IMAErrorType::adUnknownErrorType;
    IMAErrorCode code = IMAErrorCode::FAILED_TO_REQUEST_ADS;
    std::string message;
};

// What the ads loader's delegate gets when a request fails.
struct IMAAdLoadingErrorData {
    IMAAdError adError;
};

} // namespace platform
