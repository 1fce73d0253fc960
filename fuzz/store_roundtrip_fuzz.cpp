// The app's key-value stores written and opened again: the user defaults, the keychain and the
// upload store (the first byte picks one). Writes, removals and reopenings come from the input;
// after each reopening every value the store accepted reads back unchanged, a value it refused left
// the old one in place, and nothing was set aside.
#include "ScratchFolder.hpp"
#include "kits/tus/UploadStore.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UTF8.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

const std::filesystem::path& storeFolder() {
    return scratchFolder("orvo-store-roundtrip-fuzz");
}

// One store behind the same three operations.
class Store {
public:
    // Stores are held and deleted through a pointer to this base, so the destructor must be
    // virtual for a reset to destroy the platform store inside.
    virtual ~Store() = default;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual void remove(const std::string& key) = 0;
};

class DefaultsStore : public Store {
public:
    explicit DefaultsStore(const std::filesystem::path& file) : store_(file) {}
    void set(const std::string& key, const std::string& value) override { store_.setString(key, value); }
    std::optional<std::string> get(const std::string& key) override { return store_.string(key); }
    void remove(const std::string& key) override { store_.remove(key); }

private:
    platform::UserDefaults store_;
};

class KeychainStore : public Store {
public:
    explicit KeychainStore(const std::filesystem::path& file) : store_(file) {}
    // Of the three wrappers, this one alone checks the write's own result: it must be true exactly
    // when both key and value are valid UTF-8. For the other two, a wrong write shows up only when
    // expectHolds reads the values back.
    void set(const std::string& key, const std::string& value) override {
        const bool valid = platform::isValidUTF8(key) && platform::isValidUTF8(value);
        if (store_.set(key, value) != valid) {
            std::abort(); // a valid write must save, an invalid one must be refused
        }
    }
    std::optional<std::string> get(const std::string& key) override { return store_.get(key); }
    void remove(const std::string& key) override { store_.remove(key); }

private:
    platform::Keychain store_;
};

class UploadStore : public Store {
public:
    explicit UploadStore(const std::filesystem::path& file) : store_(file) {}
    void set(const std::string& key, const std::string& value) override { store_.setUploadURL(key, value); }
    std::optional<std::string> get(const std::string& key) override { return store_.uploadURL(key); }
    void remove(const std::string& key) override { store_.remove(key); }

private:
    kits::tus::UploadStore store_;
};

// Reopening works only if the caller passes the kind and file it used before, since the new object
// has nothing but the file to load from.
std::unique_ptr<Store> open(int kind, const std::filesystem::path& file) {
    switch (kind) {
    case 0:
        return std::make_unique<DefaultsStore>(file);
    case 1:
        return std::make_unique<KeychainStore>(file);
    default:
        return std::make_unique<UploadStore>(file);
    }
}

// Goes through the model's keys, not the store's. A missing key reads as nullopt, which differs
// from every string, so losing an empty value also aborts.
void expectHolds(Store& store, const std::map<std::string, std::string>& model) {
    for (const auto& [key, value] : model) {
        if (store.get(key) != value) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // FuzzedDataProvider takes ranged integers from the end of the input and strings from the
    // front. A last byte of 4 gives 4 % 3 = 1, the keychain.
    const int kind = input.ConsumeIntegralInRange(0, 2);
    std::error_code ignored;
    // Each run starts from an empty folder; otherwise values or a set-aside file left by the last
    // run would count against this one.
    std::filesystem::remove_all(storeFolder(), ignored);
    std::filesystem::create_directories(storeFolder());
    const std::filesystem::path file = storeFolder() / "store.json";

    std::map<std::string, std::string> model;
    std::unique_ptr<Store> store = open(kind, file);
    // Drawing the operation uses up at least one byte, so the loop ends even when every string
    // comes out empty.
    while (input.remaining_bytes() > 0) {
        const int operation = input.ConsumeIntegralInRange(0, 5);
        const std::string key = input.ConsumeRandomLengthString(16);
        if (operation <= 2) {
            std::string value = input.ConsumeRandomLengthString(64);
            if (operation == 2) {
                // Grows a value to as much as 64 + 65536 bytes at the cost of a few input bytes.
                value.append(input.ConsumeIntegralInRange<std::size_t>(0, 1 << 16), 'v');
            }
            store->set(key, value);
            // When either text is invalid the model keeps its earlier entry, so the next check
            // demands the old value.
            if (platform::isValidUTF8(key) && platform::isValidUTF8(value)) {
                model[key] = value;
            }
        } else if (operation == 3) {
            store->remove(key);
            model.erase(key);
        } else {
            // Destroys the old store before the new one opens the file; assignment alone would
            // have both alive at once.
            store.reset();
            store = open(kind, file);
            expectHolds(*store, model);
        }
    }
    // Covers inputs that never drew a reopening, or wrote after their last one.
    store.reset();
    store = open(kind, file);
    expectHolds(*store, model);
    // With an empty model expectHolds compares nothing, so a file set aside on loading is looked
    // for by name.
    for (const auto& entry : std::filesystem::directory_iterator(storeFolder())) {
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
            std::abort(); // what a store wrote itself must always load
        }
    }
    return 0;
}
