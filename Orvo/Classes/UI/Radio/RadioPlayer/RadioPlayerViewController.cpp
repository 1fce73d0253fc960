/*
 * Draws the full-screen radio player and keeps it in step with the shared RadioAvPlayerManager.
 * The play, previous and next buttons only call the manager; the screen redraws when the manager
 * reports back through didChangePlayerRadioPlayer, which viewDidLoad installs and dismissBtnTapped
 * clears. Dragging the slider removes the manager's time observer, and a finished seek starts it
 * again. Ad countdowns, the screen's own or the mini bar's, borrow the author label until the next
 * report rewrites it. Labels and buttons exist only once the view has loaded, so methods that may
 * be called earlier check isViewLoaded first.
 */
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"

#include "Classes/UI/Radio/RadioAdCountdown.hpp"
#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/RadioPlayerDisplay.hpp"
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"
#include "Extension/Extension+CMTime.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

constexpr double kMargin = 24;

std::shared_ptr<RadioControlButton> playerButton(const char* image, const char* glyph, double size,
                                                 const char* identifier) {
    auto button = std::make_shared<RadioControlButton>(image, glyph, size);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

std::shared_ptr<platform::UILabel> playerLabel(double size, platform::UIColor color, const char* identifier,
                                               platform::NSTextAlignment alignment) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// Whole seconds of a time that may not be a number: 0 then.
double wholeSeconds(double seconds) {
    // Negative times count as 0 too, and a fraction is dropped, so 61.9 gives 61.
    return std::isfinite(seconds) && seconds > 0 ? std::trunc(seconds) : 0.0;
}

} // namespace

// The images are registered here, ahead of buildViews, which looks them up by name.
RadioPlayerViewController::RadioPlayerViewController()
    : platform::UIViewController("RadioPlayerViewController") {
    registerPlainScreenNib(nibName());
    radio_display::registerImages();
}

// Minutes are not carried into hours and two digits are only a minimum: 3725.8 becomes 3725, then
// 3725 / 60 = 62 and 3725 % 60 = 5, shown as "62:05". A negative or non-finite time shows "00:00".
std::string RadioPlayerViewController::elapsedText(double seconds) {
    const auto whole = static_cast<long long>(wholeSeconds(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

// buildViews has to run first, because the lines after it and connectActions dereference the views
// it creates. The manager holds one report handler, so installing this screen's replaces the one
// set before.
void RadioPlayerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    playerImageView->layer()->setCornerRadius(2);
    playerImageView->setClipsToBounds(true);
    playerImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    progressSlider->setContinuous(false);
    currentTimeLabel->setText("00:00");
    durationTimeLabel->setText("00:00");
    connectActions();
    platform::WeakRef<RadioPlayerViewController> self = this;
    // Held weakly: a closed player is not kept alive by the manager's report.
    RadioAvPlayerManager::shared().didChangePlayerRadioPlayer =
        [self](const std::shared_ptr<platform::AVPlayer>& player, const RadioPlayerEntityModel& item) {
            if (auto* screen = self.get()) {
                screen->updatePlayerInfo(player, item);
            }
        };
    // Started after the handler is in place, so that a report that follows finds this screen.
    RadioAvPlayerManager::shared().startTimeObserver();
    // Listens for the mini bar's countdown only. This screen posts its own under
    // updateCountDownMiniNotification, so it never hears itself.
    countDownObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        radio_ads::updateCountDownNotification, [self](const platform::Notification& notification) {
            if (auto* screen = self.get()) {
                screen->updateCountDownWithNotification(notification);
            }
        });
}

// Lays everything out with fixed frames taken from the root view's bounds at load time. The
// running y moves down from the artwork to the texts, the slider and the button row, so a changed
// height above shifts what lies below.
void RadioPlayerViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::rgb255(28, 28, 30));
    const double width = root->bounds().size.width;
    const double height = root->bounds().size.height;
    dismissBtn = playerButton("ic_close_radio", "\u2715", 22, "radio.full.close");
    dismissBtn->setFrame({12, 44, 44, 44});
    shareBtn = playerButton("ic_share_radio", "Share", 15, "radio.full.share");
    shareBtn->setFrame({width - 56, 44, 44, 44});
    // The artwork is a square limited by both the width and the height. At 390 by 844 the width
    // decides, min(294, 354.48) = 294, and y then starts at 110 + 294 + 28 = 432; at 768 by 1024
    // the height decides, min(672, 430.08) = 430.08.
    const double side = std::min(width - 2 * 48.0, height * 0.42);
    playerImageView = std::make_shared<platform::UIImageView>(platform::UIImage::named("placeholder_square"));
    playerImageView->setFrame({(width - side) / 2, 110, side, side});
    playerImageView->setAccessibilityIdentifier("radio.full.artwork");
    double y = 110 + side + 28;
    playerTitleLabel =
        playerLabel(20, platform::UIColor::white(), "radio.full.title", platform::NSTextAlignment::center);
    playerTitleLabel->setFrame({kMargin, y, width - 2 * kMargin, 26});
    playerAuthorLabel = playerLabel(15, platform::UIColor::lightGray(), "radio.full.author",
                                    platform::NSTextAlignment::center);
    playerAuthorLabel->setFrame({kMargin, y + 30, width - 2 * kMargin, 20});
    y += 72;
    progressSlider = std::make_shared<platform::UISlider>();
    progressSlider->setFrame({kMargin, y, width - 2 * kMargin, 30});
    progressSlider->setAccessibilityIdentifier("radio.full.slider");
    currentTimeLabel = playerLabel(12, platform::UIColor::lightGray(), "radio.full.elapsed",
                                   platform::NSTextAlignment::left);
    currentTimeLabel->setFrame({kMargin, y + 32, 90, 16});
    durationTimeLabel = playerLabel(12, platform::UIColor::lightGray(), "radio.full.duration",
                                    platform::NSTextAlignment::right);
    durationTimeLabel->setFrame({width - kMargin - 90, y + 32, 90, 16});
    y += 70;
    backwardBtn = playerButton("ic_previous_radio", "\u25C0\u25C0", 24, "radio.full.previous");
    // Starts in its playing look; the first report redraws it from the manager's isPlay.
    playBtn = playerButton("ic_pause", radio_display::playPauseGlyph(true), 34, "radio.full.playPause");
    forwardBtn = playerButton("ic_next_radio", "\u25B6\u25B6", 24, "radio.full.next");
    // The row is symmetric about the middle: the outer buttons span 54 to 110 points on either
    // side and the play button 32. Being 8 points taller, the play button starts 4 higher, which
    // puts all three on one centre line.
    backwardBtn->setFrame({width / 2 - 110, y, 56, 56});
    playBtn->setFrame({width / 2 - 32, y - 4, 64, 64});
    forwardBtn->setFrame({width / 2 + 54, y, 56, 56});
    for (const auto& child : std::vector<std::shared_ptr<platform::UIView>>{
             dismissBtn, shareBtn, playerImageView, playerTitleLabel, playerAuthorLabel, progressSlider,
             currentTimeLabel, durationTimeLabel, backwardBtn, playBtn, forwardBtn}) {
        root->addSubview(child);
    }
}

