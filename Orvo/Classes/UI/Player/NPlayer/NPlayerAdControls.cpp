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
constexpr double kAdCornerHeight = 44;

} // namespace

NPlayerAdControls::NPlayerAdControls(NPlayerAdControlsHost& host) : host_(&host) {}

NPlayerAdControls::~NPlayerAdControls() {
    if (autocloseAdsPlayerControl_) {
        autocloseAdsPlayerControl_->invalidate();
    }
}

void NPlayerAdControls::install(platform::UIView& root) {
    for (auto* tapLayer : {&adsTapGestureListenerView, &adsTapGestureListener2View}) {
        *tapLayer = std::make_shared<platform::UIView>();
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(this, &NPlayerAdControls::handleGestureAdsPlayerControl);
        (*tapLayer)->addGestureRecognizer(tap);
        root.addSubview(*tapLayer);
    }
    adsTapGestureListenerView->setAccessibilityIdentifier("player.ads.tap");
    adsTapGestureListener2View->setAccessibilityIdentifier("player.ads.tap2");
    adsPlayButton = std::make_shared<platform::UIButton>();
    adsPlayButton->setImage(platform::UIImage::named("ic_pause"));
    adsPlayButton->setAccessibilityIdentifier("player.ads.play");
    adsPlayButton->addTarget(this, &NPlayerAdControls::adsPlayTapped,
                             platform::UIControlEvents::touchUpInside);
    adsBackButton = std::make_shared<platform::UIButton>();
    adsBackButton->setImage(platform::UIImage::named("ic_back"));
    adsBackButton->setAccessibilityIdentifier("player.ads.back");
    adsBackButton->addTarget(this, &NPlayerAdControls::backTapped, platform::UIControlEvents::touchUpInside);
    root.addSubview(adsPlayButton);
    root.addSubview(adsBackButton);
    setHidden(true);
}

void NPlayerAdControls::layout(platform::CGRect bounds) {
    if (!adsPlayButton) {
        return;
    }
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    adsTapGestureListenerView->setFrame({0, 0, width, std::max(0.0, height - kAdCornerHeight)});
    adsTapGestureListener2View->setFrame(
        {0, std::max(0.0, height - kAdCornerHeight), std::max(0.0, width - kAdCornerWidth), kAdCornerHeight});
    adsPlayButton->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    adsBackButton->setFrame({8, 8, 32, 32});
}

void NPlayerAdControls::setHidden(bool hidden) {
    for (const auto& part : {adsTapGestureListenerView, adsTapGestureListener2View,
                             std::shared_ptr<platform::UIView>(adsPlayButton),
                             std::shared_ptr<platform::UIView>(adsBackButton)}) {
        if (part) {
            part->setHidden(hidden);
        }
    }
}

void NPlayerAdControls::showTapLayers() {
    adsTapGestureListenerView->setHidden(false);
    adsTapGestureListener2View->setHidden(false);
    adsBackButton->setHidden(true);
    adsPlayButton->setHidden(true);
}

void NPlayerAdControls::handleGestureAdsPlayerControl(platform::UIGestureRecognizer&) {
    auto* player = host_.get();
    if (!player) {
        return;
    }
    const bool hidden = !adsPlayButton->isHidden();
    adsPlayButton->setHidden(hidden);
    const auto raw = rawValue(player->adControlsKind());
    if (raw != "livetv" && raw != "catchup") {
        adsBackButton->setHidden(hidden);
    }
    if (autocloseAdsPlayerControl_) {
        autocloseAdsPlayerControl_->invalidate();
    }
    const platform::WeakRef<NPlayerAdControls> self(this);
    autocloseAdsPlayerControl_ =
        platform::RunLoop::main().scheduleTimer(kAdControlsSeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->adsPlayButton->setHidden(true);
                controls->adsBackButton->setHidden(true);
            }
        });
}

void NPlayerAdControls::adsPlayTapped() {
    auto* player = host_.get();
    auto* manager = player ? player->adControlsManager() : nullptr;
    if (!manager) {
        adsPlayButton->setImage(platform::UIImage::named("ic_play"));
        return;
    }
    if (manager->adPlaybackInfo().isPlaying) {
        manager->pause();
        adsPlayButton->setImage(platform::UIImage::named("ic_play"));
    } else {
        manager->resume();
        adsPlayButton->setImage(platform::UIImage::named("ic_pause"));
    }
}

// The player may let these controls go in its answer: nothing follows the call.
void NPlayerAdControls::backTapped() {
    if (auto* player = host_.get()) {
        player->backPlayerAction();
    }
}

} // namespace orvo
