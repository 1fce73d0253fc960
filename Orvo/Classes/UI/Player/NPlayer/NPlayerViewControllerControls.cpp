/*
 * Builds the overlay over the content and turns its taps, double taps and slider moves into
 * playback, seeks and host calls. buildViews makes the views once and layoutControls places them
 * on each layout pass. When an item is ready, configureControls decides from its kind and duration
 * which controls show and whether its time is followed; isTimeForwardEnabled keeps that answer,
 * and double taps obey it. The overlay and the skip indicators are closed by one-shot timers, each
 * cancelled before it is set again, whose callbacks hold the page weakly.
 */
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/PlaybackTime.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImpactFeedbackGenerator.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

// How long the overlay stays after a tap, and the round skip indicators after a double tap.
constexpr double kOverlaySeconds = 5;
constexpr double kRoundViewSeconds = 0.5;
// A double tap skips this far.
constexpr std::int64_t kSkipSeconds = 10;

// The catalogue images of the controls.
void registerPlayerImages() {
    const std::pair<const char*, platform::CGSize> images[] = {
        {"ic_play", {44, 44}},
        {"ic_pause", {44, 44}},
        {"ic_prev", {36, 36}},
        {"ic_next", {36, 36}},
        {"ic_back", {32, 32}},
        {"ic_fullscreen", {32, 32}},
        {"ic_fullscreen_exit", {32, 32}},
        {"ic_setting", {32, 32}},
        {"ic_live", {12, 12}},
    };
    for (const auto& image : images) {
        // Names that already resolve are left as they are, so only the missing images are
        // registered.
        if (!platform::UIImage::named(image.first)) {
            platform::UIImage::registerNamed(image.first, image.second);
        }
    }
}

std::shared_ptr<platform::UIButton> makeButton(const char* image, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setImage(platform::UIImage::named(image));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

// Also makes the title and the error label, which share this small white style.
std::shared_ptr<platform::UILabel> makeTimeLabel(const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setTextColor(platform::UIColor::white());
    label->setFont(platform::UIFont::systemFont(12));
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

void NPlayerViewController::buildViews() {
    registerPlayerImages();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::black());
    playerView = std::make_shared<platform::UIView>();
    playerView->setAccessibilityIdentifier("player.video");
    root.addSubview(playerView);
    adsRollPlayerView = std::make_shared<platform::UIView>();
    adsRollPlayerView->setAccessibilityIdentifier("player.ads");
    adsRollPlayerView->setHidden(true);
    root.addSubview(adsRollPlayerView);
    // The controls go in above the video and the ad surface, and the ad layer above the controls,
    // so that during an ad its tap layers get the touches first. The spinner and the error label
    // follow and stay on top of both.
    buildControls();
    buildAdLayer();
    loadingActivity = std::make_shared<platform::UIActivityIndicatorView>();
    loadingActivity->setHidesWhenStopped(true);
    loadingActivity->setAccessibilityIdentifier("player.loading");
    root.addSubview(loadingActivity);
    lblErrorMessage = makeTimeLabel("player.error");
    lblErrorMessage->setTextAlignment(platform::NSTextAlignment::center);
    lblErrorMessage->setHidden(true);
    root.addSubview(lblErrorMessage);
    layoutControls();
}

// Every control is placed from the player's current size, each time its view lays out: a host
// may embed the player before its container has a size.
void NPlayerViewController::layoutControls() {
    // Stands for all the views below: they are made together in buildViews, which calls this
    // method only at its end.
    if (!playerControl) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    for (const auto& layer : {playerView, adsRollPlayerView, playerControl}) {
        layer->setFrame(bounds);
    }
    loadingActivity->setCenter({width / 2, height / 2});
    lblErrorMessage->setFrame({16, height / 2 - 12, std::max(0.0, width - 32), 24});
    // The three buttons are spaced evenly about the centre. At width 400 previous spans 110 to
    // 146, play 178 to 222 and next 254 to 290, with 32 points between neighbours.
    btnPlay->setFrame({width / 2 - 22, height / 2 - 22, 44, 44});
    btnPrev->setFrame({width / 2 - 90, height / 2 - 18, 36, 36});
    btnNext->setFrame({width / 2 + 54, height / 2 - 18, 36, 36});
    btnBackPlayer->setFrame({8, 8, 32, 32});
    btnFullscreen->setFrame({width - 40, height - 40, 32, 32});
    settingImage->setFrame({width - 40, 8, 32, 32});
    // The live badge and the elapsed time share the bottom left corner. configureControls shows
    // the time only for kinds whose badge it hides, so the two do not overlap.
    btnLive->setFrame({8, height - 36, 56, 24});
    bulletLive->setFrame({12, height - 28, 8, 8});
    titlePlayer->setFrame({48, 12, std::max(0.0, width - 96), 24});
    lblDuration->setFrame({8, height - 36, 64, 24});
    lblTotalDuration->setFrame({width - 112, height - 36, 64, 24});
    // The slider takes what the labels leave. At width 400 it spans 76 to 280, the total time 288
    // to 352 and the fullscreen button 360 to 392. In a very narrow view its width is held at
    // zero.
    progressSlider->setFrame({76, height - 36, std::max(0.0, width - 196), 24});
    forwardRoundView->setFrame({width * 0.7, 0, width * 0.3, height});
    backwardRoundView->setFrame({0, 0, width * 0.3, height});
    // Only the edge facing the middle is rounded. The radius is half the height, so it has to be
    // worked out again whenever the size changes.
    roundCorners(*forwardRoundView, platform::topLeft | platform::bottomLeft, height / 2);
    roundCorners(*backwardRoundView, platform::topRight | platform::bottomRight, height / 2);
    layoutAdLayer();
}

void NPlayerViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    layoutControls();
    // The banner's views are made separately by setupBanner and may not exist yet. Its layout
    // reads the video's bounds and so comes after layoutControls.
    if (adsBannerView) {
        layoutBanner();
    }
}

