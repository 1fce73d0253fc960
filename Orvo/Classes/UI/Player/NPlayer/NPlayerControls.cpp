#include "Classes/UI/Player/NPlayer/NPlayerControls.hpp"

#include "Extension/Extension+UIView.hpp"
#include "Extension/PlaybackTime.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvo {

namespace {

// How long the overlay stays after a tap, and the round skip indicators after a double tap.
constexpr double kOverlaySeconds = 5;
constexpr double kRoundViewSeconds = 0.5;

std::shared_ptr<platform::UIButton> makeButton(const char* image, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setImage(platform::UIImage::named(image));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

std::shared_ptr<platform::UILabel> makeOverlayLabel(const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::systemFont(12));
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

bool NPlayerControls::allowsNextPrev(NPlayerType kind) {
    const auto raw = rawValue(kind);
    return raw == "vod" || raw == "missedEvent" || raw == "catchup";
}

NPlayerControls::NPlayerControls(NPlayerControlsHost& host) : host_(&host) {}

NPlayerControls::~NPlayerControls() {
    for (const auto& timer : {autoclosePlayerControl_, autoCloseForwardRoundViewTimer_}) {
        if (timer) {
            timer->invalidate();
        }
    }
}

void NPlayerControls::install(platform::UIView& root) {
    root_ = &root;
    playerControl = std::make_shared<platform::UIView>();
    playerControl->setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0.4));
    playerControl->setAccessibilityIdentifier("player.controls");
    root.addSubview(playerControl);
    buildButtons();
    for (const auto& subview : std::vector<std::shared_ptr<platform::UIView>>{
             btnPlay, btnPrev, btnNext, btnBackPlayer, btnFullscreen, settingImage, btnLive, bulletLive,
             titlePlayer, lblDuration, lblTotalDuration, progressSlider}) {
        playerControl->addSubview(subview);
    }
    forwardRoundView = std::make_shared<platform::UIView>();
    backwardRoundView = std::make_shared<platform::UIView>();
    for (const auto& round : {forwardRoundView, backwardRoundView}) {
        round->setBackgroundColor(platform::UIColor::white(1, 0.2));
        round->setHidden(true);
        root.addSubview(round);
    }
}

void NPlayerControls::buildButtons() {
    btnPlay = makeButton("ic_play", "player.play");
    btnPlay->addTarget(this, &NPlayerControls::playTapped, platform::UIControlEvents::touchUpInside);
    btnPrev = makeButton("ic_prev", "player.previous");
    btnPrev->addTarget(this, &NPlayerControls::previousTapped, platform::UIControlEvents::touchUpInside);
    btnNext = makeButton("ic_next", "player.next");
    btnNext->addTarget(this, &NPlayerControls::nextTapped, platform::UIControlEvents::touchUpInside);
    btnBackPlayer = makeButton("ic_back", "player.back");
    btnBackPlayer->addTarget(this, &NPlayerControls::backTapped, platform::UIControlEvents::touchUpInside);
    btnFullscreen = makeButton("ic_fullscreen", "player.fullscreen");
    btnFullscreen->addTarget(this, &NPlayerControls::fullscreenTapped,
                             platform::UIControlEvents::touchUpInside);
    settingImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_setting"));
    settingImage->setHidden(true);
    settingImage->setUserInteractionEnabled(true);
    settingImage->setAccessibilityIdentifier("player.settings");
    auto settingTap = std::make_shared<platform::UITapGestureRecognizer>();
    settingTap->addAction([host = host_](platform::UIGestureRecognizer&) {
        if (auto* player = host.get()) {
            player->settingButtontapped();
        }
    });
    settingImage->addGestureRecognizer(settingTap);
    btnLive = makeButton("ic_live", "player.live");
    btnLive->setTitle("LIVE");
    bulletLive = std::make_shared<platform::UIView>();
    bulletLive->setBackgroundColor(platform::UIColor::red());
    titlePlayer = makeOverlayLabel("player.title");
    lblDuration = makeOverlayLabel("player.elapsed");
    lblTotalDuration = makeOverlayLabel("player.total");
    progressSlider = std::make_shared<platform::UISlider>();
    progressSlider->setAccessibilityIdentifier("player.progress");
    progressSlider->addTarget(this, &NPlayerControls::handleSliderChange,
                              platform::UIControlEvents::valueChanged);
}

void NPlayerControls::installGestures(platform::UIView& video) {
    video_ = &video;
    for (auto* target : {&video, playerControl.get()}) {
        auto doubleTap = std::make_shared<platform::UITapGestureRecognizer>();
        doubleTap->numberOfTapsRequired = 2;
        doubleTap->addTarget(this, &NPlayerControls::handleDoubleGestureForwardTime);
        auto singleTap = std::make_shared<platform::UITapGestureRecognizer>();
        singleTap->addTarget(this, &NPlayerControls::handleGesturePlayerControl);
        target->addGestureRecognizer(doubleTap);
        target->addGestureRecognizer(singleTap);
        doubleTaps.push_back(doubleTap);
        singleTaps.push_back(singleTap);
    }
}

void NPlayerControls::layout(platform::CGRect bounds) {
    if (!playerControl) {
        return;
    }
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    playerControl->setFrame(bounds);
    btnPlay->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    btnPrev->setFrame({width / 2 - 90, height / 2 - 18, 36, 36});
    btnNext->setFrame({width / 2 + 54, height / 2 - 18, 36, 36});
    btnBackPlayer->setFrame({8, 8, 32, 32});
    btnFullscreen->setFrame({width - 40, height - 40, 32, 32});
    settingImage->setFrame({width - 40, 8, 32, 32});
    btnLive->setFrame({8, height - 36, 56, 24});
    bulletLive->setFrame({12, height - 28, 8, 8});
    titlePlayer->setFrame({48, 12, std::max(0.0, width - 96), 24});
    lblDuration->setFrame({8, height - 36, 64, 24});
    lblTotalDuration->setFrame({width - 112, height - 36, 64, 24});
    progressSlider->setFrame({76, height - 36, std::max(0.0, width - 196), 24});
    forwardRoundView->setFrame({width * 0.7, 0, width * 0.3, height});
    backwardRoundView->setFrame({0, 0, width * 0.3, height});
    roundCorners(*forwardRoundView, platform::topLeft | platform::bottomLeft, height / 2);
    roundCorners(*backwardRoundView, platform::topRight | platform::bottomRight, height / 2);
}

