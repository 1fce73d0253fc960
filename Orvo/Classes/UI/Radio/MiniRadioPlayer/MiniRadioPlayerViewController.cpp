/*
 * Draws a small player strip and turns its taps into calls on the shared radio manager, whose
 * reports come back through didChangePlayer to updatePlayerInfo. viewDidLoad builds the views and
 * connects these paths, so the drawing methods return early until the view is loaded. A new list
 * goes through the presenter, which keeps it and calls back drawStartingItem or the alert;
 * audioList reads it from there. Tapping the strip's body opens the full player on the delegate's
 * navigation controller. The ad callbacks hold the buttons disabled from the loaded event until
 * the countdown ends.
 */
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/RadioAdCountdown.hpp"
#include "Classes/UI/Radio/RadioControlButton.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"
#include "Classes/UI/Radio/RadioPlayerDisplay.hpp"
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

// Must equal the 70 of the hosting page's kMiniPlayerHeight, as the page clips this view to a
// container of that height.
constexpr double kBarHeight = 70;
constexpr double kArtworkSide = 54;
constexpr double kButtonSide = 40;

std::shared_ptr<RadioControlButton> barButton(const char* image, const char* glyph, const char* identifier) {
    auto button = std::make_shared<RadioControlButton>(image, glyph, 18);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

std::shared_ptr<platform::UILabel> barLabel(double size, platform::UIColor color, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size));
    label->setTextColor(color);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

} // namespace

MiniRadioPlayerViewController::MiniRadioPlayerViewController()
    : platform::UIViewController("MiniRadioPlayerViewController") {
    registerPlainScreenNib(nibName());
    radio_display::registerImages();
}

void MiniRadioPlayerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    buildViews();
    platform::WeakRef<MiniRadioPlayerViewController> self = this;
    btnPlayPause->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* bar = self.get()) {
            bar->btnPlayPauseDidPressed();
        }
    });
    btnPlayer->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* bar = self.get()) {
            bar->btnPlayerDidPressed();
        }
    });
    btnPrevious->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* bar = self.get()) {
            bar->btnPreviousDidPressed();
        }
    });
    btnNext->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* bar = self.get()) {
            bar->btnNextDidPressed();
        }
    });
    // The bar holds the manager's report weakly: a bar that has gone is not kept for it.
    RadioAvPlayerManager::shared().didChangePlayer = [self](const std::shared_ptr<platform::AVPlayer>& player,
                                                            const RadioPlayerEntityModel& item) {
        if (auto* bar = self.get()) {
            bar->updatePlayerInfo(player, item);
        }
    };
    // Runs once didChangePlayer is set, so a report made while observers are being set up has a
    // receiver. That slot holds a single callback: a bar loaded later replaces this one.
    RadioAvPlayerManager::shared().setupObservers();
    countDownObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        radio_ads::updateCountDownMiniNotification, [self](const platform::Notification& notification) {
            if (auto* bar = self.get()) {
                bar->updateCountDownWithNotification(notification);
            }
        });
}

void MiniRadioPlayerViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::rgb255(24, 24, 24));
    const double width = root->bounds().size.width;
    playerImageView = std::make_shared<platform::UIImageView>(platform::UIImage::named("placeholder_square"));
    playerImageView->setFrame({8, (kBarHeight - kArtworkSide) / 2, kArtworkSide, kArtworkSide});
    playerImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    playerImageView->setClipsToBounds(true);
    playerImageView->setAccessibilityIdentifier("radio.mini.artwork");
    const double textLeft = 8 + kArtworkSide + 10;
    // Worked for a width of 390: the text starts at 8 + 54 + 10 = 72, the buttons at 390 - 120 - 8
    // = 262, and the labels are 262 - 72 - 6 = 184 wide. The three buttons then stand at 262, 302
    // and 342 and end at 382, which leaves the margin of 8.
    const double buttonsLeft = width - 3 * kButtonSide - 8;
    playerTitleLabel = barLabel(15, platform::UIColor::white(), "radio.mini.title");
    playerTitleLabel->setFrame({textLeft, 14, buttonsLeft - textLeft - 6, 20});
    playerAuthorLabel = barLabel(12, platform::UIColor::lightGray(), "radio.mini.author");
    playerAuthorLabel->setFrame({textLeft, 36, buttonsLeft - textLeft - 6, 18});
    btnPlayer = std::make_shared<platform::UIButton>();
    btnPlayer->setAccessibilityIdentifier("radio.mini.open");
    // A button without image or title that covers the artwork and both labels and stops where the
    // three controls begin, so a tap on the text opens the full player.
    btnPlayer->setFrame({0, 0, buttonsLeft, kBarHeight});
    btnPrevious = barButton("ic_previous_radio", "\u25C0\u25C0", "radio.mini.previous");
    btnPlayPause = barButton(radio_display::playPauseImageName(true), radio_display::playPauseGlyph(true),
                             "radio.mini.playPause");
    btnNext = barButton("ic_next_radio", "\u25B6\u25B6", "radio.mini.next");
    double left = buttonsLeft;
    for (const auto& button : {btnPrevious, btnPlayPause, btnNext}) {
        button->setFrame({left, (kBarHeight - kButtonSide) / 2, kButtonSide, kButtonSide});
        left += kButtonSide;
    }
    // Order matters here: the open button comes after the artwork and labels, so it lies above
    // them and gets the touches.
    for (const auto& child :
         std::vector<std::shared_ptr<platform::UIView>>{playerImageView, playerTitleLabel, playerAuthorLabel,
                                                        btnPlayer, btnPrevious, btnPlayPause, btnNext}) {
        root->addSubview(child);
    }
}

void MiniRadioPlayerViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    RadioAvPlayerManager::shared().startTimeObserver();
}

void MiniRadioPlayerViewController::loadAudioList(std::vector<RadioPlayerEntityModel> list,
                                                  std::optional<std::int64_t> audioId) {
    if (presenter) {
        presenter->loadAudioList(std::move(list), audioId);
    }
}

// Returns a reference into the presenter's state, so the next loadAudioList changes what it shows;
// copy it to keep it. The static empty list gives the reference something lasting to point at when
// there is no presenter.
const std::vector<RadioPlayerEntityModel>& MiniRadioPlayerViewController::audioList() const {
    static const std::vector<RadioPlayerEntityModel> kNothing;
    return presenter ? presenter->state().audioList : kNothing;
}

void MiniRadioPlayerViewController::drawStartingItem(const RadioPlayerEntityModel& item) {
    if (!isViewLoaded()) {
        return;
    }
    // Shown as playing without asking the manager; updatePlayerInfo draws the real isPlay when a
    // report arrives.
    btnPlayPause->setImage(platform::UIImage::named("ic_pause"));
    btnPlayPause->setGlyph(radio_display::playPauseGlyph(true));
    playerTitleLabel->setText(radio_display::textOrSpace(item.title));
    playerAuthorLabel->setText(radio_display::textOrSpace(item.author));
    loadArtwork(item);
    // Reads the new list, because the presenter stores it before it calls this method; the old
    // list would give the wrong previous and next states.
    const auto states = radio_display::stepStates(audioList(), item);
    btnPrevious->setEnabled(states.previous);
    btnNext->setEnabled(states.next);
}

void MiniRadioPlayerViewController::loadArtwork(const RadioPlayerEntityModel& item) {
    const std::string address = item.imageURL.value_or("");
    // A missing, an empty and an unparsable address end the same way, with no address passed and
    // the placeholder image given.
    const bool forms = !address.empty() && platform::URL::parse(address).has_value();
    kits::imagecache::setImage(*playerImageView, forms ? std::optional<std::string>(address) : std::nullopt,
                               platform::UIImage::named("placeholder_square"));
}

void MiniRadioPlayerViewController::updatePlayerInfo(const std::shared_ptr<platform::AVPlayer>& player,
                                                     const RadioPlayerEntityModel& item) {
    // A report can come before the views exist, and the player is dereferenced further down for
    // the now playing info.
    if (!isViewLoaded() || !player) {
        return;
    }
    const bool isPlay = RadioAvPlayerManager::shared().isPlay;
    btnPlayPause->setImage(platform::UIImage::named(radio_display::playPauseImageName(isPlay)));
    btnPlayPause->setGlyph(radio_display::playPauseGlyph(isPlay));
    playerTitleLabel->setText(radio_display::textOrSpace(item.title));
    playerAuthorLabel->setText(radio_display::textOrSpace(item.author));
    loadArtwork(item);
    // Takes the picture the image view holds at this moment, which may still be the placeholder if
    // the artwork has not arrived.
    const auto info = radio_display::nowPlayingInfo(*player, item, isPlay, playerImageView->image());
    const auto states = radio_display::stepStates(audioList(), item);
    btnPrevious->setEnabled(states.previous);
    btnNext->setEnabled(states.next);
    // The remote controls get the same states as the two buttons, so bar and remote offer the same
    // steps.
    radio_display::applyRemoteStepStates(states);
    platform::MPNowPlayingInfoCenter::defaultCenter().setNowPlayingInfo(info);
}

