#pragma once

#include "Core/Storage/ProfileModel.hpp"

#include <functional>
#include <optional>

namespace orvo {

// The signed-in user's profile under the persisted key "profile" (DefaultsKeys::profile: the
// record's JSON encoding, a data value, in the user-defaults store). A stored record is the app's
// only test of being signed in.
class ProfileStore {
public:
    // The stored record, or none. Bytes that no longer decode read as none (one diagnostic line)
    // and stay stored.
    static std::optional<ProfileModel> read();
    // Stores the record; no record leaves the key empty.
    static void write(const std::optional<ProfileModel>& profile);
    static void remove();
    // True when a stored record decodes (bytes that no longer decode count as signed out).
    static bool isSignedIn();

    // The update every field editor makes after a successful save: when a record with `data` is
    // stored, changes that one field and stores the whole record again; a record without `data` is
    // written back unchanged; with nothing stored, nothing is written.
    static void updateData(const std::function<void(DataProfileModel&)>& change);
};

} // namespace orvo