void NPlayerControls::configure(NPlayerType kind, platform::CMTime duration, bool fromSubCategory,
                                std::optional<std::pair<bool, bool>> hostNextPrev) {
    playerControl->setHidden(true);
    std::printf("typelive %s\n", std::string(rawValue(kind)).c_str());
    const auto raw = rawValue(kind);
    const bool live = raw == "livetv" || raw == "liveEvent";
    const bool quiz = raw == "liveQuiz";
    if (live) {
        btnBackPlayer->setHidden(raw == "livetv");
    } else if (raw == "catchup" || quiz) {
        btnBackPlayer->setHidden(true);
    }
    btnFullscreen->setHidden(quiz);
    settingImage->setHidden(quiz);
    if (live || raw == "catchup") {
        btnPlay->setHidden(false);
    } else if (quiz) {
        btnPlay->setHidden(true);
    }
    bulletLive->setHidden(!live);
    if (!quiz) {
        btnLive->setHidden(!live);
    }

    const double seconds = duration.seconds();
    const bool timed = !live && !quiz && duration.isNumeric() && !std::isnan(seconds) && seconds > 1;
    timeForwardEnabled_ = timed;
    lblDuration->setHidden(!timed);
    lblTotalDuration->setHidden(!timed);
    progressSlider->setHidden(!timed);
    if (timed) {
        progressSlider->setMinimumValue(0);
        progressSlider->setMaximumValue(static_cast<float>(seconds));
        lblTotalDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
    }
    if (fromSubCategory) {
        btnBackPlayer->setHidden(false);
    }
    const bool nextPrev = allowsNextPrev(kind);
    btnNext->setHidden(!nextPrev);
    btnPrev->setHidden(!nextPrev);
    if (nextPrev && hostNextPrev) {
        showNextPrev(hostNextPrev->first, hostNextPrev->second);
    }
}

void NPlayerControls::showTime(platform::CMTime time) {
    const double seconds = time.seconds();
    if (!time.isNumeric() || !std::isfinite(seconds)) {
        return;
    }
    lblDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
    progressSlider->setValue(static_cast<float>(seconds));
}

void NPlayerControls::showNextPrev(bool showNext, bool showPrev) {
    btnNext->setHidden(!showNext);
    btnPrev->setHidden(!showPrev);
}

void NPlayerControls::showPlaying(bool playing) {
    btnPlay->setImage(platform::UIImage::named(playing ? "ic_pause" : "ic_play"));
}

void NPlayerControls::showWaiting(bool waiting) {
    btnPlay->setHidden(waiting);
}

void NPlayerControls::showFullscreenIcon(bool portrait) {
    btnFullscreen->setImage(platform::UIImage::named(portrait ? "ic_fullscreen" : "ic_fullscreen_exit"));
}

void NPlayerControls::handleGesturePlayerControl(platform::UIGestureRecognizer&) {
    playerControl->setHidden(!playerControl->isHidden());
    if (autoclosePlayerControl_) {
        autoclosePlayerControl_->invalidate();
    }
    const platform::WeakRef<NPlayerControls> self(this);
    autoclosePlayerControl_ =
        platform::RunLoop::main().scheduleTimer(kOverlaySeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->playerControl->setHidden(true);
            }
        });
}

void NPlayerControls::handleDoubleGestureForwardTime(platform::UIGestureRecognizer& gesture) {
    auto* video = video_.get();
    if (!timeForwardEnabled_ || !video) {
        return;
    }
    playerControl->setHidden(true);
    const bool forward = gesture.location(root_.get()).x > video->bounds().size.width / 2;
    forwardRoundView->setHidden(!forward);
    backwardRoundView->setHidden(forward);
    if (autoCloseForwardRoundViewTimer_) {
        autoCloseForwardRoundViewTimer_->invalidate();
    }
    const platform::WeakRef<NPlayerControls> self(this);
    autoCloseForwardRoundViewTimer_ =
        platform::RunLoop::main().scheduleTimer(kRoundViewSeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->forwardRoundView->setHidden(true);
                controls->backwardRoundView->setHidden(true);
            }
        });
    if (auto* player = host_.get()) {
        player->skipControls(forward);
    }
}

void NPlayerControls::handleSliderChange() {
    if (auto* player = host_.get()) {
        player->seekControls(static_cast<std::int64_t>(progressSlider->value()));
    }
}

// Each action tells the player last: the player may let this overlay go in its answer.
void NPlayerControls::playTapped() {
    if (auto* player = host_.get()) {
        player->playPlayer();
    }
}

void NPlayerControls::backTapped() {
    if (auto* player = host_.get()) {
        player->backPlayerAction();
    }
}

void NPlayerControls::fullscreenTapped() {
    if (auto* player = host_.get()) {
        player->fullScreenButtonTapped();
    }
}

void NPlayerControls::nextTapped() {
    if (auto* player = host_.get()) {
        player->playerNextButtonTapped();
    }
}

void NPlayerControls::previousTapped() {
    if (auto* player = host_.get()) {
        player->playerPrevButtonTapped();
    }
}

} // namespace orvo