// The buttons, labels and slider become children of one translucent layer, so hiding playerControl
// hides them together while each keeps its own hidden flag for configureControls to set.
void NPlayerViewController::buildControls() {
    playerControl = std::make_shared<platform::UIView>();
    playerControl->setBackgroundColor(platform::UIColor::rgba(0, 0, 0, 0.4));
    playerControl->setAccessibilityIdentifier("player.controls");
    view()->addSubview(playerControl);

    btnPlay = makeButton("ic_play", "player.play");
    btnPlay->addTarget(this, &NPlayerViewController::playPlayer, platform::UIControlEvents::touchUpInside);
    btnPrev = makeButton("ic_prev", "player.previous");
    btnPrev->addTarget(this, &NPlayerViewController::playerPrevButtonTapped,
                       platform::UIControlEvents::touchUpInside);
    btnNext = makeButton("ic_next", "player.next");
    btnNext->addTarget(this, &NPlayerViewController::playerNextButtonTapped,
                       platform::UIControlEvents::touchUpInside);
    btnBackPlayer = makeButton("ic_back", "player.back");
    btnBackPlayer->addTarget(this, &NPlayerViewController::backPlayerAction,
                             platform::UIControlEvents::touchUpInside);
    btnFullscreen = makeButton("ic_fullscreen", "player.fullscreen");
    btnFullscreen->addTarget(this, &NPlayerViewController::fullScreenButtonTapped,
                             platform::UIControlEvents::touchUpInside);
    settingImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_setting"));
    settingImage->setHidden(true);
    settingImage->setUserInteractionEnabled(true);
    settingImage->setAccessibilityIdentifier("player.settings");
    auto settingTap = std::make_shared<platform::UITapGestureRecognizer>();
    settingTap->addAction(
        [self = platform::WeakRef<NPlayerViewController>(this)](platform::UIGestureRecognizer&) {
            if (auto* page = self.get()) {
                page->settingButtontapped();
            }
        });
    settingImage->addGestureRecognizer(settingTap);
    btnLive = makeButton("ic_live", "player.live");
    btnLive->setTitle("LIVE");
    bulletLive = std::make_shared<platform::UIView>();
    bulletLive->setBackgroundColor(platform::UIColor::red());
    titlePlayer = makeTimeLabel("player.title");
    lblDuration = makeTimeLabel("player.elapsed");
    lblTotalDuration = makeTimeLabel("player.total");
    progressSlider = std::make_shared<platform::UISlider>();
    progressSlider->setAccessibilityIdentifier("player.progress");
    // Changes of the slider's value go to handleSliderChange, which seeks the player.
    progressSlider->addTarget(this, &NPlayerViewController::handleSliderChange,
                              platform::UIControlEvents::valueChanged);
    // The list is typed as plain views because it mixes buttons, labels and a slider. Its order is
    // the drawing order: bulletLive comes after btnLive, so the red dot lies over the badge.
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
        // Added to the page and not to playerControl, because a double tap hides the overlay at
        // the moment one of these must show.
        view()->addSubview(round);
    }
}

