#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

class TalentCommentsPresenter;

// The comments of one short video.
class TalentCommentsViewController : public platform::UIViewController {
public:
    TalentCommentsViewController();

    std::shared_ptr<TalentCommentsPresenter> presenter;
    std::optional<std::int64_t> videoID;
    std::optional<std::int64_t> competitionID;
};

} // namespace orvo
