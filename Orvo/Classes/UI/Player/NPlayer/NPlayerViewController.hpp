#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class NPlayerPresenter;

// The full-screen player.
class NPlayerViewController : public platform::UIViewController {
public:
    NPlayerViewController();

    std::shared_ptr<NPlayerPresenter> presenter;
    std::optional<std::int64_t> id;
    std::optional<std::string> titleString;
    std::optional<std::string> urlLink;
    std::optional<std::string> contentType;
};

} // namespace orvo
