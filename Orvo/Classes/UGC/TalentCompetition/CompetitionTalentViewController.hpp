#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class CompetitionTalentPresenter;

// The short-video competitions now, soon and expired.
class CompetitionTalentViewController : public platform::UIViewController {
public:
    CompetitionTalentViewController();

    std::shared_ptr<CompetitionTalentPresenter> presenter;
};

} // namespace orvo
