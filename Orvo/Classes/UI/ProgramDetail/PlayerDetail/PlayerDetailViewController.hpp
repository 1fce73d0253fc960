#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class PlayerDetailPresenter;

// The detail page with player of one episode, extra, clip or catch-up recording.
class PlayerDetailViewController : public platform::UIViewController {
public:
    PlayerDetailViewController();

    std::shared_ptr<PlayerDetailPresenter> presenter;
    std::optional<std::int64_t> id;
    std::optional<std::string> titleString;
    std::optional<std::string> urlString;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> programID;
    std::optional<TypeAnalytic> typeAnalytic;
    std::any assetData;
    std::optional<std::int64_t> tabSelected;
    std::optional<bool> isFromActionCLick;
    std::optional<std::string> clusterName;
};

} // namespace orvo
