#pragma once

#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>

namespace orvo {

class TalentEditDataProfilePresenter;

// Edits one datum of the short-video profile.
class TalentEditDataProfileViewController : public platform::UIViewController {
public:
    TalentEditDataProfileViewController();

    std::shared_ptr<TalentEditDataProfilePresenter> presenter;
    std::optional<TalentEditProfileNavigationType> navType;
};

} // namespace orvo
