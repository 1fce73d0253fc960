/*
 * Wraps the typed profile key of Defaults, so that reading, writing and the signed-in test share
 * one stored record, with no copy held here between calls.
 */
#include "Core/Storage/ProfileStore.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

std::optional<ProfileModel> ProfileStore::read() {
    return Defaults::get(DefaultsKeys::profile);
}

void ProfileStore::write(const std::optional<ProfileModel>& profile) {
    Defaults::set(DefaultsKeys::profile, profile);
}

void ProfileStore::remove() {
    Defaults::remove(DefaultsKeys::profile);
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
    // Stores the copy read above, so a write made from within the callback is overwritten here.
    write(profile);
}

} // namespace orvo
