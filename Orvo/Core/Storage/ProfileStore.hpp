#pragma once

#include "Core/Storage/ProfileModel.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace orvo {

// The signed-in user's profile, kept in the user-defaults store under "profile" as the record's
// JSON encoding (a data value). A stored record is the app's only test of being signed in.
class ProfileStore {
public:
    static constexpr std::string_view key = "profile";

    // The stored record, or none. Bytes that no longer decode read as none (one diagnostic line)
    // and stay stored.
    static std::optional<ProfileModel> read();
    // Stores the record; no record leaves the key empty.
    static void write(const std::optional<ProfileModel>& profile);
    static void remove();
    static bool isSignedIn();

    // The update every field editor makes after a successful save: when a record with `data` is
    // stored, changes that one field and stores the whole record again; a record without `data` is
    // written back unchanged; with nothing stored, nothing is written.
    static void updateData(const std::function<void(DataProfileModel&)>& change);
};

} // namespace orvo
