#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <array>
#include <string>

namespace orvo {

// The video-ad tags of a short video: pre-, mid- and post-roll, alike but for the ad unit. The ad
// server's address is the bundle setting "videoAdServerBaseURL". The custom parameters go in as
// one query value, each of their values encoded as a value inside it (spaces become "_"), so no
// text of a video or its author can add a parameter or change the tag.
std::array<std::string, 3> videoAdTags(const VideoTalentEntityModel* video, const std::string& videoName,
                                       bool loggedIn, const std::string& targetAudience);

} // namespace orvo
