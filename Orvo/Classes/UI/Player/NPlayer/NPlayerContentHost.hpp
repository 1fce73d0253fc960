#pragma once

#include "platform/uikit/Object.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the content-mode part of the player (the link it fetches for its own item) asks of the
// player that composes it. The part holds the player weakly.
class NPlayerContentHost : public virtual platform::Object {
public:
    ~NPlayerContentHost() override = default;

    // The fetched link's stream plays, with its ad tag (none: nothing plays).
    virtual void playContentUrl(std::optional<std::string> url, std::optional<std::string> adTag) = 0;
    // The link was refused: the error label takes the play button's place.
    virtual void showContentError() = 0;
};

} // namespace orvo
