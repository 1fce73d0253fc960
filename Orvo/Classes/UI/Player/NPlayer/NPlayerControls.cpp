/*
 * Draws the controls over a playing video and passes what the user does with them to the player.
 * Taps, configure() and the visibility setters change state_, then draw() copies that state onto
 * the views, so what is hidden is decided in one place. Button, slider and double-tap actions go
 * out through a weak reference to the host, which is asked to do the playing and seeking.
 * install() must come before installGestures(), while draw() and layout() do nothing until it has
 * run. Two one-shot timers on the main run loop end what a tap started: one hides the overlay, the
 * other the round indicators.
 */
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
#include <initializer_list>
#include <string>
#include <vector>

namespace orvo {

namespace {

// How long the overlay stays after a tap, and the round skip indicators after a double tap.
constexpr double kOverlaySeconds = 5;
constexpr double kRoundViewSeconds = 0.5;

// The image is only a starting one for the play and fullscreen buttons: draw() picks theirs again
// from state_ on each call.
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

// NPlayerPresenter filters the host's choice through this same test, so a kind added here changes
// both the buttons shown by configure() and the choices the presenter keeps. The raw names are
// compared exactly, case included.
bool NPlayerControls::allowsNextPrev(NPlayerType kind) {
    const auto raw = rawValue(kind);
    return raw == "vod" || raw == "missedEvent" || raw == "catchup";
}

NPlayerControls::NPlayerControls(NPlayerControlsHost& host) : host_(&host) {}

// Either timer is null until its first tap. The callbacks hold the overlay weakly, and
// invalidating here also stops a pending timer from staying scheduled for an overlay that has
// gone.
NPlayerControls::~NPlayerControls() {
    for (const auto& timer : {autoclosePlayerControl_, autoCloseForwardRoundViewTimer_}) {
        if (timer) {
            timer->invalidate();
        }
    }
}

void NPlayerControls::install(platform::UIView& root) {
    root_ = &root;
    auto& o = outlets_;
    o.playerControl = std::make_shared<platform::UIView>();
    o.playerControl->setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0.4));
    o.playerControl->setAccessibilityIdentifier("player.controls");
    root.addSubview(o.playerControl);
    // The buttons must exist before the list below reads their pointers.
    buildButtons();
    // The live badge comes before its bullet because layout() places the bullet inside the badge's
    // frame, and the later subview is drawn on top.
    for (const auto& subview : std::vector<std::shared_ptr<platform::UIView>>{
             o.btnPlay, o.btnPrev, o.btnNext, o.btnBackPlayer, o.btnFullscreen, o.settingImage, o.btnLive,
             o.bulletLive, o.titlePlayer, o.lblDuration, o.lblTotalDuration, o.progressSlider}) {
        o.playerControl->addSubview(subview);
    }
    // The round indicators are siblings of the overlay, not its children: a double tap hides the
    // overlay while showing one of them, and a child would vanish with its parent.
    o.forwardRoundView = std::make_shared<platform::UIView>();
    o.backwardRoundView = std::make_shared<platform::UIView>();
    for (const auto& round : {o.forwardRoundView, o.backwardRoundView}) {
        round->setBackgroundColor(platform::UIColor::white(1, 0.2));
        root.addSubview(round);
    }
    // Brings the new views in line with state_, including anything a setter changed before the
    // views existed.
    draw();
}

