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
// 0700 folder), replaced atomically on every change. Values are never printed.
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
    // and the credential store in memory keeps the change, to be saved with the next one.
    bool set(std::string_view key, std::string_view value);
    std::optional<std::string> get(std::string_view key) const;
    bool remove(std::string_view key);
    bool removeAll();

    const std::filesystem::path& path() const;

private:
    bool persist(); // caller holds mutex_

    std::unique_ptr<JsonFile> file_;
    boost::json::object values_;
    mutable std::mutex mutex_;
};

} // namespace platform