// The screen owns the buttons and the buttons own their actions, so an action holding the screen
// strongly would form a cycle and keep it alive. The weak reference avoids that, and an action
// that finds the screen gone does nothing.
void RadioPlayerViewController::connectActions() {
    platform::WeakRef<RadioPlayerViewController> self = this;
    auto connect = [self](platform::UIButton& button, void (RadioPlayerViewController::*action)()) {
        button.addAction(platform::touchUpInside, [self, action](platform::UIControl&) {
            if (auto* screen = self.get()) {
                (screen->*action)();
            }
        });
    };
    connect(*dismissBtn, &RadioPlayerViewController::dismissBtnTapped);
    connect(*shareBtn, &RadioPlayerViewController::shareBtnTapped);
    connect(*playBtn, &RadioPlayerViewController::playBtnTapped);
    connect(*backwardBtn, &RadioPlayerViewController::backwardBtnTapped);
    connect(*forwardBtn, &RadioPlayerViewController::forwardBtnTapped);
    // Registered for all events because a non-continuous slider sends its value change only on
    // release, while onSliderValChanged also needs the start and the moves of the touch.
    progressSlider->addAction(platform::allEvents, [self](platform::UIControl& control) {
        if (auto* screen = self.get()) {
            // The cast holds because this action is added to progressSlider alone.
            screen->onSliderValChanged(static_cast<platform::UISlider&>(control));
        }
    });
}

// Runs at each appearance, not just the first, so the observer and the hidden bars are set up
// again when the user comes back from a screen shown on top.
void RadioPlayerViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    RadioAvPlayerManager::shared().startTimeObserver();
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, true);
    }
}

