#pragma once

namespace orvo::sim {

class Shell;

// "remote play|pause|toggle|next|previous": the lock screen or a headset sends a media command
// to the app; the output is what the app's handlers answered.
void registerRemoteCommand(Shell& shell);

} // namespace orvo::sim
