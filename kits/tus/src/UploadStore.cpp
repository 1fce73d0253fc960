/*
 * Keeps upload addresses as strings in a platform::UserDefaults opened on the given file, keyed by
 * fingerprint; reads and writes pass straight through to it.
 */
#include "kits/tus/UploadStore.hpp"

#include "platform/foundation/UserDefaults.hpp"

#include <system_error>

namespace kits::tus {

namespace {
// Runs while the constructor's argument is built, so the folder is made before the store opens its
// file.
std::filesystem::path prepared(std::filesystem::path file) {
    std::error_code ignored; // a folder that cannot be made shows up as a store that cannot save
    std::filesystem::create_directories(file.parent_path(), ignored);
    return file;
}
} // namespace

UploadStore::UploadStore(std::filesystem::path file)
    : entries_(std::make_unique<platform::UserDefaults>(prepared(std::move(file)))) {}

// Defined here because deleting entries_ needs the full UserDefaults type, which the header only
// declares.
UploadStore::~UploadStore() = default;

std::optional<std::string> UploadStore::uploadURL(const std::string& fingerprint) const {
    return entries_->string(fingerprint);
}

void UploadStore::setUploadURL(const std::string& fingerprint, const std::string& url) {
    entries_->setString(fingerprint, url);
}

void UploadStore::remove(const std::string& fingerprint) {
    entries_->remove(fingerprint);
}

const std::filesystem::path& UploadStore::file() const {
    return entries_->path();
}

} // namespace kits::tus
