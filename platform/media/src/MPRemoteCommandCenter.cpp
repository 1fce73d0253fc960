/*
 * Keeps the handlers of a few playback commands and runs them when a command is sent by its short
 * name. The center turns the name into one of its command objects, and that command calls its
 * handlers one after another. A single shared center serves the process, and its first use
 * registers a reset that drops the handlers and enables the commands again.
 */
#include "platform/media/MPRemoteCommandCenter.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <vector>

namespace platform {

MPRemoteCommand::Target MPRemoteCommand::addTarget(Handler handler) {
    // The counter is raised before use and not lowered by a removal, so a removed target's number
    // does not pass to the next handler.
    handlers_[++last_] = std::move(handler);
    return last_;
}

void MPRemoteCommand::removeTarget(Target target) {
    handlers_.erase(target);
}

MPRemoteCommandHandlerStatus MPRemoteCommand::send() {
    if (!enabled_ || handlers_.empty()) {
        return MPRemoteCommandHandlerStatus::commandFailed;
    }
    // A handler may add or remove targets: run the ones there were when the command came.
    std::vector<Handler> handlers;
    for (const auto& [target, handler] : handlers_) {
        handlers.push_back(handler);
    }
    MPRemoteCommandHandlerStatus status = MPRemoteCommandHandlerStatus::success;
    for (auto& handler : handlers) {
        // The last handler decides the answer: a failure followed by a success is reported as
        // success.
        status = handler();
    }
    return status;
}

MPRemoteCommandCenter& MPRemoteCommandCenter::shared() {
    static MPRemoteCommandCenter center;
    // A static initializer runs once, so the reset is registered once however often the center is
    // asked for.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { center.reset(); });
    return center;
}

MPRemoteCommand* MPRemoteCommandCenter::command(std::string_view name) {
    if (name == "play") {
        return &playCommand;
    }
    if (name == "pause") {
        return &pauseCommand;
    }
    if (name == "toggle") {
        return &togglePlayPauseCommand;
    }
    if (name == "next") {
        return &nextTrackCommand;
    }
    if (name == "previous") {
        return &previousTrackCommand;
    }
    return nullptr;
}

std::optional<MPRemoteCommandHandlerStatus> MPRemoteCommandCenter::send(std::string_view name) {
    MPRemoteCommand* found = command(name);
    // No value means an unknown name; a known command that is disabled or has no handlers answers
    // commandFailed instead.
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->send();
}

void MPRemoteCommandCenter::reset() {
    for (MPRemoteCommand* each :
         {&playCommand, &pauseCommand, &togglePlayPauseCommand, &nextTrackCommand, &previousTrackCommand}) {
        each->removeAllTargets();
        each->setEnabled(true);
    }
}

} // namespace platform