void NPlayerControls::buildButtons() {
    auto& o = outlets_;
    o.btnPlay = makeButton("ic_play", "player.play");
    o.btnPlay->addTarget(this, &NPlayerControls::playTapped, platform::UIControlEvents::touchUpInside);
    o.btnPrev = makeButton("ic_prev", "player.previous");
    o.btnPrev->addTarget(this, &NPlayerControls::previousTapped, platform::UIControlEvents::touchUpInside);
    o.btnNext = makeButton("ic_next", "player.next");
    o.btnNext->addTarget(this, &NPlayerControls::nextTapped, platform::UIControlEvents::touchUpInside);
    o.btnBackPlayer = makeButton("ic_back", "player.back");
    o.btnBackPlayer->addTarget(this, &NPlayerControls::backTapped, platform::UIControlEvents::touchUpInside);
    o.btnFullscreen = makeButton("ic_fullscreen", "player.fullscreen");
    o.btnFullscreen->addTarget(this, &NPlayerControls::fullscreenTapped,
                               platform::UIControlEvents::touchUpInside);
    o.settingImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_setting"));
    // An image view, unlike a button, ignores touches by default in UIKit, so the tap recognizer
    // below needs this.
    o.settingImage->setUserInteractionEnabled(true);
    o.settingImage->setAccessibilityIdentifier("player.settings");
    auto settingTap = std::make_shared<platform::UITapGestureRecognizer>();
    // The callback captures a copy of the weak host reference and not the overlay, so it keeps
    // neither alive and does nothing once the host has gone.
    settingTap->addAction([host = host_](platform::UIGestureRecognizer&) {
        if (auto* player = host.get()) {
            player->settingButtontapped();
        }
    });
    o.settingImage->addGestureRecognizer(settingTap);
    o.btnLive = makeButton("ic_live", "player.live");
    o.btnLive->setTitle("LIVE");
    o.bulletLive = std::make_shared<platform::UIView>();
    o.bulletLive->setBackgroundColor(platform::UIColor::red());
    o.titlePlayer = makeOverlayLabel("player.title");
    o.lblDuration = makeOverlayLabel("player.elapsed");
    o.lblTotalDuration = makeOverlayLabel("player.total");
    o.progressSlider = std::make_shared<platform::UISlider>();
    o.progressSlider->setAccessibilityIdentifier("player.progress");
    o.progressSlider->addTarget(this, &NPlayerControls::handleSliderChange,
                                platform::UIControlEvents::valueChanged);
}

// Applies the whole of state_ each time, so a caller changes its fields and calls this once, with
// no need to know which views depend on them. Before install() it returns early and the changed
// state waits for the draw at the end of install().
void NPlayerControls::draw() {
    const auto& o = outlets_;
    const auto& s = state_;
    if (!o.playerControl) {
        return;
    }
    o.playerControl->setHidden(!s.overlayShown);
    o.btnPlay->setHidden(!s.playShown);
    o.btnBackPlayer->setHidden(!s.backShown);
    o.btnFullscreen->setHidden(!s.fullscreenShown);
    o.settingImage->setHidden(!s.settingsShown);
    o.btnLive->setHidden(!s.liveShown);
    o.bulletLive->setHidden(!s.liveBulletShown);
    for (const auto& time : std::initializer_list<std::shared_ptr<platform::UIView>>{
             o.lblDuration, o.lblTotalDuration, o.progressSlider}) {
        time->setHidden(!s.timesShown);
    }
    o.btnNext->setHidden(!s.nextShown);
    o.btnPrev->setHidden(!s.prevShown);
    // skipShown has three cases: true shows only the forward view, false only the backward one,
    // and empty differs from both values, so both views are hidden.
    o.forwardRoundView->setHidden(s.skipShown != true);
    o.backwardRoundView->setHidden(s.skipShown != false);
    o.btnPlay->setImage(platform::UIImage::named(s.playing ? "ic_pause" : "ic_play"));
    o.btnFullscreen->setImage(platform::UIImage::named(s.portrait ? "ic_fullscreen" : "ic_fullscreen_exit"));
}

// Needs install() first, since the overlay is one of the two targets and is used without a null
// check. Both targets are needed because the shown overlay covers the video and takes its touches.
void NPlayerControls::installGestures(platform::UIView& video) {
    video_ = &video;
    for (auto* target : {&video, outlets_.playerControl.get()}) {
        // Each target gets its own pair of recognizers, as a UIKit recognizer belongs to one view
        // at a time. The outlets keep them reachable afterwards.
        auto doubleTap = std::make_shared<platform::UITapGestureRecognizer>();
        doubleTap->numberOfTapsRequired = 2;
        doubleTap->addTarget(this, &NPlayerControls::handleDoubleGestureForwardTime);
        auto singleTap = std::make_shared<platform::UITapGestureRecognizer>();
        singleTap->addTarget(this, &NPlayerControls::handleGesturePlayerControl);
        target->addGestureRecognizer(doubleTap);
        target->addGestureRecognizer(singleTap);
        outlets_.doubleTaps.push_back(doubleTap);
        outlets_.singleTaps.push_back(singleTap);
    }
}

