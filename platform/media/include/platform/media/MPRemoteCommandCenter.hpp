#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class MPRemoteCommandHandlerStatus { success, noSuchContent, noActionableNowPlayingItem, commandFailed };

// One lock-screen or headset command. Targets run in the order they were added; the command's
// outcome is the last target's status.
class MPRemoteCommand {
public:
    using Handler = std::function<MPRemoteCommandHandlerStatus()>;
    using Target = std::uint64_t;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    Target addTarget(Handler handler);
    void removeTarget(Target target);
    void removeAllTargets() { handlers_.clear(); }
    std::size_t targetCount() const { return handlers_.size(); }

    // What the system does when the user gives the command: a disabled command, or one with no
    // target, fails.
    MPRemoteCommandHandlerStatus send();

private:
    bool enabled_ = true;
    Target last_ = 0;
    std::map<Target, Handler> handlers_;
};

// The commands the system can send to the app. Headless: the simulator and tests send them.
class MPRemoteCommandCenter {
public:
    static MPRemoteCommandCenter& shared();

    MPRemoteCommand playCommand;
    MPRemoteCommand pauseCommand;
    MPRemoteCommand togglePlayPauseCommand;
    MPRemoteCommand nextTrackCommand;
    MPRemoteCommand previousTrackCommand;

    // "play", "pause", "toggle", "next" or "previous"; nothing for another name.
    MPRemoteCommand* command(std::string_view name);
    // Sends the named command; nothing when there is no such command.
    std::optional<MPRemoteCommandHandlerStatus> send(std::string_view name);

    // Every command enabled and without targets (between tests).
    void reset();

private:
    MPRemoteCommandCenter() = default;
};

} // namespace platform
