/*
 * Builds the signed device record and the JavaScript call that returns it to the page. The
 * signature is computed first and stored in the record, whose fields are then written out as one
 * JSON object inside the script.
 */
#include "Classes/UI/WebView/IdentityReply.hpp"

#include "platform/foundation/SHA256.hpp"

#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvo {

namespace {

// Serializing adds the surrounding quotes and escapes quotes, backslashes and control characters,
// so a value cannot end its literal early.
std::string jsonString(const std::string& text) {
    return boost::json::serialize(boost::json::string(text));
}

} // namespace

std::string identitySignature(const std::string& deviceId, const std::string& constant, int hour,
                              int minute) {
    // Device "ab", constant "k", 9 and 5 give "abk95"; the order of the parts is part of the
    // signature.
    const std::string input = deviceId + constant + std::to_string(hour) + std::to_string(minute);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : platform::sha256(input)) {
        // The high half goes first: byte 0xa7 becomes "a" and then "7".
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

IdentityRecord makeIdentityRecord(const std::string& deviceId, const std::string& constant,
                                  double secondsSince1970, int hour, int minute,
                                  const std::string& osVersion) {
    IdentityRecord record;
    record.deviceId = deviceId;
    record.signature = identitySignature(deviceId, constant, hour, minute);
    // Fractions of a millisecond are dropped, not rounded: 1.2345 seconds gives "1234".
    // Present-day values need more than 32 bits.
    record.timestamp = std::to_string(static_cast<std::int64_t>(std::trunc(secondsSince1970 * 1000)));
    record.osVersion = osVersion;
    return record;
}

std::string identityReplyScript(const IdentityRecord& record) {
    // The pointers refer to the caller's record, which outlives this call. The order here is the
    // order of the keys in the script.
    const std::vector<std::pair<const char*, const std::string*>> members = {
        {"device_id", &record.deviceId}, {"signature", &record.signature},  {"timestamp", &record.timestamp},
        {"os_type", &record.osType},     {"os_version", &record.osVersion},
    };
    std::string script = "NativeBridge.resultForCallback(NativeBridge.requestMakoDataCallback, ";
    script += "    encodeURIComponent(\n";
    script += "        JSON.stringify({\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        script += "            \"" + std::string(members[i].first) + "\": " + jsonString(*members[i].second);
        // A comma follows each member but the last.
        script += i + 1 < members.size() ? ",\n" : "\n";
    }
    script += "        })\n";
    script += "    ))";
    return script;
}

} // namespace orvo
