#include "Core/Storage/Defaults.hpp"

#include "Core/Storage/WithdrawnCredentials.hpp"
#include "platform/foundation/Data.hpp"
#include "platform/foundation/Keychain.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>

namespace orvo::detail {

namespace {

platform::UserDefaults& plainStore() {
    return platform::UserDefaults::standard();
}

platform::Keychain& keychain() {
    return platform::Keychain::standard();
}

void removeFromPlainStore(std::string_view name) {
    if (plainStore().object(name)) {
        plainStore().remove(name);
    }
}

// Earlier versions kept credentials in the user-defaults store. A credential found there moves to
// the keychain once: the plain entry goes as soon as the keychain holds the credential, and stays
// (to be moved on a later access) while the keychain cannot save it. When the keychain already
// holds one, the plain entry is the older and is dropped.
void moveToKeychain(std::string_view name, bool record) {
    std::optional<std::string> earlier;
    if (record) {
        if (auto bytes = plainStore().data(name)) {
            earlier = platform::stringFromData(*bytes);
        }
    } else {
        earlier = plainStore().string(name);
    }
    if (!earlier) {
        return;
    }
    if (keychain().get(name) || keychain().set(name, *earlier)) {
        plainStore().remove(name);
    }
}

// A credential from the keychain, unless a sign-out took it back and the keychain could not forget
// it then: such a value reads as absent and is removed again.
std::optional<std::string> readKeychain(std::string_view name) {
    auto value = keychain().get(name);
    if (value && WithdrawnCredentials::contains(*value)) {
        keychain().remove(name);
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::string> readDefaultsText(std::string_view name, KeyPlace place) {
    if (place == KeyPlace::keychain) {
        moveToKeychain(name, false);
        return readKeychain(name);
    }
    return plainStore().string(name);
}

void writeDefaultsText(std::string_view name, KeyPlace place, std::string_view value) {
    if (place == KeyPlace::keychain) {
        keychain().set(name, value);
        removeFromPlainStore(name);
        return;
    }
    plainStore().setString(name, value);
}

std::optional<bool> readDefaultsFlag(std::string_view name) {
    return plainStore().boolean(name);
}

void writeDefaultsFlag(std::string_view name, bool value) {
    plainStore().setBool(name, value);
}

std::optional<std::vector<std::int64_t>> readDefaultsIds(std::string_view name) {
    return plainStore().integerArray(name);
}

void writeDefaultsIds(std::string_view name, const std::vector<std::int64_t>& value) {
    plainStore().setIntegerArray(name, value);
}

std::optional<std::string> readDefaultsRecord(std::string_view name, KeyPlace place) {
    if (place == KeyPlace::keychain) {
        moveToKeychain(name, true);
        return readKeychain(name);
    }
    auto bytes = plainStore().data(name);
    if (!bytes) {
        return std::nullopt;
    }
    return platform::stringFromData(*bytes);
}

void writeDefaultsRecord(std::string_view name, KeyPlace place, const std::string& json) {
    if (place == KeyPlace::keychain) {
        keychain().set(name, json);
        removeFromPlainStore(name);
        return;
    }
    plainStore().setData(name, platform::dataFromString(json));
}

void removeDefaultsValue(std::string_view name, KeyPlace place) {
    if (place == KeyPlace::keychain) {
        keychain().remove(name);
    }
    removeFromPlainStore(name);
}

bool containsDefaultsValue(std::string_view name, KeyPlace place, bool record) {
    if (place == KeyPlace::keychain) {
        moveToKeychain(name, record);
        return readKeychain(name).has_value();
    }
    return plainStore().object(name).has_value();
}

void printUndecodableRecord(std::string_view name, const std::string& description) {
    std::fprintf(stderr, "Defaults: the record stored under \"%.*s\" does not decode: %s\n",
                 static_cast<int>(name.size()), name.data(), description.c_str());
}

} // namespace orvo::detail
