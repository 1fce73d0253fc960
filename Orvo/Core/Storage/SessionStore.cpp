/*
 * Takes a session's credentials and records out of the stores, and lets a later launch finish the
 * work after a kill or a failed keychain write. The sessionChange mark shows that a sign-in or
 * sign-out has not ended, and WithdrawnCredentials holds the values taken back until the keychain
 * is rid of them. resumeInterrupted() acts on the mark first, then on that list.
 */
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

// The session change under way, if any: "signIn" or "signOut" (user-defaults store).
constexpr DefaultsKey<std::string> kSessionChange{"sessionChange"};
constexpr std::string_view kSigningIn = "signIn";
constexpr std::string_view kSigningOut = "signOut";

// Collecting, removing and retrying all walk this list, so a new keychain credential must be added
// here as well as to the Defaults::remove() calls below.
constexpr std::array<std::string_view, 4> kCredentialNames{
    DefaultsKeys::token.name, DefaultsKeys::loginNew.name, DefaultsKeys::tokenNews.name,
    DefaultsKeys::login.name};

// Removes every credential from the keychain; true when its file was written each time.
bool removeCredentials() {
    auto& keychain = platform::Keychain::standard();
    bool saved = true;
    for (auto name : kCredentialNames) {
        // remove() stands first so that && cannot skip it: after a failure on the first name the
        // other three are still tried, and saved stays false.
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
    Defaults::set(kSessionChange, std::string(kSigningOut));
    auto& keychain = platform::Keychain::standard();
    std::vector<std::string> leaving;
    for (auto name : kCredentialNames) {
        if (auto value = keychain.get(name)) {
            leaving.push_back(std::move(*value));
        }
    }
    // The values are gathered while the keychain still holds them; after removeCredentials() there
    // would be nothing left to remember.
    WithdrawnCredentials::add(leaving);
    // The user's records first: the profile is what shows the user signed in.
    Defaults::remove(DefaultsKeys::profile);
    Defaults::remove(DefaultsKeys::watch);
    Defaults::remove(DefaultsKeys::bookmarkProgramArray);
    Defaults::remove(DefaultsKeys::bookmarkEpisodeArray);
    Defaults::remove(DefaultsKeys::bookmarkExtraArray);
    Defaults::remove(DefaultsKeys::bookmarkClipArray);
    Defaults::remove(DefaultsKeys::bookmarkPhotoArray);
    const bool saved = removeCredentials();
    if (newToken) {
        // The new token may equal one just taken back; left in the list, it would be removed by
        // resumePendingRemoval() at a later launch.
        WithdrawnCredentials::forget(*newToken);
        Defaults::set(DefaultsKeys::token, std::move(newToken));
    }
    // A kill before this line makes the next launch sign out again, which drops the new token too.
    Defaults::remove(kSessionChange);
    if (saved) {
        WithdrawnCredentials::clear();
    }
    return saved;
}

void SessionStore::beginSignIn() {
    Defaults::set(kSessionChange, std::string(kSigningIn));
}

void SessionStore::completeSignInWhenWhole() {
    // Without a mark get() gives an empty optional, which equals no text, and a signOut mark does
    // not match either, so only a sign-in is ended here. loginNew and login are not waited for.
    if (Defaults::get(kSessionChange) == std::string(kSigningIn) && Defaults::contains(DefaultsKeys::token) &&
        Defaults::contains(DefaultsKeys::profile) && Defaults::contains(DefaultsKeys::tokenNews)) {
        Defaults::remove(kSessionChange);
    }
}

void SessionStore::resumeInterrupted() {
    // Either mark leads to a full sign-out: a half-made sign-in is dropped, not continued.
    if (Defaults::contains(kSessionChange)) {
        signOut(std::nullopt);
    }
    resumePendingRemoval();
}

void SessionStore::resumePendingRemoval() {
    if (WithdrawnCredentials::empty()) {
        return;
    }
    auto& keychain = platform::Keychain::standard();
    bool clean = true;
    for (auto name : kCredentialNames) {
        auto value = keychain.get(name);
        // The value is compared, not just the name, so a different credential stored since the
        // sign-out stays.
        if (value && WithdrawnCredentials::contains(*value)) {
            clean = keychain.remove(name) && clean;
        }
    }
    // One failed removal keeps the whole list for the next launch; when no name matches, the list
    // is cleared at once.
    if (clean) {
        WithdrawnCredentials::clear();
    }
}

} // namespace orvo
