#pragma once

namespace support {

// Puts every shared instance back as a fresh installation has it: the main run loop's reset
// (timers, queue, watches; back on the real clock), which runs the reset each shared instance of
// the platform, the kits and the app registered where it was first made
// (platform::resetWithMainLoop), after the keychain's credentials have been handed to the secrets
// scan. Nothing here names a module: a new shared instance registers its own reset.
void resetSharedInstances();

// Forgets the opened user-defaults and keychain stores, so the next use reads their files again,
// as a new launch does.
void forgetStores();

} // namespace support
