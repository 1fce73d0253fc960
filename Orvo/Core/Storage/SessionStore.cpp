#include "Core/Storage/SessionStore.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

namespace orvo {

void SessionStore::signOut(std::optional<std::string> newToken) {
    // Every credential of the user who leaves.
    Defaults::remove(DefaultsKeys::token);
    Defaults::remove(DefaultsKeys::loginNew);
    Defaults::remove(DefaultsKeys::tokenNews);
    Defaults::remove(DefaultsKeys::login);
    // The user's records.
    Defaults::remove(DefaultsKeys::profile);
    Defaults::remove(DefaultsKeys::watch);
    Defaults::remove(DefaultsKeys::bookmarkProgramArray);
    Defaults::remove(DefaultsKeys::bookmarkEpisodeArray);
    Defaults::remove(DefaultsKeys::bookmarkExtraArray);
    Defaults::remove(DefaultsKeys::bookmarkClipArray);
    Defaults::remove(DefaultsKeys::bookmarkPhotoArray);
    if (newToken) {
        Defaults::set(DefaultsKeys::token, std::move(newToken));
    }
}

} // namespace orvo
