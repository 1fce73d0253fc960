#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// The vote page of a video on the short-video web host: the address the pop-up loads (the token
// encoded as a value, and only on that host over HTTPS) and the same address without the token,
// which is what analytics and logs may carry.
struct VoteAddress {
    std::string address;
    std::string withoutToken;

    static VoteAddress make(std::int64_t contestantID, std::int64_t competitionID, std::int64_t userID,
                            std::int64_t videoID, const std::string& token);
};

} // namespace orvo
