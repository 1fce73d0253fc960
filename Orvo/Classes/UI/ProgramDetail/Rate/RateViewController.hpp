#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class RatePresenter;

// The small screen over the page behind it on which a signed-in user likes or dislikes the item on
// that page. A stored rating goes under "isProgramRated", the opener is told and the screen closes;
// a failure shows its message and leaves the screen open.
class RateViewController : public platform::UIViewController, public RateView {
public:
    RateViewController();

    std::shared_ptr<RatePresenter> presenter;

    // Made when the view loads.
    std::shared_ptr<platform::UIButton> likeButton;
    std::shared_ptr<platform::UIButton> dislikeButton;
    std::shared_ptr<platform::UIButton> closeButton;

    void viewDidLoad() override;
    unsigned supportedInterfaceOrientations() const override { return platform::orientationPortrait; }

    void likeAction();
    void dislikeAction();
    void closeButtonAction();

    void didRate(const std::string&) override {}
    void showRate(const std::string&) override {}
    void showFailure(const std::string& message) override;
    void startLoading() override {}
    void finishLoading() override {}
    void showSignInRequired() override {}

private:
    void buildViews();
    void send(const std::string& status);
    void logTap(const std::string& status) const;
};

} // namespace orvo
