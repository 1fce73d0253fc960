/*
 * Plays a programme's trailer in a box laid over the programme page. install() builds the box
 * once, with the embedded player and a close button, and leaves it hidden; start() shows it after
 * the stream's duration has been read. The portrait and landscape layouts both go through
 * relayout(), which swaps the one set of constraints kept in constraints_. Until install() has
 * made the box, start() and the layout methods have no effect on the page. Callbacks that arrive
 * later hold this object weakly, since the page may have closed meanwhile.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailTrailer.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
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
// Height for each point of width, 0.5625. A screen 390 points wide gives a box of 390 - 2 * 12 =
// 366 by 205.875 points.
constexpr double kBoxAspect = 198.0 / 352.0;
constexpr double kCloseSide = 13.5;
constexpr double kCloseTop = 14.5;
// Both trailing distances are positive here; relayout() negates them, because an inset from a
// trailing edge is a negative constant.
constexpr double kClosePortraitTrailing = 14.5;
constexpr double kCloseLandscapeTrailing = 20;
constexpr double kBoxCornerRadius = 8;

// Reads the device, not the interface: lying flat or an unknown orientation counts as not
// landscape and so leads to the portrait layout.
bool trailerDeviceIsLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

// The player exists from the start, but it joins the page's controllers and views only in
// install().
ProgramDetailTrailer::ProgramDetailTrailer(ProgramDetailTrailerHost* page)
    : page_(page), player_(ModuleBuilder::createNPlayerModule()) {}

ProgramDetailTrailer::~ProgramDetailTrailer() = default;

void ProgramDetailTrailer::install() {
    auto* host = page_.get();
    if (!host) {
        return;
    }
    auto& page = host->trailerPage();
    auto& root = *page.view();
    box_ = std::make_shared<platform::UIView>();
    box_->setAccessibilityIdentifier("programDetail.trailerBox");
    box_->setTranslatesAutoresizingMaskIntoConstraints(false);
    box_->setBackgroundColor(platform::UIColor::black());
    root.addSubview(box_);
    const double width = platform::UIScreen::main().bounds().size.width;
    // A first frame, so that the player's view below can take real bounds before the constraints
    // have been laid out.
    box_->setFrame({kBoxInset, kBoxInset, width - 2 * kBoxInset, (width - 2 * kBoxInset) * kBoxAspect});
    // Child controller containment has a fixed order: addChild(), then the view is added, then
    // didMove().
    page.addChild(player_);
    player_->embed(this, {});
    player_->view()->setFrame(box_->bounds());
    // The player's view has no constraints of its own; this mask makes it follow the box from one
    // layout to the other.
    player_->view()->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                                         platform::UIViewAutoresizing::flexibleHeight);
    box_->addSubview(player_->view());
    player_->didMove(&page);
    // Without clipping, the player's square corners would cover the rounded corners of the
    // portrait box.
    box_->setClipsToBounds(true);
    auto& layer = *box_->layer();
    layer.setShadowColor(platform::UIColor::gray());
    layer.setShadowOffset({3, 3});
    layer.setShadowRadius(5);
    closeButton_ = std::make_shared<platform::UIButton>();
    closeButton_->setAccessibilityIdentifier("programDetail.trailerClose");
    closeButton_->setImage(platform::UIImage::named("ic_zap_close"));
    closeButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The button is owned by this object and keeps the closure, so a strong reference back would
    // form a cycle.
    closeButton_->addAction(platform::touchUpInside,
                            [self = platform::WeakRef<ProgramDetailTrailer>(this)](platform::UIControl&) {
                                if (auto* trailer = self.get()) {
                                    trailer->closeTapped();
                                }
                            });
    box_->addSubview(closeButton_);
    // The close button must already be inside the box, because constraints can only join views
    // that share an ancestor.
    layoutPortrait();
    box_->setHidden(true);
}

void ProgramDetailTrailer::hide() {
    // May be called before install(), when there is no box. This only hides the view; it does not
    // stop playback.
    if (box_) {
        box_->setHidden(true);
    }
}

void ProgramDetailTrailer::layoutPortrait() {
    const double width = platform::UIScreen::main().bounds().size.width;
    // The lambda may capture by reference because relayout() calls it before returning, and only
    // after checking that the box exists.
    relayout(false, [&](platform::UIView& root) {
        return std::vector<std::shared_ptr<platform::NSLayoutConstraint>>{
            box_->topAnchor().constraint(root.topAnchor(), kBoxInset),
            box_->leadingAnchor().constraint(root.leadingAnchor(), kBoxInset),
            box_->trailingAnchor().constraint(root.trailingAnchor(), -kBoxInset),
            box_->heightAnchor().constraint((width - 2 * kBoxInset) * kBoxAspect),
        };
    });
}

void ProgramDetailTrailer::layoutLandscape() {
    // Pinned to all four edges, the box takes its height from the page's view and needs no height
    // constraint.
    relayout(true, [&](platform::UIView& root) {
        return std::vector<std::shared_ptr<platform::NSLayoutConstraint>>{
            box_->topAnchor().constraint(root.topAnchor()),
            box_->leadingAnchor().constraint(root.leadingAnchor()),
            box_->trailingAnchor().constraint(root.trailingAnchor()),
            box_->bottomAnchor().constraint(root.bottomAnchor()),
        };
    });
}

// The box's own constraints, then the close button's at its top trailing corner. In portrait the
// box is rounded and the page's back button stays in front of it; full screen, the box is in
// front and the player's own controls lead back.
void ProgramDetailTrailer::relayout(
    bool fullScreen,
    const std::function<std::vector<std::shared_ptr<platform::NSLayoutConstraint>>(platform::UIView&)>&
        placeBox) {
    auto* host = page_.get();
    if (!host || !box_) {
        return;
    }
    auto& root = *host->trailerPage().view();
    // The old set goes first: the portrait height, if still active, would conflict with the
    // landscape pin to the bottom edge.
    platform::NSLayoutConstraint::deactivate(constraints_);
    constraints_ = placeBox(root);
    const double trailing = fullScreen ? kCloseLandscapeTrailing : kClosePortraitTrailing;
    for (auto constraint : {closeButton_->topAnchor().constraint(box_->topAnchor(), kCloseTop),
                            closeButton_->trailingAnchor().constraint(box_->trailingAnchor(), -trailing),
                            closeButton_->widthAnchor().constraint(kCloseSide),
                            closeButton_->heightAnchor().constraint(kCloseSide)}) {
        constraints_.push_back(std::move(constraint));
    }
    platform::NSLayoutConstraint::activate(constraints_);
    box_->layer()->setCornerRadius(fullScreen ? 0 : kBoxCornerRadius);
    if (fullScreen) {
        root.bringSubviewToFront(box_.get());
    } else if (auto* front = host->inFrontOfTrailer()) {
        root.bringSubviewToFront(front);
    }
}

void ProgramDetailTrailer::start(const std::string& trailerUrl, std::function<void()> started) {
    // Encoding lets an address with characters such as spaces be parsed. The encoded form serves
    // the duration check only; the player gets the address as it came.
    const auto url = platform::URL::parse(platform::percentEncodeQuery(trailerUrl));
    if (!url) {
        // `started` is not called on this path, nor when the stream turns out to have nothing to
        // play.
        hide();
        return;
    }
    platform::AVAsset(*url).loadDurationAsynchronously(
        [self = platform::WeakRef<ProgramDetailTrailer>(this), trailerUrl,
         started = std::move(started)](platform::CMTime duration) {
            auto* trailer = self.get();
            if (!trailer || !trailer->box_) {
                return;
            }
            // A live stream has no definite length; a stream of 0 seconds, or one that did not
            // load, has nothing to play.
            if (!duration.indefinite && duration.seconds() == 0) {
                trailer->hide();
                return;
            }
            trailer->box_->setHidden(false);
            trailer->player_->playUrl(trailerUrl, std::nullopt);
            // The box has its own close button, so the player's back button is not needed here.
            trailer->player_->setBackButtonHidden(true);
            // Runs once playback has been requested, which may be before the first picture
            // appears. The function may be empty.
            if (started) {
                started();
            }
        });
}

void ProgramDetailTrailer::closeTapped() {
    // Ending the session comes first because hide() alone would leave the trailer running, with
    // its sound, behind a hidden box.
    player_->endPlaybackSession();
    hide();
    if (trailerDeviceIsLandscape()) {
        lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    }
}

void ProgramDetailTrailer::playerDidTapBack() {
    auto* host = page_.get();
    if (!host) {
        return;
    }
    auto& page = host->trailerPage();
    if (auto* navigation = page.navigationController()) {
        // Pops the screens above the page and keeps the page itself; if it is already on top,
        // nothing is popped.
        navigation->popToViewController(&page, true);
    }
}

void ProgramDetailTrailer::playerDidTapFullscreen() {
    auto* host = page_.get();
    if (!host) {
        return;
    }
    auto& page = host->trailerPage();
    // The layout follows the device's orientation and not a stored flag, so repeated calls in the
    // same position give the same result.
    if (trailerDeviceIsLandscape()) {
        layoutLandscape();
        if (auto* tabs = page.tabBarController()) {
            tabs->tabBar().setHidden(true);
        }
        // The landscape box is pinned to this view, so the view has to fill the screen for the
        // trailer to do so.
        page.view()->setFrame(platform::UIScreen::main().bounds());
    } else {
        layoutPortrait();
        if (auto* tabs = page.tabBarController()) {
            tabs->tabBar().setHidden(false);
        }
    }
    // Applies the new constraints at once, so the box and the player inside it take their new size
    // now and not in a later layout pass.
    page.view()->layoutIfNeeded();
}

} // namespace orvo
