#pragma once

namespace support {

// The one place that puts every shared instance of the platform back as a fresh installation has
// it: the main run loop (timers, queue, watches; back on the real clock), the interface kit's
// singletons, the user-defaults and keychain stores (forgotten, so the next use opens them from
// the current sandbox), device and network conditions, the audio session and every outside-SDK
// recorder with the shared journal. A new shared instance of the platform is added here, once.
void resetPlatformSharedInstances();

// The app's shared instances (deep-link handler, analytics managers, GraphQL client, cache store,
// upload service), then resetPlatformSharedInstances(). A new shared instance of the app is added
// here, once. Defined in the app's test support.
void resetSharedInstances();

} // namespace support
