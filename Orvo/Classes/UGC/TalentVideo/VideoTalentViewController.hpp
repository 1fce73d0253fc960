#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class VideoTalentPresenter;

// The vertical short-video feed.
class VideoTalentViewController : public platform::UIViewController {
public:
    VideoTalentViewController();

    std::shared_ptr<VideoTalentPresenter> presenter;
    std::optional<std::vector<VideoTalentEntityModel>> videoMetadata;
    std::optional<std::int64_t> videoID;
    std::optional<std::int64_t> categoryID;
    std::optional<std::int64_t> videoIndex;
    std::optional<std::string> videoType;
    std::optional<std::string> clusterName;
    bool isFromMainPillar = false;
};

} // namespace orvo
