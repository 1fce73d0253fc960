#pragma once

#include "platform/device/PHAsset.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class PHAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorized = 3,
    limited = 4
};

// The device's photo library: a folder of fixture files listed by its "library.json"
// ([{"file", "mediaType": "image"|"video", "creationDate": ISO 8601, "duration"}]), and the
// permission a person gives the app to read it.
class PHPhotoLibrary {
public:
    static PHAuthorizationStatus authorizationStatus();
    // Asks once: the person's answer (setUserAnswer, authorized unless set) becomes the status.
    // The handler runs on the main queue.
    static void requestAuthorization(std::function<void(PHAuthorizationStatus)> handler);

    // What the simulated person answers when asked.
    static void setUserAnswer(PHAuthorizationStatus answer);
    static void setAuthorizationStatus(PHAuthorizationStatus status);

    // The library folder (the device's fixture library unless set). A listing that does not read
    // gives an empty library and a diagnostic line.
    static void setLibraryFolder(std::filesystem::path folder);
    static std::filesystem::path libraryFolder();
    // Every asset of the library, access aside, in listing order.
    static std::vector<PHAsset> allAssets();
    // The asset of that file name, access aside.
    static std::optional<PHAsset> asset(const std::string& localIdentifier);

    // Back to the start: not determined, the person grants, the fixture library.
    static void reset();
};

} // namespace platform