// Frames are absolute, so this has to run again whenever the player's size changes. Hidden
// controls are placed too, which lets draw() show them later without a new layout.
void NPlayerControls::layout(platform::CGRect bounds) {
    const auto& o = outlets_;
    if (!o.playerControl) {
        return;
    }
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    o.playerControl->setFrame(bounds);
    // Half the button's 44 points is taken from each centre coordinate. Previous and next mirror
    // each other around it: one spans 90 to 54 points left of the centre, the other 54 to 90
    // points right.
    o.btnPlay->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    o.btnPrev->setFrame({width / 2 - 90, height / 2 - 18, 36, 36});
    o.btnNext->setFrame({width / 2 + 54, height / 2 - 18, 36, 36});
    o.btnBackPlayer->setFrame({8, 8, 32, 32});
    o.btnFullscreen->setFrame({width - 40, height - 40, 32, 32});
    o.settingImage->setFrame({width - 40, 8, 32, 32});
    // The live badge shares its corner with the elapsed time below. They do not collide once
    // configure() has run, because it never shows the badge of a live kind and the time row
    // together.
    o.btnLive->setFrame({8, height - 36, 56, 24});
    o.bulletLive->setFrame({12, height - 28, 8, 8});
    // Leaves 48 points on each side for the back and settings buttons; the lower bound of 0 keeps
    // a very narrow player from producing a negative width.
    o.titlePlayer->setFrame({48, 12, std::max(0.0, width - 96), 24});
    o.lblDuration->setFrame({8, height - 36, 64, 24});
    o.lblTotalDuration->setFrame({width - 112, height - 36, 64, 24});
    // The slider fills what the two time labels leave. At a width of 320 it runs from 76 to 200,
    // the total time from 208 to 272, and the fullscreen button starts at 280.
    o.progressSlider->setFrame({76, height - 36, std::max(0.0, width - 196), 24});
    o.forwardRoundView->setFrame({width * 0.7, 0, width * 0.3, height});
    o.backwardRoundView->setFrame({0, 0, width * 0.3, height});
    // A radius of half the height on the two inner corners turns each side panel into a half-round
    // shape facing the centre of the video.
    roundCorners(*o.forwardRoundView, platform::topLeft | platform::bottomLeft, height / 2);
    roundCorners(*o.backwardRoundView, platform::topRight | platform::bottomRight, height / 2);
}

// Works in order, later steps overriding earlier ones: the kind's buttons, the time row, the
// sub-category's back button, then next and previous. Kinds not named in a branch keep the value
// already in state_, so back and play on a "vod" item stay as earlier calls left them. The single
// draw at the end shows the result.
void NPlayerControls::configure(NPlayerType kind, platform::CMTime duration, bool fromSubCategory,
                                std::optional<std::pair<bool, bool>> hostNextPrev) {
    auto& s = state_;
    s.overlayShown = false;
    std::printf("typelive %s\n", std::string(rawValue(kind)).c_str());
    const auto raw = rawValue(kind);
    const bool live = raw == "livetv" || raw == "liveEvent";
    const bool quiz = raw == "liveQuiz";
    if (live) {
        s.backShown = raw != "livetv";
    } else if (raw == "catchup" || quiz) {
        s.backShown = false;
    }
    s.fullscreenShown = !quiz;
    s.settingsShown = !quiz;
    if (live || raw == "catchup") {
        s.playShown = true;
    } else if (quiz) {
        s.playShown = false;
    }
    s.liveBulletShown = live;
    if (!quiz) {
        s.liveShown = live;
    }

    const double seconds = duration.seconds();
    // The time row needs a known, numeric length above 1 second; exactly 1 second does not count.
    // Live kinds and the quiz are excluded whatever their duration says.
    const bool timed = !live && !quiz && duration.isNumeric() && !std::isnan(seconds) && seconds > 1;
    s.timeForwardEnabled = timed;
    s.timesShown = timed;
    // The slider is null before install(), in which case only the state is kept. With a duration
    // of 90.5 seconds the slider's maximum is 90.5, while the label is formatted from the whole
    // 90.
    if (timed && outlets_.progressSlider) {
        outlets_.progressSlider->setMinimumValue(0);
        outlets_.progressSlider->setMaximumValue(static_cast<float>(seconds));
        outlets_.lblTotalDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
    }
    // Comes after the kind's own rule so that it wins: "livetv" and "catchup" hide the back button
    // above, and a sub-category's page brings it back.
    if (fromSubCategory) {
        s.backShown = true;
    }
    const bool nextPrev = allowsNextPrev(kind);
    s.nextShown = nextPrev;
    s.prevShown = nextPrev;
    // The pair is next first, then previous. Without a host choice both buttons stay shown for a
    // kind that allows them.
    if (nextPrev && hostNextPrev) {
        s.nextShown = hostNextPrev->first;
        s.prevShown = hostNextPrev->second;
    }
    draw();
}