// The one place where a manager report becomes visible: buttons, texts, artwork, progress and the
// lock screen are refreshed from the same player and item. A report without a player, or one that
// comes before the view loads, is dropped whole.
void RadioPlayerViewController::updatePlayerInfo(const std::shared_ptr<platform::AVPlayer>& player,
                                                 const RadioPlayerEntityModel& item) {
    if (!isViewLoaded() || !player) {
        return;
    }
    const bool isPlay = RadioAvPlayerManager::shared().isPlay;
    playBtn->setImage(platform::UIImage::named(radio_display::playPauseImageName(isPlay)));
    playBtn->setGlyph(radio_display::playPauseGlyph(isPlay));
    playerTitleLabel->setText(radio_display::textOrSpace(item.title));
    playerAuthorLabel->setText(radio_display::textOrSpace(item.author));
    // A missing, empty or unparsable address ends up as no address at all, which leaves only the
    // placeholder to show.
    const std::string address = item.imageURL.value_or("");
    const bool forms = !address.empty() && platform::URL::parse(address).has_value();
    kits::imagecache::setImage(*playerImageView, forms ? std::optional<std::string>(address) : std::nullopt,
                               platform::UIImage::named("placeholder_square"));
    // The same states drive the on-screen buttons and the remote commands, so the lock screen and
    // this screen offer the same steps.
    const auto states = radio_display::stepStates(audioList, item);
    backwardBtn->setEnabled(states.previous);
    forwardBtn->setEnabled(states.next);
    radio_display::applyRemoteStepStates(states);
    // Only an on-demand item gets a slider and times. Both branches set visibility, since the
    // previous item may have been of the other kind.
    if (radio_display::isOnDemand(*player, item)) {
        showOnDemand(*player);
    } else {
        hideProgress();
    }
    // Comes after the artwork call because it takes whatever image the image view holds at this
    // moment.
    platform::MPNowPlayingInfoCenter::defaultCenter().setNowPlayingInfo(
        radio_display::nowPlayingInfo(*player, item, isPlay, playerImageView->image()));
}

// Shows the position of an item with a known length. The slider and the elapsed label use the same
// truncated seconds, so they agree.
void RadioPlayerViewController::showOnDemand(const platform::AVPlayer& player) {
    const platform::CMTime duration = player.currentItem()->asset().duration();
    const double elapsed = wholeSeconds(player.currentTime().seconds());
    currentTimeLabel->setHidden(false);
    durationTimeLabel->setHidden(false);
    durationTimeLabel->setText(formattedTime(duration));
    progressSlider->setEnabled(true);
    progressSlider->setHidden(false);
    // The range is set before the value because a slider clamps its value to the current range:
    // with the default maximum of 1, a position of 75 seconds would be cut to 1.
    progressSlider->setMinimumValue(0);
    progressSlider->setMaximumValue(static_cast<float>(wholeSeconds(duration.seconds())));
    progressSlider->setValue(static_cast<float>(elapsed));
    currentTimeLabel->setText(elapsedText(elapsed));
}

void RadioPlayerViewController::hideProgress() {
    currentTimeLabel->setHidden(true);
    durationTimeLabel->setHidden(true);
    progressSlider->setEnabled(false);
    progressSlider->setHidden(true);
}

// Follows one drag through its touch phases: the start stops the time observer, moves only preview
// the time in the label, and the release seeks. Events without a touch phase are ignored.
void RadioPlayerViewController::onSliderValChanged(platform::UISlider& slider) {
    const auto phase = slider.touchPhase();
    if (!phase) {
        return;
    }
    using Phase = platform::UISlider::TouchPhase;
    switch (*phase) {
    case Phase::began:
        std::printf("touchEvent.phase.began\n");
        // A manager report during the drag would put the slider back at the playback position
        // through showOnDemand, under the user's finger.
        RadioAvPlayerManager::shared().removeTimeObserver();
        break;
    case Phase::moved:
        currentTimeLabel->setText(elapsedText(slider.value()));
        break;
    case Phase::ended:
        std::printf("touchEvent.phase.ended\n");
        // An ended phase seeks only once the slider is no longer tracking, when its value is
        // final.
        if (!slider.isTracking()) {
            seekToSlider();
        }
        break;
    case Phase::stationary:
    case Phase::cancelled:
        break;
    }
}

