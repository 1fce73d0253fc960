#pragma once

#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The dark alert of a join the service refused, over the full screen of `screen`; its button
// reaches `delegate`.
void showJoinRefusedAlert(platform::UIViewController& screen, DarkAlertDelegate* delegate);

// "Upload Video" / "Choose your video" with one "OK": the gallery gave no usable video.
void showChooseVideoAlert(platform::UIViewController& screen);

// An alert titled "Upload Video" with `message` and one "OK" that only closes it.
void showUploadVideoAlert(platform::UIViewController& screen, const std::string& message);

} // namespace orvo