// An unknown or endless time is dropped and the last good values stay on screen; converting a
// non-finite number to an integer would be undefined.
void NPlayerControls::showTime(platform::CMTime time) {
    const double seconds = time.seconds();
    if (!outlets_.playerControl || !time.isNumeric() || !std::isfinite(seconds)) {
        return;
    }
    outlets_.lblDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
    outlets_.progressSlider->setValue(static_cast<float>(seconds));
}

// Takes the choice as given, without asking allowsNextPrev(), so the caller has to check the kind
// first.
void NPlayerControls::showNextPrev(bool showNext, bool showPrev) {
    state_.nextShown = showNext;
    state_.prevShown = showPrev;
    draw();
}

void NPlayerControls::showPlaying(bool playing) {
    state_.playing = playing;
    draw();
}

// Shares playShown with hidePlay() and configure(), so the latest of these calls decides whether
// the button is seen.
void NPlayerControls::showWaiting(bool waiting) {
    state_.playShown = !waiting;
    draw();
}

void NPlayerControls::showFullscreenIcon(bool portrait) {
    state_.portrait = portrait;
    draw();
}

// The title is not part of state_: text given before install() is not kept.
void NPlayerControls::showTitle(const std::string& title) {
    if (outlets_.titlePlayer) {
        outlets_.titlePlayer->setText(title);
    }
}

void NPlayerControls::setBackHidden(bool hidden) {
    state_.backShown = !hidden;
    draw();
}

void NPlayerControls::hideOverlay() {
    state_.overlayShown = false;
    draw();
}

void NPlayerControls::hidePlay() {
    state_.playShown = false;
    draw();
}

// Every tap restarts the countdown, so the overlay closes 5 seconds after the last tap, not the
// first. A tap that hides it also starts a timer, whose hideOverlay() then changes nothing.
void NPlayerControls::handleGesturePlayerControl(platform::UIGestureRecognizer&) {
    state_.overlayShown = !state_.overlayShown;
    draw();
    if (autoclosePlayerControl_) {
        autoclosePlayerControl_->invalidate();
    }
    // The timer's callback may outlive the overlay, so it holds a weak reference and checks it
    // before use.
    const platform::WeakRef<NPlayerControls> self(this);
    autoclosePlayerControl_ =
        platform::RunLoop::main().scheduleTimer(kOverlaySeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->hideOverlay();
            }
        });
}

// Does nothing unless configure() found a timed item and installGestures() has supplied the video.
void NPlayerControls::handleDoubleGestureForwardTime(platform::UIGestureRecognizer& gesture) {
    auto* video = video_.get();
    if (!state_.timeForwardEnabled || !video) {
        return;
    }
    // The side is judged against half the video's width: on a 400-point video a tap at x 250 skips
    // forward, and one at exactly 200 skips back.
    const bool forward = gesture.location(root_.get()).x > video->bounds().size.width / 2;
    // Set outright, not toggled, so the overlay ends hidden whatever single taps did before.
    state_.overlayShown = false;
    state_.skipShown = forward;
    draw();
    if (autoCloseForwardRoundViewTimer_) {
        // A second double tap within half a second replaces the timer; otherwise the old one would
        // clear the new indicator too early.
        autoCloseForwardRoundViewTimer_->invalidate();
    }
    const platform::WeakRef<NPlayerControls> self(this);
    autoCloseForwardRoundViewTimer_ =
        platform::RunLoop::main().scheduleTimer(kRoundViewSeconds, false, [self](platform::Timer&) {
            if (auto* controls = self.get()) {
                controls->state_.skipShown.reset();
                controls->draw();
            }
        });
    if (auto* player = host_.get()) {
        player->skipControls(forward);
    }
}

// The fraction is cut off, so a slider at 42.9 asks the host for second 42.
void NPlayerControls::handleSliderChange() {
    if (auto* player = host_.get()) {
        player->seekControls(static_cast<std::int64_t>(outlets_.progressSlider->value()));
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
