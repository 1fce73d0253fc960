#pragma once

#include "Core/ShortVideo/CompetitionTalentProtocol.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

class CompetitionTalentPresenter;

// The short-video competitions now, soon and expired.
class CompetitionTalentViewController : public platform::UIViewController {
public:
    CompetitionTalentViewController();

    std::shared_ptr<CompetitionTalentPresenter> presenter;
    // The section's tab bar, which starts the uploads.
    platform::WeakRef<CompetitionTalentProtocol> delegate;
};

} // namespace orvo
