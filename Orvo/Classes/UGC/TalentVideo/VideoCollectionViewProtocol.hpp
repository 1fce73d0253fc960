#pragma once

#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the sign-in prompt says when a signed-out viewer taps an action of the feed.
inline constexpr const char* kSignInMessage = "\nto access this feature.";

// What a short-video cell hands to the feed that shows it. The feed is also a view controller:
// the cell shows the sign-in prompt and the share sheet over it.
class VideoCollectionViewProtocol : public virtual platform::Object {
public:
    ~VideoCollectionViewProtocol() override = default;

    // The item to keep in view once the interface has rotated.
    virtual void setContentIndexVideo(std::optional<std::int64_t> index) = 0;
    // The cell's own video reached its end.
    virtual void videoDidFinishPlaying(std::int64_t index) = 0;
    virtual void openUserProfile(std::int64_t userID) = 0;
    virtual void followUser(std::int64_t userID) = 0;
    virtual void unfollowUser(std::int64_t userID) = 0;
    // Close tapped in portrait: leave the feed.
    virtual void closeVideo() = 0;
    // `type` is "like" or "unlike".
    virtual void likeVideo(std::int64_t videoID, std::int64_t index, const std::string& type) = 0;
    virtual void openComments(std::int64_t videoID, std::int64_t competitionID) = 0;
    virtual void voteVideo(std::int64_t userID, std::int64_t competitionID, std::int64_t voterID,
                           std::int64_t videoID) = 0;
};

} // namespace orvo
