#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class MiniRadioPlayerInteractorOutputProtocol;

// The bar as its presenter sees it: the item a new list starts with, and the alert when nothing
// can start. The presenter holds the bar weakly.
class MiniRadioPlayerViewProtocol : public virtual platform::Object {
public:
    virtual ~MiniRadioPlayerViewProtocol() = default;
    // The item a new list starts with, shown playing, with the list's previous and next steps.
    virtual void drawStartingItem(const RadioPlayerEntityModel& item) = 0;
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
    // The bar's list (the presenter keeps it), none when the bar has gone.
    virtual std::optional<std::vector<RadioPlayerEntityModel>> barAudioList() const = 0;
    virtual void nothingToPlay() = 0;
};

} // namespace orvo
