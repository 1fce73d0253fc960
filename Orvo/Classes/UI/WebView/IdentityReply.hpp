#pragma once

#include <string>

namespace orvo {

// The signed record a partner page gets when it asks the in-app browser to identify the device.
struct IdentityRecord {
    std::string deviceId;
    std::string signature;
    std::string timestamp; // milliseconds since 1970, as decimal digits
    std::string osType = "ios";
    std::string osVersion;
};

// SHA-256, as 64 lower-case hex digits, of deviceId + constant + hour + minute (decimal, no
// leading zeros: 09:05 enters as "9" and "5").
std::string identitySignature(const std::string& deviceId, const std::string& constant, int hour, int minute);

// The record for the moment `secondsSince1970`, whose hour and minute (in the device's time zone)
// are given.
IdentityRecord makeIdentityRecord(const std::string& deviceId, const std::string& constant,
                                  double secondsSince1970, int hour, int minute,
                                  const std::string& osVersion);

// The script that hands the record to the page's requestMakoDataCallback; every value goes in as a
// JSON string literal.
std::string identityReplyScript(const IdentityRecord& record);

} // namespace orvo
