#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UIView;
class UIViewController;
} // namespace platform

namespace orvo {

class ItemCatchUpProtocol;
class NPlayerViewController;

// What the catch-up page asks of the live-TV screen that hosts it (held weakly as its `delegate`).
class LiveTVCatchUpHost : public virtual platform::Object {
public:
    virtual ~LiveTVCatchUpHost() = default;

    // The selected channel number (1 to 4).
    virtual std::int64_t catchUpChannelSelected() const = 0;
    // Registers the page as the screen's weak `itemCatchUpDelegate`.
    virtual void setItemCatchUpDelegate(ItemCatchUpProtocol* page) = 0;
    // Applies the pending channel choice; the screen may call setChannel and replace the page's
    // presenter from here.
    virtual void applyInitialChannel() = 0;
    // Plays the first link in the embedded player, live or as a recording with its title.
    virtual void playStream(bool live, const std::string& title, const std::string& channelId,
                            std::optional<std::int64_t> contentId,
                            const std::vector<GetLinkModel>& links) = 0;
    // The no-connection state: error view shown, player hidden and stopped.
    virtual void showConnectionError() = 0;

    // The screen itself (alerts and dialogs are presented from it), its embedded player, the player
    // area and the connection-error view.
    virtual platform::UIViewController& hostViewController() = 0;
    virtual NPlayerViewController* embeddedPlayer() = 0;
    virtual platform::UIView* playerArea() = 0;
    virtual platform::UIView* errorConnectionArea() = 0;
};

} // namespace orvo
