#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kits::tus {

// The protocol version every request announces in "Tus-Resumable".
inline constexpr std::string_view kProtocolVersion = "1.0.0";
inline constexpr std::string_view kChunkContentType = "application/offset+octet-stream";

using Metadata = std::map<std::string, std::string>;

// The "Upload-Metadata" value: "key base64(value)" pairs joined by ",", keys in order, an empty
// value as the key alone. Nothing
// when a key is empty or holds a space, a comma or a byte outside printable ASCII.
std::optional<std::string> encodeMetadata(const Metadata& metadata);

// A byte count of an "Upload-Offset" or "Upload-Length" header: decimal digits only (surrounding
// blanks allowed), no sign, no overflow. Nothing for anything else, which the server sent and so
// is not trusted.
std::optional<std::int64_t> parseByteCount(std::string_view text);

// The upload's address from a creation answer's "Location", resolved against the endpoint (it may
// be relative). Nothing unless it forms an http(s) URL with a host, of at most 2048 bytes, and
// keeps to https when the endpoint is https.
std::optional<std::string> resolveUploadURL(std::string_view endpoint, std::string_view location);

} // namespace kits::tus