// Moves playback to the slider's position. The completion captures nothing, so it can restart the
// observer even if the screen has closed by then.
void RadioPlayerViewController::seekToSlider() {
    std::printf("self.progressSlider.isTracking2 false\n");
    const double value = progressSlider->value();
    // The time is passed as whole milliseconds over a timescale of 1000, which keeps fractions of
    // a second: 83.25 becomes 83250 / 1000. A non-finite value seeks to the start.
    const auto milliseconds = static_cast<std::int64_t>(std::isfinite(value) ? std::trunc(value * 1000) : 0);
    const auto player = RadioAvPlayerManager::shared().player->player;
    // Zero tolerance on both sides asks for the exact time rather than a nearby point that is
    // quicker to reach.
    player->seek(platform::CMTime::make(milliseconds, 1000), platform::CMTime::zero(),
                 platform::CMTime::zero(), [](bool finished) {
                     std::printf("value = %s\n", finished ? "true" : "false");
                     // A seek interrupted by a newer one reports false, and restarting the
                     // observer is then left to the newer one.
                     if (finished) {
                         RadioAvPlayerManager::shared().startTimeObserver();
                     }
                 });
}

// Leaves the button's look alone; updatePlayerInfo redraws it from isPlay when the manager
// reports.
void RadioPlayerViewController::playBtnTapped() {
    auto& manager = RadioAvPlayerManager::shared();
    manager.isPlay ? manager.pause() : manager.play();
}

// Makes no check for a neighbouring item here: updatePlayerInfo disables this button, and the
// forward one likewise, when stepStates rules the step out.
void RadioPlayerViewController::backwardBtnTapped() {
    RadioAvPlayerManager::shared().playPrevious();
}

void RadioPlayerViewController::forwardBtnTapped() {
    RadioAvPlayerManager::shared().playNext();
}

// Shares the link of the item the manager is playing now, not one picked from audioList. Without
// an item, a link or a link that parses, the tap does nothing.
void RadioPlayerViewController::shareBtnTapped() {
    const auto& current = RadioAvPlayerManager::shared().currentPlayModel;
    if (!current || !current->shareURL || !platform::URL::parse(*current->shareURL)) {
        return;
    }
    auto sheet =
        std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{*current->shareURL});
    present(sheet, true);
}

// The callback is optional and runs before the pop, while the screen is still on the navigation
// stack.
void RadioPlayerViewController::dismissBtnTapped() {
    if (didFinishRadioPlayer) {
        didFinishRadioPlayer();
    }
    // The closed screen stops hearing the manager's reports.
    RadioAvPlayerManager::shared().didChangePlayerRadioPlayer = nullptr;
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

// A notification without text clears the author label, because countdownText then returns an empty
// string.
void RadioPlayerViewController::updateCountDownWithNotification(const platform::Notification& notification) {
    if (isViewLoaded()) {
        playerAuthorLabel->setText(radio_ads::countdownText(notification));
    }
}

void RadioPlayerViewController::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                                           const platform::IMAAdsLoadedData& data) {
    // The strong reference lasts only for this call. adoptAdsManager takes a weak one, so the ads
    // manager kept by this screen does not keep the screen alive in turn.
    std::shared_ptr<RadioPlayerViewController> self =
        std::static_pointer_cast<RadioPlayerViewController>(weak_from_this().lock());
    radio_ads::adoptAdsManager(adsManager, data, self);
    std::printf("ads init\n");
}

// A failed load is only logged; the radio's state is not touched, since just progress reports hold
// it.
void RadioPlayerViewController::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                                             const platform::IMAAdLoadingErrorData&) {
    std::printf("ads error\n");
}

// Playback of the ad starts only at the LOADED event; other events are ignored.
void RadioPlayerViewController::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                                            const platform::IMAAdEvent& event) {
    if (event.type == platform::IMAAdEventType::LOADED) {
        manager.start();
    }
}

void RadioPlayerViewController::adsManagerDidReceiveAdError(platform::IMAAdsManager&,
                                                            const platform::IMAAdError&) {}

// Only logs the request. The radio is held by showAdProgress, which sets the paused state with
// each usable progress report.
void RadioPlayerViewController::adsManagerDidRequestContentPause(platform::IMAAdsManager&) {
    std::printf("ads pause\n");
}

void RadioPlayerViewController::adsManagerDidRequestContentResume(platform::IMAAdsManager&) {
    std::printf("ads resume\n");
}

// Before the view loads there is no label to pass, yet the radio is still held and the mini bar
// still gets the text. The returned countdown is not needed here, as showAdProgress itself lets
// the radio play again at the end.
void RadioPlayerViewController::adsManagerAdDidProgressToTime(platform::IMAAdsManager&, double mediaTime,
                                                              double totalTime) {
    // Unlike the bar, this screen keeps its buttons during an ad.
    radio_ads::showAdProgress(mediaTime, totalTime, isViewLoaded() ? playerAuthorLabel.get() : nullptr,
                              radio_ads::updateCountDownMiniNotification);
}

} // namespace orvo