// Both views need their own recognizers: the overlay covers the video while it shows and takes the
// touches, and the video gets them when it is hidden. Meant to run once per page after buildViews,
// since another call would add a second set and each tap would be handled twice.
void NPlayerViewController::setupGestures() {
    for (const auto& target : {playerView, playerControl}) {
        auto doubleTap = std::make_shared<platform::UITapGestureRecognizer>();
        doubleTap->numberOfTapsRequired = 2;
        doubleTap->addTarget(this, &NPlayerViewController::handleDoubleGestureForwardTime);
        auto singleTap = std::make_shared<platform::UITapGestureRecognizer>();
        singleTap->addTarget(this, &NPlayerViewController::handleGesturePlayerControl);
        target->addGestureRecognizer(doubleTap);
        target->addGestureRecognizer(singleTap);
        doubleTaps.push_back(doubleTap);
        singleTaps.push_back(singleTap);
    }
}

// Adapts the overlay to an item's kind and duration, and leaves it hidden until a tap. Some
// buttons are set only for certain kinds and otherwise keep the state they had, so the order of
// the branches matters.
void NPlayerViewController::configureControls(platform::CMTime duration) {
    playerControl->setHidden(true);
    std::printf("typelive %s\n", std::string(rawValue(playerType)).c_str());
    const auto raw = rawValue(playerType);
    const bool live = raw == "livetv" || raw == "liveEvent";
    const bool quiz = raw == "liveQuiz";
    // Among the live kinds only livetv loses its back button. Catch-up and quiz lose it too, and
    // other kinds leave it as it was.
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
    // Live and quiz items have no timeline here, nor do items whose duration is indefinite, NaN or
    // at most one second. A vod of 3725.4 seconds is timed; the same duration on a liveEvent is
    // not.
    const bool timed = !live && !quiz && duration.isNumeric() && !std::isnan(seconds) && seconds > 1;
    isTimeForwardEnabled = timed;
    lblDuration->setHidden(!timed);
    lblTotalDuration->setHidden(!timed);
    progressSlider->setHidden(!timed);
    // The previous item's observer must go first. Otherwise each new item would add another, and
    // an item without a timeline would still have its labels updated.
    if (timeObserver_) {
        player->removeTimeObserver(*timeObserver_);
        timeObserver_.reset();
    }
    if (timed) {
        progressSlider->setMinimumValue(0);
        progressSlider->setMaximumValue(static_cast<float>(seconds));
        // The label gets whole seconds while the slider keeps the fraction: 3725.4 gives a label
        // made from 3725 and a maximum of 3725.4.
        lblTotalDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
        const platform::WeakRef<NPlayerViewController> self(this);
        // A CMTime of 1 over 1 asks for a callback about once per second of playback.
        timeObserver_ =
            player->addPeriodicTimeObserver(platform::CMTime::make(1, 1), [self](platform::CMTime time) {
                if (auto* page = self.get()) {
                    page->updatePlaybackTime(time);
                }
            });
    }
    // Placed after the branches on kind so that it overrides them: opened from a subcategory, even
    // livetv shows its back button.
    if (isFromSubCategory) {
        btnBackPlayer->setHidden(false);
    }
    const bool nextPrev = allowsNextPrev(playerType);
    btnNext->setHidden(!nextPrev);
    btnPrev->setHidden(!nextPrev);
    // The host's choice refines the default and cannot add buttons to a kind that has none. For a
    // vod with a stored choice of true and false, next shows and previous is hidden; with no
    // stored choice both show.
    if (nextPrev && hostNextPrev_) {
        btnNext->setHidden(!hostNextPrev_->first);
        btnPrev->setHidden(!hostNextPrev_->second);
    }
}

