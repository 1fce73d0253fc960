#pragma once

namespace support {

// The one place that puts every shared instance of the platform back as a fresh installation has
// it: the main run loop (timers, queue, watches; back on the real clock), the interface kit's
// singletons (the application with its remote-notification registration), the default
// notification centre's observers, the device's time zone and locale, the user-defaults and
// keychain stores (forgotten, so the next use opens them from the current sandbox), device and
// network conditions, the audio session, now-playing and remote commands, web cookies, the photo
// library and camera, the document store client and every outside-SDK recorder (the notification
// centre's categories included) with the shared journal. A new shared instance of the platform is
// added here, once.
void resetPlatformSharedInstances();

// The app's shared instances (deep-link handler, analytics managers, GraphQL client, cache store,
// upload service), then resetPlatformSharedInstances(). A new shared instance of the app is added
// here, once. Defined in the app's test support.
void resetSharedInstances();

} // namespace support
