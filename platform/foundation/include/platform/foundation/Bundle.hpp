#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace platform {

// The app's bundle: its identity and its resources folder. The folder holds
//   Info.json          {"identifier": ..., "shortVersion": ..., "build": ...}
//   ServiceHosts.json  {"<environment>": {"<kind of host>": "<host name>", ...}, ...}
//   Settings.json      {"<setting>": <any JSON value>, ...}
// and every other resource the app loads by name. Copies share the loaded contents.
class Bundle {
public:
    // An empty bundle: no identifier, no resources, no settings.
    Bundle();

    // Loads the bundle in `folder`. On failure `error` says which file is missing or malformed.
    static std::optional<Bundle> load(const std::filesystem::path& folder, std::string& error);

    // The bundle of the running app, set once by the host before the app starts.
    static Bundle main();
    static void setMain(Bundle bundle);

    const std::string& identifier() const;
    const std::string& shortVersion() const;
    const std::string& build() const;

    const std::filesystem::path& resourcesPath() const;
    // The resource's path when the bundle holds a file of that name.
    std::optional<std::filesystem::path> resourcePath(std::string_view name) const;

    std::optional<boost::json::value> setting(std::string_view key) const;
    std::optional<std::string> settingString(std::string_view key) const;
    // A list of strings; a single string reads as a list of one, anything else as empty.
    std::vector<std::string> settingStrings(std::string_view key) const;

    // The host name of a kind of host ("api", "upload", ...) in an environment ("development",
    // "staging", "production").
    std::optional<std::string> serviceHost(std::string_view kind, std::string_view environment) const;

    // Copies with one thing changed, for the hosts that run the app against the demo service.
    Bundle withIdentifier(std::string identifier) const;
    Bundle withSetting(std::string_view key, boost::json::value value) const;

private:
    struct Contents;
    explicit Bundle(std::shared_ptr<const Contents> contents);

    std::shared_ptr<const Contents> contents_;
};

} // namespace platform
