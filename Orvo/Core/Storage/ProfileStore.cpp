#include "Core/Storage/ProfileStore.hpp"

#include "kits/json/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>

namespace orvo {

std::optional<ProfileModel> ProfileStore::read() {
    const auto bytes = platform::UserDefaults::standard().data(key);
    if (!bytes) {
        return std::nullopt;
    }
    auto profile = kits::json::decode<ProfileModel>(platform::stringFromData(*bytes));
    if (!profile) {
        std::fprintf(stderr, "ProfileStore: stored profile does not decode: %s\n",
                     profile.error().describe().c_str());
        return std::nullopt;
    }
    return std::move(profile).value();
}

void ProfileStore::write(const std::optional<ProfileModel>& profile) {
    if (!profile) {
        remove();
        return;
    }
    platform::UserDefaults::standard().setData(key, platform::dataFromString(kits::json::encode(*profile)));
}

void ProfileStore::remove() {
    platform::UserDefaults::standard().remove(key);
}

bool ProfileStore::isSignedIn() {
    return read().has_value();
}

void ProfileStore::updateData(const std::function<void(DataProfileModel&)>& change) {
    auto profile = read();
    if (!profile) {
        return;
    }
    if (profile->data) {
        change(*profile->data);
    }
    write(profile);
}

} // namespace orvo
