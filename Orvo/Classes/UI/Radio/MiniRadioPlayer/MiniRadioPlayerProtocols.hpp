#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class MiniRadioPlayerInteractorOutputProtocol;

// What the interactor needs of the bar: its list, and the alert when nothing can start.
class MiniRadioPlayerViewProtocol : public virtual platform::Object {
public:
    virtual ~MiniRadioPlayerViewProtocol() = default;
    virtual const std::vector<RadioPlayerEntityModel>& currentAudioList() const = 0;
    // "Failed get data playing podcast" with one "OK".
    virtual void showFailedPlayingAlert() = 0;
};

// Starting a list in the shared stream manager. No request is sent.
class MiniRadioPlayerInteractorInputProtocol {
public:
    virtual ~MiniRadioPlayerInteractorInputProtocol() = default;
    std::weak_ptr<MiniRadioPlayerInteractorOutputProtocol> output;
    // Starts the first item flagged to play first.
    virtual void playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list) = 0;
    // Starts the first item with `audioId`.
    virtual void playItem(const std::vector<RadioPlayerEntityModel>& list, std::int64_t audioId) = 0;
};

// The interactor reaches the bar through the presenter.
class MiniRadioPlayerInteractorOutputProtocol {
public:
    virtual ~MiniRadioPlayerInteractorOutputProtocol() = default;
    // The bar's list, none when the bar has gone.
    virtual std::optional<std::vector<RadioPlayerEntityModel>> barAudioList() const = 0;
    virtual void nothingToPlay() = 0;
};

} // namespace orvo
