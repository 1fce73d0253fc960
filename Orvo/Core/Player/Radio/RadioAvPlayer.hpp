#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "Core/Player/Radio/RxPlayerState.hpp"
#include "kits/rx/BehaviorRelay.hpp"
#include "kits/rx/DisposeBag.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/KeyValueObservation.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// One audio player behind two observable values. Writing `state` plays or pauses; writing
// `currentItem` loads that item's stream; the player's readiness flows back into `state`, and a
// failed player announces "FailedRadioAvPlayer" to the whole app. The owner drops a failed
// wrapper and makes a new one.
class RadioAvPlayer {
public:
    static constexpr const char* failedNotification = "FailedRadioAvPlayer";

    RadioAvPlayer();
    virtual ~RadioAvPlayer();
    RadioAvPlayer(const RadioAvPlayer&) = delete;
    RadioAvPlayer& operator=(const RadioAvPlayer&) = delete;

    kits::rx::BehaviorRelay<RxPlayerState> state{RxPlayerState::Unknown};
    kits::rx::BehaviorRelay<std::optional<RadioPlayerEntityModel>> currentItem{std::nullopt};
    // Never replaced during the wrapper's life.
    const std::shared_ptr<platform::AVPlayer> player = std::make_shared<platform::AVPlayer>();

    // Loads a different stream, toggles the loaded one when it keeps up, reloads it otherwise.
    virtual void playOrToggle(const RadioPlayerEntityModel& item);
    // The body of playOrToggle, given the address of the loaded stream (none without one).
    virtual void playOrToggleWithLoadedURL(const std::optional<std::string>& loadedURL,
                                           const RadioPlayerEntityModel& item);

    // The address an item's stream is loaded from; none when `audioURL` is absent or no address.
    static std::optional<std::string> streamAddress(const std::optional<RadioPlayerEntityModel>& item);

private:
    void applyState(RxPlayerState value);
    void load(const std::optional<RadioPlayerEntityModel>& item);

    kits::rx::DisposeBag disposeBag_;
    platform::KeyValueObservation statusObservation_;
};

} // namespace orvo
