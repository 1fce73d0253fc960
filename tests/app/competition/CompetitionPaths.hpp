#pragma once

namespace orvo::testing {

// The join and upload-data requests, which the lists, the detail page and the sheet all send.
inline constexpr const char* kJoinPath = "/ugc-vote/api/v1/competition/join-competition";
inline constexpr const char* kUploadDataPath = "/ugc-vote/api/v1/competition/upload_data";

} // namespace orvo::testing