void MiniRadioPlayerViewController::btnPlayPauseDidPressed() {
    auto& manager = RadioAvPlayerManager::shared();
    manager.isPlay ? manager.pause() : manager.play();
}

void MiniRadioPlayerViewController::btnPreviousDidPressed() {
    RadioAvPlayerManager::shared().playPrevious();
}

void MiniRadioPlayerViewController::btnNextDidPressed() {
    RadioAvPlayerManager::shared().playNext();
}

void MiniRadioPlayerViewController::btnPlayerDidPressed() {
    auto* host = delegate.get();
    if (!host) {
        return;
    }
    auto player = ModuleBuilder::createRadioPlayerModule(audioList());
    platform::WeakRef<MiniRadioPlayerViewControllerDelegate> page = host;
    // The player may outlast the page, so the page is held weakly and told of the end only if it
    // still exists.
    player->didFinishRadioPlayer = [page] {
        if (auto* target = page.get()) {
            target->radioPlayerDidFinish();
        }
    };
    if (auto* navigation = host->hostNavigationController()) {
        // The fade takes the place of the usual slide, which is why the push itself is not
        // animated.
        addViewTransition(*navigation, "fade", 0.3);
        navigation->pushViewController(player, false);
    }
}

void MiniRadioPlayerViewController::showFailedPlayingAlert() {
    showAlert(*this, std::nullopt, "Failed get data playing podcast", "OK");
}

void MiniRadioPlayerViewController::updateCountDownWithNotification(
    const platform::Notification& notification) {
    if (isViewLoaded()) {
        // The countdown borrows the author's label; the next drawStartingItem or updatePlayerInfo
        // puts the author back.
        playerAuthorLabel->setText(radio_ads::countdownText(notification));
    }
}

void MiniRadioPlayerViewController::setAdButtonsEnabled(bool enabled) {
    if (!isViewLoaded()) {
        return;
    }
    // The open button is left out, so the full player can still be reached while an ad runs.
    for (const auto& button : {btnPlayPause, btnNext, btnPrevious}) {
        button->setEnabled(enabled);
    }
}

void MiniRadioPlayerViewController::adsLoaderAdsLoadedWithData(platform::IMAAdsLoader&,
                                                               const platform::IMAAdsLoadedData& data) {
    std::shared_ptr<MiniRadioPlayerViewController> self =
        std::static_pointer_cast<MiniRadioPlayerViewController>(weak_from_this().lock());
    radio_ads::adoptAdsManager(adsManager, data, self);
}

// Nothing to undo here: this bar pauses the radio for an ad only on the LOADED event, which a
// failed load does not reach.
void MiniRadioPlayerViewController::adsLoaderFailedWithErrorData(platform::IMAAdsLoader&,
                                                                 const platform::IMAAdLoadingErrorData&) {}

void MiniRadioPlayerViewController::adsManagerDidReceiveAdEvent(platform::IMAAdsManager& manager,
                                                                const platform::IMAAdEvent& event) {
    switch (event.type) {
    // The ad starts, the radio is set to paused and the three controls go off together;
    // adsManagerAdDidProgressToTime turns them on again once the countdown has ended.
    case platform::IMAAdEventType::LOADED:
        std::printf("ads start\n");
        manager.start();
        radio_ads::setRadioPlayerState(RxPlayerState::Paused);
        setAdButtonsEnabled(false);
        break;
    case platform::IMAAdEventType::RESUME:
        std::printf("ads resume\n");
        manager.resume();
        break;
    case platform::IMAAdEventType::PAUSE:
        std::printf("ads pause\n");
        break;
    default:
        break;
    }
}

void MiniRadioPlayerViewController::adsManagerDidReceiveAdError(platform::IMAAdsManager&,
                                                                const platform::IMAAdError&) {}

void MiniRadioPlayerViewController::adsManagerDidRequestContentPause(platform::IMAAdsManager&) {
    std::printf("ads pause\n");
}

void MiniRadioPlayerViewController::adsManagerDidRequestContentResume(platform::IMAAdsManager&) {
    std::printf("ads resume\n");
}

void MiniRadioPlayerViewController::adsManagerAdDidProgressToTime(platform::IMAAdsManager&, double mediaTime,
                                                                  double totalTime) {
    // Without a loaded view there is no label, so null is passed in its place. The notification
    // name given is not the mini one this bar observes in viewDidLoad.
    const auto countdown =
        radio_ads::showAdProgress(mediaTime, totalTime, isViewLoaded() ? playerAuthorLabel.get() : nullptr,
                                  radio_ads::updateCountDownNotification);
    if (countdown && countdown->ended) {
        setAdButtonsEnabled(true);
    }
}

} // namespace orvo
