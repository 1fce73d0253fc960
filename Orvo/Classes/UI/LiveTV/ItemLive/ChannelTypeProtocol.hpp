#pragma once

#include "Core/Network/Models/ChannelModel.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the live-TV screen tells its live page about the channel.
class ChannelTypeProtocol : public virtual platform::Object {
public:
    // The channel's number as decimal text: the id of its document in the chat-status collection.
    virtual void setChannelTypeDelegate(std::string channelNumber) = 0;
    virtual const std::string& channelTypeDelegateText() const = 0;
    // Switches the page to the channel `code` with its programme rows.
    virtual void showChannel(const std::string& code,
                             const std::optional<std::vector<ChannelModel>>& channels) = 0;
};

} // namespace orvo
