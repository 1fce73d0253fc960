#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The text a short video is shared with: "Ayo tonton dan dukung " + title + " dari " + the
// author's display name + " di " + the share link + " #orvoplus #zap", nothing escaped.
std::string videoShareText(const VideoTalentEntityModel& video);

// The share action of a video: nothing without a video; otherwise "zap_shared_clicked" with the
// author, the video and its competition, then, when there is a screen to present it from, the
// system share sheet with the share text as its only item. No sign-in is needed.
void shareVideo(const VideoTalentEntityModel* video, platform::UIViewController* presenter);

} // namespace orvo