// Takes the kind as an argument because showNextPrevButtons also asks about an item that is still
// loading and is not yet playerType.
bool NPlayerViewController::allowsNextPrev(NPlayerType type) const {
    const auto raw = rawValue(type);
    return raw == "vod" || raw == "missedEvent" || raw == "catchup";
}

void NPlayerViewController::updatePlaybackTime(platform::CMTime time) {
    const double seconds = time.seconds();
    // An indefinite or non-finite time is dropped before the cast below, since converting NaN or
    // infinity to an integer is undefined in C++.
    if (!time.isNumeric() || !std::isfinite(seconds)) {
        return;
    }
    lblDuration->setText(formatPlaybackTime(static_cast<std::int64_t>(seconds), true));
    progressSlider->setValue(static_cast<float>(seconds));
}

void NPlayerViewController::showNextPrevButtons(bool showNext, bool showPrev) {
    // While a link loads, the choice is for the kind it will play as; the controls take it when
    // they are laid out for the new item.
    if (!allowsNextPrev(loadingType_.value_or(playerType))) {
        return;
    }
    // Stored even when it is applied at once, because configureControls sets both buttons again
    // for each item and reads the choice from here.
    hostNextPrev_ = std::make_pair(showNext, showPrev);
    if (!loadingType_) {
        btnNext->setHidden(!showNext);
        btnPrev->setHidden(!showPrev);
    }
}

void NPlayerViewController::handleGesturePlayerControl(platform::UIGestureRecognizer&) {
    playerControl->setHidden(!playerControl->isHidden());
    // Each tap starts the five seconds again. Without the cancel, an overlay closed and reopened
    // within that time would vanish on the first tap's countdown. A tap that hides the overlay
    // sets the timer too, which then finds it already hidden.
    if (autoclosePlayerControl_) {
        autoclosePlayerControl_->invalidate();
    }
    const platform::WeakRef<NPlayerViewController> self(this);
    autoclosePlayerControl_ =
        platform::RunLoop::main().scheduleTimer(kOverlaySeconds, false, [self](platform::Timer&) {
            if (auto* page = self.get()) {
                page->playerControl->setHidden(true);
            }
        });
}

void NPlayerViewController::handleDoubleGestureForwardTime(platform::UIGestureRecognizer& gesture) {
    // Items without a timeline ignore the double tap altogether: no seek, no indicator and no
    // change to the overlay.
    if (!isTimeForwardEnabled) {
        return;
    }
    playerControl->setHidden(true);
    // The side of the tap gives the direction. In a player 400 wide, x = 250 skips forward and x =
    // 120 back; exactly 200 counts as back.
    const bool forward = gesture.location(view().get()).x > playerView->bounds().size.width / 2;
    forwardRoundView->setHidden(!forward);
    backwardRoundView->setHidden(forward);
    skip(forward);
    // Quick double taps in a row keep the indicator up: each cancels the last half second and
    // begins a new one.
    if (autoCloseForwardRoundViewTimer_) {
        autoCloseForwardRoundViewTimer_->invalidate();
    }
    const platform::WeakRef<NPlayerViewController> self(this);
    autoCloseForwardRoundViewTimer_ =
        platform::RunLoop::main().scheduleTimer(kRoundViewSeconds, false, [self](platform::Timer&) {
            if (auto* page = self.get()) {
                page->forwardRoundView->setHidden(true);
                page->backwardRoundView->setHidden(true);
            }
        });
}

