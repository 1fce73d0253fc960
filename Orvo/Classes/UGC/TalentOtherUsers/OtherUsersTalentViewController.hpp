#pragma once

#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

class OtherUsersTalentPresenter;

// Another user's short-video profile.
class OtherUsersTalentViewController : public BaseViewController {
public:
    OtherUsersTalentViewController();

    std::shared_ptr<OtherUsersTalentPresenter> presenter;
    std::optional<std::int64_t> userID;
};

} // namespace orvo
