#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace orvo::testing {

// Every regular file below a folder, by path relative to it, with its bytes: what an installation
// has stored (user defaults, keychain, the cache database and its journal).
using StoredState = std::map<std::string, std::string>;

StoredState storedState(const std::filesystem::path& root);

// Makes an installation with something in each store: a session token and a setting in the user
// defaults, a credential in the keychain, and a cache database holding one row.
void seedStores();

} // namespace orvo::testing
