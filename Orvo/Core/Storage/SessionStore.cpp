#include "Core/Storage/SessionStore.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/WithdrawnCredentials.hpp"
#include "platform/foundation/Keychain.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace orvo {

namespace {

constexpr std::array<std::string_view, 4> kCredentialNames{
    DefaultsKeys::token.name, DefaultsKeys::loginNew.name, DefaultsKeys::tokenNews.name,
    DefaultsKeys::login.name};

// Removes every credential from the keychain; true when its file was written each time.
bool removeCredentials() {
    auto& keychain = platform::Keychain::standard();
    bool saved = true;
    for (auto name : kCredentialNames) {
        saved = keychain.remove(name) && saved;
    }
    Defaults::remove(DefaultsKeys::token); // and any copy an earlier version left in the plain store
    Defaults::remove(DefaultsKeys::loginNew);
    Defaults::remove(DefaultsKeys::tokenNews);
    Defaults::remove(DefaultsKeys::login);
    return saved;
}

} // namespace

bool SessionStore::signOut(std::optional<std::string> newToken) {
    auto& keychain = platform::Keychain::standard();
    std::vector<std::string> leaving;
    for (auto name : kCredentialNames) {
        if (auto value = keychain.get(name)) {
            leaving.push_back(std::move(*value));
        }
    }
    WithdrawnCredentials::add(leaving);
    const bool saved = removeCredentials();
    // The user's records.
    Defaults::remove(DefaultsKeys::profile);
    Defaults::remove(DefaultsKeys::watch);
    Defaults::remove(DefaultsKeys::bookmarkProgramArray);
    Defaults::remove(DefaultsKeys::bookmarkEpisodeArray);
    Defaults::remove(DefaultsKeys::bookmarkExtraArray);
    Defaults::remove(DefaultsKeys::bookmarkClipArray);
    Defaults::remove(DefaultsKeys::bookmarkPhotoArray);
    if (newToken) {
        WithdrawnCredentials::forget(*newToken);
        Defaults::set(DefaultsKeys::token, std::move(newToken));
    }
    if (saved) {
        WithdrawnCredentials::clear();
    }
    return saved;
}

void SessionStore::resumePendingRemoval() {
    if (WithdrawnCredentials::empty()) {
        return;
    }
    auto& keychain = platform::Keychain::standard();
    bool clean = true;
    for (auto name : kCredentialNames) {
        auto value = keychain.get(name);
        if (value && WithdrawnCredentials::contains(*value)) {
            clean = keychain.remove(name) && clean;
        }
    }
    if (clean) {
        WithdrawnCredentials::clear();
    }
}

} // namespace orvo
