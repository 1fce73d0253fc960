#pragma once

#include "Core/Player/Radio/RxPlayerState.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What the mini and the full radio player do with an audio ad, in one place.
namespace radio_ads {

// Posted by the mini bar as its ad counts down, for the full player.
inline constexpr const char* updateCountDownNotification = "updateCountDown";
// Posted by the full player as its ad counts down, for the mini bar.
inline constexpr const char* updateCountDownMiniNotification = "updateCountDownMini";
// The user-info key under which a countdown notification carries its object, the shown text.
inline constexpr const char* objectKey = "object";

// One report of an ad's progress as the players show it.
struct AdCountdown {
    std::string text;   // "ad(00:" + the remaining whole seconds + ")"
    bool ended = false; // the current and the total time round to the same whole second
    bool operator==(const AdCountdown&) const = default;
};

// The countdown for an ad `currentTime` seconds into its `totalTime`; the remaining seconds are
// the whole seconds of the total less those of the current time. None when either time is not a
// usable number of seconds (not finite, negative, or far beyond any ad): the players then leave
// what they show as it is.
std::optional<AdCountdown> adCountdown(double currentTime, double totalTime);

// One progress report of a player's own ad: `label` (when given) shows the countdown, the radio
// is held and `notification` carries the text to the other player; at the ad's end the radio plays
// again. Returns the countdown; with a time that is not usable nothing changes and none is returned.
std::optional<AdCountdown> showAdProgress(double currentTime, double totalTime, platform::UILabel* label,
                                          const char* notification);
// The object of a countdown notification when it is text; empty otherwise.
std::string countdownText(const platform::Notification& notification);

// Sets the state of the shared stream manager's radio player (an ad holds and releases it).
void setRadioPlayerState(RxPlayerState state);

// Keeps the loaded ads manager in `slot`, makes `delegate` its delegate and readies it with no
// rendering settings.
void adoptAdsManager(std::shared_ptr<platform::IMAAdsManager>& slot, const platform::IMAAdsLoadedData& data,
                     std::weak_ptr<platform::IMAAdsManagerDelegate> delegate);

} // namespace radio_ads

} // namespace orvo
