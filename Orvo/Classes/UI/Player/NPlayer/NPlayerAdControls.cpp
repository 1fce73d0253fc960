/*
 * Puts tap layers, a play button and a back button over a playing ad. Handlers change `state_` and
 * then call draw, which copies it to the views, so visibility and the play icon are decided in one
 * place. A tap on a layer toggles the buttons and starts a timer that hides them again. Pausing,
 * resuming and going back pass through the host, which is looked up on each use and may be gone.
 * Until install has created the views, draw and layout do nothing.
 */
#include "Classes/UI/Player/NPlayer/NPlayerAdControls.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <algorithm>

namespace orvo {

namespace {

// How long the ad's play and back buttons stay after a tap.
constexpr double kAdControlsSeconds = 3;
// The strip along the ad's bottom trailing corner that the tap layers leave to the ad itself
// (where its own controls are).
constexpr double kAdCornerWidth = 124;
// Also the line where the first tap layer ends and the second begins.
constexpr double kAdCornerHeight = 44;

} // namespace

NPlayerAdControls::NPlayerAdControls(NPlayerAdControlsHost& host) : host_(&host) {}

// Stops a pending timer, so the run loop is not left with one whose controls are gone.
NPlayerAdControls::~NPlayerAdControls() {
    if (autocloseAdsPlayerControl_) {
        autocloseAdsPlayerControl_->invalidate();
    }
}

void NPlayerAdControls::install(platform::UIView& root) {
    auto& o = outlets_;
    for (auto* tapLayer : {&o.adsTapGestureListenerView, &o.adsTapGestureListener2View}) {
        *tapLayer = std::make_shared<platform::UIView>();
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(this, &NPlayerAdControls::handleGestureAdsPlayerControl);
        (*tapLayer)->addGestureRecognizer(tap);
        root.addSubview(*tapLayer);
    }
    o.adsTapGestureListenerView->setAccessibilityIdentifier("player.ads.tap");
    o.adsTapGestureListener2View->setAccessibilityIdentifier("player.ads.tap2");
    o.adsPlayButton = std::make_shared<platform::UIButton>();
    o.adsPlayButton->setAccessibilityIdentifier("player.ads.play");
    o.adsPlayButton->addTarget(this, &NPlayerAdControls::adsPlayTapped,
                               platform::UIControlEvents::touchUpInside);
    o.adsBackButton = std::make_shared<platform::UIButton>();
    o.adsBackButton->setImage(platform::UIImage::named("ic_back"));
    o.adsBackButton->setAccessibilityIdentifier("player.ads.back");
    o.adsBackButton->addTarget(this, &NPlayerAdControls::backTapped,
                               platform::UIControlEvents::touchUpInside);
    // Added after the tap layers, so the buttons lie above them and get their own touches.
    root.addSubview(o.adsPlayButton);
    root.addSubview(o.adsBackButton);
    // Starts hidden; the draw inside also gives the play button its first image.
    setHidden(true);
}

void NPlayerAdControls::draw() {
    const auto& o = outlets_;
    // The play button stands for all four views: install creates them together before its first
    // draw.
    if (!o.adsPlayButton) {
        return;
    }
    o.adsTapGestureListenerView->setHidden(!state_.tapLayersShown);
    o.adsTapGestureListener2View->setHidden(!state_.tapLayersShown);
    o.adsPlayButton->setHidden(!state_.playShown);
    o.adsBackButton->setHidden(!state_.backShown);
    o.adsPlayButton->setImage(platform::UIImage::named(state_.adPaused ? "ic_play" : "ic_pause"));
}

// The two layers form an L that leaves the bottom trailing corner free. In bounds of 800 by 400
// the first covers 800 by 356, the second starts at y 356 and is 676 wide, and the play button
// sits at (378, 178). The std::max calls keep sizes from going negative in small bounds.
void NPlayerAdControls::layout(platform::CGRect bounds) {
    const auto& o = outlets_;
    if (!o.adsPlayButton) {
        return;
    }
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    o.adsTapGestureListenerView->setFrame({0, 0, width, std::max(0.0, height - kAdCornerHeight)});
    o.adsTapGestureListener2View->setFrame(
        {0, std::max(0.0, height - kAdCornerHeight), std::max(0.0, width - kAdCornerWidth), kAdCornerHeight});
    o.adsPlayButton->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    o.adsBackButton->setFrame({8, 8, 32, 32});
}

void NPlayerAdControls::setHidden(bool hidden) {
    state_.tapLayersShown = !hidden;
    state_.playShown = !hidden;
    state_.backShown = !hidden;
    draw();
}

// Leaves the layers ready for a tap while both buttons stay hidden until one comes.
void NPlayerAdControls::showTapLayers() {
    state_.tapLayersShown = true;
    state_.playShown = false;
    state_.backShown = false;
    draw();
}

void NPlayerAdControls::handleGestureAdsPlayerControl(platform::UIGestureRecognizer&) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    // The play button alone decides the direction of the toggle. The back button follows it,
    // except for "livetv" and "catchup", where the tap leaves it as it was.
    const bool shown = !state_.playShown;
    state_.playShown = shown;
    const auto raw = rawValue(player->adControlsKind());
    if (raw != "livetv" && raw != "catchup") {
        state_.backShown = shown;
    }
    draw();
    // A new tap restarts the three seconds; otherwise the earlier timer could hide the buttons too
    // soon.
    if (autocloseAdsPlayerControl_) {
        autocloseAdsPlayerControl_->invalidate();
    }
    // Held weakly, so a timer that fires late finds nothing instead of a destroyed object.
    const platform::WeakRef<NPlayerAdControls> self(this);
    autocloseAdsPlayerControl_ =
        platform::RunLoop::main().scheduleTimer(kAdControlsSeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->state_.playShown = false;
                controls->state_.backShown = false;
                controls->draw();
            }
        });
}

// The manager's own isPlaying picks between pause and resume; `adPaused` only chooses the icon,
// "ic_play" while paused and "ic_pause" otherwise.
void NPlayerAdControls::adsPlayTapped() {
    auto* player = host_.get();
    auto* manager = player ? player->adControlsManager() : nullptr;
    if (!manager) {
        state_.adPaused = true;
    } else if (manager->adPlaybackInfo().isPlaying) {
        manager->pause();
        state_.adPaused = true;
    } else {
        manager->resume();
        state_.adPaused = false;
    }
    draw();
}

// The player may let these controls go in its answer: nothing follows the call.
void NPlayerAdControls::backTapped() {
    if (auto* player = host_.get()) {
        player->backPlayerAction();
    }
}

} // namespace orvo