void NPlayerViewController::skip(bool forward) {
    const auto& item = player->currentItem();
    if (!item) {
        return;
    }
    pauseContent();
    const double now = player->currentTime().seconds();
    const double length = item->duration().seconds();
    if (forward) {
        if (length > now + kSkipSeconds) {
            player->seek(platform::CMTime::make(static_cast<std::int64_t>(now) + kSkipSeconds, 1));
        }
    } else {
        // The floor of zero makes a back skip in the first ten seconds go to the start. The check
        // below also fails for a NaN length, so no seek is made then.
        const auto target = std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - kSkipSeconds);
        if (static_cast<double>(target) < length) {
            player->seek(platform::CMTime::make(target, 1));
        }
    }
    startPlayback();
}

void NPlayerViewController::handleSliderChange() {
    // The slider's value is already in seconds, because its maximum is the item's duration. The
    // fraction is cut off, so 75.8 seeks to 75.
    player->seek(platform::CMTime::make(static_cast<std::int64_t>(progressSlider->value()), 1), [](bool) {});
}

void NPlayerViewController::playPlayer() {
    // Paused and waiting players both take the other branch, so a tap pauses only what is really
    // playing.
    if (player->timeControlStatus() == platform::AVPlayer::TimeControlStatus::playing) {
        pauseContent();
    } else {
        startPlayback();
    }
    platform::UIImpactFeedbackGenerator(platform::UIImpactFeedbackStyle::medium).impactOccurred();
}

void NPlayerViewController::backPlayerAction() {
    // Ending the session comes before anything that may close the page, so the watch position is
    // posted while the item is still set. The host is told last, since its answer may take this
    // page off the screen.
    endPlaybackSession();
    destroyAdsManager();
    lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    if (auto* host = delegate.get()) {
        host->playerDidTapBack();
    } else if (presentingViewController()) {
        // Presented on its own (a deep link) with no host to tell: the player closes itself.
        dismiss(true);
    }
}

void NPlayerViewController::fullScreenButtonTapped() {
    const auto orientation = platform::UIDevice::current().orientation();
    // Held upright or upside down, the device is sent to landscape; every other reading, lying
    // flat included, is sent back to portrait.
    if (orientation == platform::UIDeviceOrientation::portrait ||
        orientation == platform::UIDeviceOrientation::portraitUpsideDown) {
        lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    } else {
        lockOrientation(platform::orientationPortrait, platform::UIDeviceOrientation::portrait);
    }
    if (auto* host = delegate.get()) {
        host->playerDidTapFullscreen();
    }
}

void NPlayerViewController::settingButtontapped() {
    std::puts("settingButtontapped");
}

void NPlayerViewController::viewWillTransition() {
    // Works from the device's orientation alone. In landscape the window is raised over the status
    // bar so that the video has the full screen, and portrait puts back both the window level and
    // the dark backdrop.
    const auto orientation = platform::UIDevice::current().orientation();
    const bool portrait = orientation == platform::UIDeviceOrientation::portrait ||
                          orientation == platform::UIDeviceOrientation::portraitUpsideDown;
    auto& application = platform::UIApplication::shared();
    if (platform::UIView* backdrop = statusBarView(application)) {
        backdrop->setBackgroundColor(portrait ? platform::UIColor::white(40.0 / 255, 1)
                                              : platform::UIColor::clear());
        backdrop->setHidden(!portrait);
    }
    if (platform::UIWindow* window = application.keyWindow()) {
        window->setWindowLevel(portrait ? platform::UIWindow::levelNormal
                                        : platform::UIWindow::levelStatusBar);
    }
    // The icon shows what the button offers next: entering fullscreen in portrait, leaving it in
    // landscape.
    btnFullscreen->setImage(platform::UIImage::named(portrait ? "ic_fullscreen" : "ic_fullscreen_exit"));
    // Needs setupBanner to have run, as the container is used without a check. The new banner goes
    // in before layoutBanner, which sizes whatever the container holds.
    setBannerContent(!portrait);
    layoutBanner();
}

// Choosing and loading the neighbouring item is left to the host; the page only passes the tap on,
// and drops it when no host is set.
void NPlayerViewController::playerNextButtonTapped() {
    if (auto* host = delegate.get()) {
        host->playerDidTapNext();
    }
}

void NPlayerViewController::playerPrevButtonTapped() {
    if (auto* host = delegate.get()) {
        host->playerDidTapPrev();
    }
}

} // namespace orvo
