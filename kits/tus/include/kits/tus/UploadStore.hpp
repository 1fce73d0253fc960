#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class UserDefaults;
}

namespace kits::tus {

// Where each unfinished upload lives on the server, kept in one file so that an upload resumes
// after the process restarts. Every change is written at once by an atomic replace: a crash
// leaves the old or the new contents. Entries are keyed by an upload's fingerprint (see Upload).
class UploadStore {
public:
    // Opens (or starts) the store in `file`; its folder is created when missing. A file that does
    // not hold a store is set aside and the store starts empty.
    explicit UploadStore(std::filesystem::path file);
    ~UploadStore();
    UploadStore(const UploadStore&) = delete;
    UploadStore& operator=(const UploadStore&) = delete;

    std::optional<std::string> uploadURL(const std::string& fingerprint) const;
    void setUploadURL(const std::string& fingerprint, const std::string& url);
    void remove(const std::string& fingerprint);

    const std::filesystem::path& file() const;

private:
    std::unique_ptr<platform::UserDefaults> entries_;
};

} // namespace kits::tus
