#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace platform {

class JsonFile;

// Credentials (string values under string keys) in a file only this user can read (0600, in a
// 0700 folder), replaced as a whole on every change (a new file renamed over the old one), so a
// killed process leaves the old or the new credentials. Changes do not wait for the disk:
// synchronize() does, and the application calls it when it goes to the background and when it
// terminates. Keys and values must be UTF-8. Values are never printed.
class Keychain {
public:
    explicit Keychain(std::filesystem::path file);
    ~Keychain();
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // The app's credentials: Library/Keychain/<main bundle identifier>.json in the sandbox, opened
    // on first use. resetStandard() forgets it, so the next call opens it again (tests).
    static Keychain& standard();
    static void resetStandard();

    // Each change returns false when it could not be saved; the file then keeps its old contents
    // and the credential store in memory keeps the change, to be saved with the next one. A key or
    // value that is not UTF-8 is refused (false; nothing changes).
    bool set(std::string_view key, std::string_view value);
    std::optional<std::string> get(std::string_view key) const;
    bool remove(std::string_view key);
    bool removeAll();

    // Waits until the saved credentials are on the disk; false when that failed.
    bool synchronize();
    // synchronize() of the app's credentials, when they have been opened; true otherwise.
    static bool synchronizeStandard();

    const std::filesystem::path& path() const;

private:
    bool persist(); // caller holds mutex_

    std::unique_ptr<JsonFile> file_;
    boost::json::object values_;
    mutable std::mutex mutex_;
};

} // namespace platform
