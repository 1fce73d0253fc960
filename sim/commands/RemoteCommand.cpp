#include "commands/Commands.hpp"

#include "platform/media/MPRemoteCommandCenter.hpp"

namespace orvo::sim {

namespace {

const char* statusName(platform::MPRemoteCommandHandlerStatus status) {
    switch (status) {
    case platform::MPRemoteCommandHandlerStatus::success:
        return "success";
    case platform::MPRemoteCommandHandlerStatus::noSuchContent:
        return "noSuchContent";
    case platform::MPRemoteCommandHandlerStatus::noActionableNowPlayingItem:
        return "noActionableNowPlayingItem";
    case platform::MPRemoteCommandHandlerStatus::commandFailed:
        return "commandFailed";
    }
    return "";
}

} // namespace

// The lock screen or a headset sends a media command to the app; the answer is what the app's
// handlers said.
CommandResult remoteCommand(CommandContext&, const std::string& name) {
    auto status = platform::MPRemoteCommandCenter::shared().send(name);
    if (!status)
        return CommandResult::failure("usage: remote play|pause|toggle|next|previous");
    return CommandResult::ok(std::string("remote ") + name + ": " + statusName(*status) + "\n");
}

} // namespace orvo::sim
