#pragma once

#include <filesystem>

namespace platform {

// The folders of one installation. The host chooses the root once at start-up (the simulator's
// data folder, a temporary folder per test); every folder is created on first use.
class Sandbox {
public:
    // Without a root set by the host, the installation lives in "<temp>/orvo-sandbox".
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path root();

    static std::filesystem::path documents();
    static std::filesystem::path preferences();        // Library/Preferences
    static std::filesystem::path keychain();           // Library/Keychain, mode 0700
    static std::filesystem::path applicationSupport(); // Library/Application Support
    static std::filesystem::path caches();             // Library/Caches
    static std::filesystem::path tmp();
};

} // namespace platform
