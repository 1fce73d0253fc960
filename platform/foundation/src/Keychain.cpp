/*
 * Keeps string credentials in memory and mirrors them to one JSON file that only its owner may
 * read or write. Lookups are answered from memory; each accepted change rewrites the whole file
 * through persist(), while synchronize() waits for the disk. One mutex guards the values of a
 * store, another the creation and removal of the shared one, and where both are needed the shared
 * one is taken first.
 */
#include "platform/foundation/Keychain.hpp"

#include <cstdio>

#include <sys/stat.h>

#include "JsonFile.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UTF8.hpp"

namespace platform {

namespace {

// Callers hold keychainMutex() while they use the returned reference. The second static registers
// the reset once, at the first call.
std::unique_ptr<Keychain>& keychainStorage() {
    static std::unique_ptr<Keychain> standard;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { Keychain::resetStandard(); });
    return standard;
}

std::mutex& keychainMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

// `values_` is loaded through `file_`, so `file_` must stay declared before it in the class.
Keychain::Keychain(std::filesystem::path file)
    : file_(std::make_unique<JsonFile>(std::move(file), S_IRUSR | S_IWUSR, "Keychain")),
      values_(file_->load()) {
    // Entries of another type than string are not credentials this store wrote; they are ignored.
    for (auto it = values_.begin(); it != values_.end();) {
        it = it->value().is_string() ? std::next(it) : values_.erase(it);
    }
}

Keychain::~Keychain() = default;

// The reference holds until resetStandard() destroys the store; the next call then loads a new one
// from the file.
Keychain& Keychain::standard() {
    std::lock_guard lock(keychainMutex());
    std::unique_ptr<Keychain>& standard = keychainStorage();
    if (!standard) {
        std::string name = Bundle::main().identifier() + ".json";
        standard = std::make_unique<Keychain>(Sandbox::keychain() / name);
    }
    return *standard;
}

void Keychain::resetStandard() {
    std::lock_guard lock(keychainMutex());
    keychainStorage().reset();
}

const std::filesystem::path& Keychain::path() const {
    return file_->path();
}

bool Keychain::set(std::string_view key, std::string_view value) {
    if (!isValidUTF8(key) || !isValidUTF8(value)) {
        // Such text could not be read back; the credential held so far stays.
        std::fprintf(stderr, "Keychain: refused a value for \"%s\": its text is not UTF-8\n",
                     printableUTF8(key).c_str());
        return false;
    }
    std::lock_guard lock(mutex_);
    // The value changes in memory before it is written. After a failed save it stays there, and
    // goes out with the next save that succeeds.
    values_[key] = value;
    return persist();
}

std::optional<std::string> Keychain::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const boost::json::value* value = values_.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // as_string() cannot fail here: the constructor dropped the other types and set() stores only
    // strings.
    return std::string(value->as_string());
}

// An absent key is no error; the file is written all the same and the result tells only whether
// that worked.
bool Keychain::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
    return persist();
}

bool Keychain::removeAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return persist();
}

bool Keychain::synchronize() {
    std::lock_guard lock(mutex_);
    std::optional<std::string> error = file_->sync();
    if (error) {
        std::fprintf(stderr, "Keychain: could not synchronize: %s\n", error->c_str());
    }
    return !error;
}

bool Keychain::synchronizeStandard() {
    std::lock_guard lock(keychainMutex());
    std::unique_ptr<Keychain>& standard = keychainStorage();
    // With no shared store created yet there is nothing to flush, which counts as success; none is
    // created for it.
    return !standard || standard->synchronize();
}

// Callers hold `mutex_`, so the values cannot change while they are turned into text.
bool Keychain::persist() {
    std::optional<std::string> error = file_->save(values_);
    if (error) {
        // The reason names the file and the operation, never a value.
        std::fprintf(stderr, "Keychain: could not save: %s\n", error->c_str());
    }
    return !error;
}

} // namespace platform
