#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class RadioPlayerPresenter;

// The full radio player.
class RadioPlayerViewController : public platform::UIViewController {
public:
    RadioPlayerViewController();

    std::shared_ptr<RadioPlayerPresenter> presenter;
    std::optional<std::vector<RadioPlayerEntityModel>> audioList;
};

} // namespace orvo
