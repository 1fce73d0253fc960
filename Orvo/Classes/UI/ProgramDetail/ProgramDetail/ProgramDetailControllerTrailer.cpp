/*
 * Shows the trailer in a box over the programme page: a black container holding an embedded player
 * and a close button. setUpTrailerBox has to run before the rest, since the layouts, the start and
 * the close all use the views it creates. The portrait and landscape layouts replace one another
 * through the shared trailerConstraints_. startTrailer loads the stream's duration before it
 * reveals the box and plays, and the player's callbacks then switch layouts or return to this
 * page.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/PercentEncoding.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <utility>

namespace orvo {

namespace {

// The trailer box in portrait: 12 points inside the screen at the top, in the trailer's 352:198 shape.
constexpr double kBoxInset = 12;
// Height over width, 0.5625. The decimal points matter: as integers the division would give 0 and
// flatten the box.
constexpr double kBoxAspect = 198.0 / 352.0;
constexpr double kCloseSide = 13.5;
constexpr double kCloseTop = 14.5;
constexpr double kClosePortraitTrailing = 14.5;
constexpr double kCloseLandscapeTrailing = 20;
constexpr double kBoxCornerRadius = 8;

bool trailerDeviceIsLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

// Builds the box once the player controller and the root view exist. The container joins the root
// before the layout call at the end, because constraints between views need a common ancestor when
// they are activated.
void ProgramDetailController::setUpTrailerBox() {
    auto& root = *view();
    trailerContainerView = std::make_shared<platform::UIView>();
    trailerContainerView->setAccessibilityIdentifier("programDetail.trailerBox");
    trailerContainerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    trailerContainerView->setBackgroundColor(platform::UIColor::black());
    root.addSubview(trailerContainerView);
    const double width = platform::UIScreen::main().bounds().size.width;
    // Gives the container a real size straight away, since the player's view copies its bounds
    // just below, before any layout pass has run.
    trailerContainerView->setFrame(
        {kBoxInset, kBoxInset, width - 2 * kBoxInset, (width - 2 * kBoxInset) * kBoxAspect});
    // UIKit's containment order: the child is added first, its view is inserted next, and didMove
    // closes the sequence.
    addChild(trailerPlayerVC);
    trailerPlayerVC->embed(this, {});
    trailerPlayerVC->view()->setFrame(trailerContainerView->bounds());
    // The player's view has no constraints here; the mask makes it follow the container when the
    // layout changes size.
    trailerPlayerVC->view()->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                                                 platform::UIViewAutoresizing::flexibleHeight);
    trailerContainerView->addSubview(trailerPlayerVC->view());
    trailerPlayerVC->didMove(this);
    trailerContainerView->setClipsToBounds(true);
    auto& layer = *trailerContainerView->layer();
    layer.setShadowColor(platform::UIColor::gray());
    layer.setShadowOffset({3, 3});
    layer.setShadowRadius(5);
    closeButtonTrailer = std::make_shared<platform::UIButton>();
    closeButtonTrailer->setAccessibilityIdentifier("programDetail.trailerClose");
    closeButtonTrailer->setImage(platform::UIImage::named("ic_zap_close"));
    closeButtonTrailer->setTranslatesAutoresizingMaskIntoConstraints(false);
    closeButtonTrailer->addTarget(this, &ProgramDetailController::trailerCloseButtonTapped,
                                  platform::touchUpInside);
    // Added after the player's view, so the button lies above it and receives the taps.
    trailerContainerView->addSubview(closeButtonTrailer);
    layoutTrailerPortrait();
}

// Puts the box at the top of the page with rounded corners. It can be called repeatedly, as it
// replaces whichever layout was active.
void ProgramDetailController::layoutTrailerPortrait() {
    auto& root = *view();
    // The old set must be switched off before the member is overwritten. Otherwise those
    // constraints would stay active and conflict with the new ones.
    platform::NSLayoutConstraint::deactivate(trailerConstraints_);
    // On a screen 390 points wide the box is 390 - 24 = 366 wide and 366 * 0.5625 = 205.875 high.
    const double width = platform::UIScreen::main().bounds().size.width;
    trailerConstraints_ = {
        trailerContainerView->topAnchor().constraint(root.topAnchor(), kBoxInset),
        trailerContainerView->leadingAnchor().constraint(root.leadingAnchor(), kBoxInset),
        trailerContainerView->trailingAnchor().constraint(root.trailingAnchor(), -kBoxInset),
        trailerContainerView->heightAnchor().constraint((width - 2 * kBoxInset) * kBoxAspect),
        closeButtonTrailer->topAnchor().constraint(trailerContainerView->topAnchor(), kCloseTop),
        closeButtonTrailer->trailingAnchor().constraint(trailerContainerView->trailingAnchor(),
                                                        -kClosePortraitTrailing),
        closeButtonTrailer->widthAnchor().constraint(kCloseSide),
        closeButtonTrailer->heightAnchor().constraint(kCloseSide),
    };
    platform::NSLayoutConstraint::activate(trailerConstraints_);
    trailerContainerView->layer()->setCornerRadius(kBoxCornerRadius);
    // The box lies over the page's top corner: the page's back button stays in front of it.
    if (backButton) {
        root.bringSubviewToFront(backButton.get());
    }
}

// Pins the box to the four edges of the root, so it needs no height of its own, and squares the
// corners. The close button keeps its size and top margin but sits further from the trailing edge.
void ProgramDetailController::layoutTrailerLandscape() {
    auto& root = *view();
    platform::NSLayoutConstraint::deactivate(trailerConstraints_);
    trailerConstraints_ = {
        trailerContainerView->topAnchor().constraint(root.topAnchor()),
        trailerContainerView->leadingAnchor().constraint(root.leadingAnchor()),
        trailerContainerView->trailingAnchor().constraint(root.trailingAnchor()),
        trailerContainerView->bottomAnchor().constraint(root.bottomAnchor()),
        closeButtonTrailer->topAnchor().constraint(trailerContainerView->topAnchor(), kCloseTop),
        closeButtonTrailer->trailingAnchor().constraint(trailerContainerView->trailingAnchor(),
                                                        -kCloseLandscapeTrailing),
        closeButtonTrailer->widthAnchor().constraint(kCloseSide),
        closeButtonTrailer->heightAnchor().constraint(kCloseSide),
    };
    platform::NSLayoutConstraint::activate(trailerConstraints_);
    trailerContainerView->layer()->setCornerRadius(0);
    // Full screen, the player's own controls lead back.
    root.bringSubviewToFront(trailerContainerView.get());
}

// The callback runs after playback has been requested. It is dropped without a call when the
// address does not parse, the duration is zero or the page has gone.
void ProgramDetailController::startTrailer(std::function<void()> started) {
    // Encoding comes first because characters such as spaces could make the parse fail.
    const auto url = platform::URL::parse(platform::percentEncodeQuery(state().header.trailerUrl));
    if (!url) {
        trailerContainerView->setHidden(true);
        return;
    }
    // Loading can outlast the page, so the handler holds it weakly and checks it before touching
    // any view.
    platform::AVAsset(*url).loadDurationAsynchronously(
        [self = platform::WeakRef<ProgramDetailController>(this),
         started = std::move(started)](platform::CMTime duration) {
            auto* page = self.get();
            if (!page) {
                return;
            }
            // A live stream has no definite length; a stream of 0 seconds, or one that did not
            // load, has nothing to play.
            if (!duration.indefinite && duration.seconds() == 0) {
                page->trailerContainerView->setHidden(true);
                return;
            }
            page->trailerContainerView->setHidden(false);
            page->trailerPlayerVC->playUrl(page->state().header.trailerUrl, std::nullopt);
            page->trailerPlayerVC->setBackButtonHidden(true);
            // Calling an empty std::function throws, so this test lets a caller pass no callback.
            if (started) {
                started();
            }
        });
}

// Playback is ended explicitly, since hiding a view does not stop its player. The device is turned
// back only when it is held in landscape.
void ProgramDetailController::trailerCloseButtonTapped() {
    trailerPlayerVC->endPlaybackSession();
    trailerContainerView->setHidden(true);
    if (trailerDeviceIsLandscape()) {
        lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    }
}

// Removes whatever lies above this page in the navigation stack and leaves the page itself.
// Outside a navigation controller it does nothing.
void ProgramDetailController::playerDidTapBack() {
    if (auto* navigation = navigationController()) {
        navigation->popToViewController(this, true);
    }
}

// Follows the device's current orientation instead of flipping a stored flag, so two calls in the
// same orientation give the same layout. The tab bar is hidden in landscape and comes back in
// portrait.
void ProgramDetailController::playerDidTapFullscreen() {
    if (trailerDeviceIsLandscape()) {
        layoutTrailerLandscape();
        if (auto* tabs = tabBarController()) {
            tabs->tabBar().setHidden(true);
        }
        view()->setFrame(platform::UIScreen::main().bounds());
    } else {
        layoutTrailerPortrait();
        if (auto* tabs = tabBarController()) {
            tabs->tabBar().setHidden(false);
        }
    }
    // Applies the new constraints at once rather than at the next layout pass.
    view()->layoutIfNeeded();
}

// The box plays a single address, so there is nothing to step to in either direction.
void ProgramDetailController::playerDidTapNext() {}

void ProgramDetailController::playerDidTapPrev() {}

} // namespace orvo
