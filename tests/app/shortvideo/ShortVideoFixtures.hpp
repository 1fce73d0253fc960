#pragma once

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvo::testing {

// One of the short-video answer bodies the demo service ships (and serves to the simulator).
inline std::string shortVideoBody(const std::string& name) {
    std::ifstream file(std::filesystem::path(ORVO_SOURCE_DIR) / "demo-service/fixtures/bodies/short-video" /
                       name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stored profile of a signed-in user, id 77.
inline void writeSignedInProfile() {
    ProfileModel profile;
    profile.data = DataProfileModel{};
    profile.data->id = 77;
    ProfileStore::write(profile);
}

// A user signed in to the app and to the short-video service: both tokens and the profile.
inline void signInShortVideoUser() {
    Defaults::set(DefaultsKeys::token, std::string("session-token"));
    Defaults::set(DefaultsKeys::loginNew, std::string("login-new-token"));
    writeSignedInProfile();
}

} // namespace orvo::testing
