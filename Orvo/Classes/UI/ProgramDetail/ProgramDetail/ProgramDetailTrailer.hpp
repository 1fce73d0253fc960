#pragma once

#include "Core/Player/NPlayerViewControllerDelegate.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class NPlayerViewController;

// What the trailer box asks of the programme page it floats over. The box holds the page weakly.
class ProgramDetailTrailerHost : public virtual platform::Object {
public:
    ~ProgramDetailTrailerHost() override = default;

    // The page: its view holds the box, its navigation and tab bar follow the trailer's buttons.
    virtual platform::UIViewController& trailerPage() = 0;
    // The view that stays in front of the box in portrait (the page's back button), if any.
    virtual platform::UIView* inFrontOfTrailer() const = 0;
};

// The programme page's trailer: a floating box at the top of the page (full screen in landscape)
// with its own player and close button. It plays the trailer when its stream has something to
// play, and answers the player's buttons.
class ProgramDetailTrailer : public NPlayerViewControllerDelegate {
public:
    explicit ProgramDetailTrailer(ProgramDetailTrailerHost* page);
    ~ProgramDetailTrailer() override;

    const std::shared_ptr<NPlayerViewController>& player() const { return player_; }
    const std::shared_ptr<platform::UIView>& box() const { return box_; }
    const std::shared_ptr<platform::UIButton>& closeButton() const { return closeButton_; }

    // The box (hidden) and its player on the page's view, laid out for portrait.
    void install();
    void hide();
    // Plays `trailerUrl` in the box when it forms a URL and its stream is not empty; `started`
    // (when given) follows a successful start. Otherwise the box hides.
    void start(const std::string& trailerUrl, std::function<void()> started = {});
    void layoutPortrait();
    // The close button: the trailer's session ends, the box hides and the page turns upright.
    void closeTapped();

    // The trailer player's buttons: back returns to the page, fullscreen follows the device.
    void playerDidTapBack() override;
    void playerDidTapFullscreen() override;
    void playerDidTapNext() override {}
    void playerDidTapPrev() override {}

private:
    void layoutLandscape();
    void relayout(
        bool fullScreen,
        const std::function<std::vector<std::shared_ptr<platform::NSLayoutConstraint>>(platform::UIView&)>&
            placeBox);

    platform::WeakRef<ProgramDetailTrailerHost> page_;
    std::shared_ptr<NPlayerViewController> player_;
    std::shared_ptr<platform::UIView> box_;
    std::shared_ptr<platform::UIButton> closeButton_;
    std::vector<std::shared_ptr<platform::NSLayoutConstraint>> constraints_;
};

} // namespace orvo
