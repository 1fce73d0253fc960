/*
 * Turns an ad's progress times into the text the radio players show and applies each progress
 * report. A report passes through adCountdown first, so an unusable time returns before the label,
 * the shared player's state or the notification is touched. The text travels to the other player
 * as user info under objectKey, where countdownText reads it back.
 */
#include "Classes/UI/Radio/RadioAdCountdown.hpp"

#include "Core/Player/Radio/RadioAvPlayerManager.hpp"

#include <cmath>

namespace orvo::radio_ads {

namespace {

// No ad lasts anywhere near this long; a time beyond it is not a time.
constexpr double kLongestTime = 1e9;

// The upper bound also keeps the casts to long long in adCountdown within range.
bool usableTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds < kLongestTime;
}

} // namespace

std::optional<AdCountdown> adCountdown(double currentTime, double totalTime) {
    if (!usableTime(currentTime) || !usableTime(totalTime)) {
        return std::nullopt;
    }
    // Each time is truncated before subtracting, while the end test rounds: 14.6 of 15.2 gives 15
    // - 14 = 1 and "ad(00:1)", yet both round to 15, so the ad counts as ended.
    const auto remaining =
        static_cast<long long>(std::trunc(totalTime)) - static_cast<long long>(std::trunc(currentTime));
    return AdCountdown{"ad(00:" + std::to_string(remaining) + ")",
                       std::round(currentTime) == std::round(totalTime)};
}

std::optional<AdCountdown> showAdProgress(double currentTime, double totalTime, platform::UILabel* label,
                                          const char* notification) {
    auto countdown = adCountdown(currentTime, totalTime);
    if (!countdown) {
        return std::nullopt;
    }
    if (label != nullptr) {
        label->setText(countdown->text);
    }
    // Each report sets Paused again, so the release at the end has to come after this line.
    setRadioPlayerState(RxPlayerState::Paused);
    platform::NotificationCenter::defaultCenter().post(notification,
                                                       platform::UserInfo{{objectKey, countdown->text}});
    if (countdown->ended) {
        setRadioPlayerState(RxPlayerState::Playing);
    }
    return countdown;
}

std::string countdownText(const platform::Notification& notification) {
    if (!notification.userInfo) {
        return {};
    }
    return notification.userInfo->string(objectKey).value_or(std::string());
}

void setRadioPlayerState(RxPlayerState state) {
    if (const auto& player = RadioAvPlayerManager::shared().player) {
        player->state.accept(state);
    }
}

void adoptAdsManager(std::shared_ptr<platform::IMAAdsManager>& slot, const platform::IMAAdsLoadedData& data,
                     std::weak_ptr<platform::IMAAdsManagerDelegate> delegate) {
    slot = data.adsManager;
    if (slot) {
        // The delegate is set before initialize so that whatever the manager reports from then on
        // has a receiver.
        slot->delegate = std::move(delegate);
        slot->initialize();
    }
}

} // namespace orvo::radio_ads
