/*
 * Reads an app's identity, service hosts and settings from three JSON files in a folder and
 * answers lookups on them. Bundle::load checks everything before it builds a Bundle, so the
 * lookups can rely on the shape of the data. The contents are constant once built and are shared
 * by pointer among copies of a Bundle; the with... methods make changed copies instead of editing.
 * One process-wide main bundle sits behind a mutex, which guards only the pointer swap and copy,
 * as the contents need no lock.
 */
#include "platform/foundation/Bundle.hpp"

#include <fstream>
#include <mutex>
#include <sstream>

#include <boost/json/parse.hpp>

namespace platform {

namespace {

// The files of a bundle and the keys of Info.json, declared once.
constexpr const char* infoFile = "Info.json";
constexpr const char* serviceHostsFile = "ServiceHosts.json";
constexpr const char* settingsFile = "Settings.json";
constexpr const char* identifierKey = "identifier";
constexpr const char* shortVersionKey = "shortVersion";
constexpr const char* buildKey = "build";

// Writes to error only on failure, so the caller's string keeps its old value after a successful
// read. Malformed JSON and valid JSON of another kind, such as an array, get the same message.
std::optional<boost::json::object> readObject(const std::filesystem::path& path, std::string& error) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::error_code parseError;
    boost::json::value value = boost::json::parse(text.str(), parseError);
    if (parseError || !value.is_object()) {
        error = path.string() + " does not hold a JSON object";
        return std::nullopt;
    }
    // as_object() gives a reference into value, so the move hands the parsed tree over without a
    // deep copy.
    return std::move(value.as_object());
}

// A missing key and a value of another type both give nullopt; a number is not turned into text.
std::optional<std::string> stringMember(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return std::string(value->as_string());
}

// Every environment maps kinds of host to host names.
bool validServiceHosts(const boost::json::object& hosts) {
    for (const auto& environment : hosts) {
        if (!environment.value().is_object()) {
            return false;
        }
        for (const auto& host : environment.value().as_object()) {
            if (!host.value().is_string()) {
                return false;
            }
        }
    }
    return true;
}

// Like the bundle below, built on first use, so code that runs during static initialization can
// already call main() or setMain().
std::mutex& mainMutex() {
    static std::mutex mutex;
    return mutex;
}

Bundle& mainStorage() {
    static Bundle bundle;
    return bundle;
}

} // namespace

// Held only as shared_ptr<const Contents>: copying a Bundle copies the pointer, and no holder can
// change what another one sees.
struct Bundle::Contents {
    std::string identifier;
    std::string shortVersion;
    std::string build;
    std::filesystem::path resourcesPath;
    boost::json::object serviceHosts;
    boost::json::object settings;
};

// An empty bundle still has contents, so the accessors never meet a null pointer. This is what
// main() returns until setMain() is called: empty strings, no hosts, no settings.
Bundle::Bundle() : contents_(std::make_shared<const Contents>()) {}

Bundle::Bundle(std::shared_ptr<const Contents> contents) : contents_(std::move(contents)) {}

// Stops at the first file that fails, in the order info, hosts, settings, so error describes a
// single problem. All three files must be present, even if one holds just an empty object.
std::optional<Bundle> Bundle::load(const std::filesystem::path& folder, std::string& error) {
    std::optional<boost::json::object> info = readObject(folder / infoFile, error);
    if (!info) {
        return std::nullopt;
    }
    std::optional<boost::json::object> hosts = readObject(folder / serviceHostsFile, error);
    if (!hosts) {
        return std::nullopt;
    }
    std::optional<boost::json::object> settings = readObject(folder / settingsFile, error);
    if (!settings) {
        return std::nullopt;
    }
    Contents contents;
    std::optional<std::string> identifier = stringMember(*info, identifierKey);
    std::optional<std::string> shortVersion = stringMember(*info, shortVersionKey);
    std::optional<std::string> build = stringMember(*info, buildKey);
    if (!identifier || !shortVersion || !build) {
        error = (folder / infoFile).string() + " needs the strings \"" + identifierKey + "\", \"" +
                shortVersionKey + "\" and \"" + buildKey + "\"";
        return std::nullopt;
    }
    // serviceHost() later calls as_object() on an environment without checking its type; this test
    // is what makes that call valid.
    if (!validServiceHosts(*hosts)) {
        error = (folder / serviceHostsFile).string() + " must map each environment to host names";
        return std::nullopt;
    }
    contents.identifier = std::move(*identifier);
    contents.shortVersion = std::move(*shortVersion);
    contents.build = std::move(*build);
    contents.resourcesPath = folder;
    contents.serviceHosts = std::move(*hosts);
    contents.settings = std::move(*settings);
    return Bundle(std::make_shared<const Contents>(std::move(contents)));
}

// Returns a copy taken under the lock. It shares the contents, so it is cheap and stays the same
// if another thread replaces the main bundle afterwards.
Bundle Bundle::main() {
    std::lock_guard lock(mainMutex());
    return mainStorage();
}

void Bundle::setMain(Bundle bundle) {
    std::lock_guard lock(mainMutex());
    mainStorage() = std::move(bundle);
}

// The reference lives as long as some Bundle shares these contents. Keep the Bundle returned by
// main() in a variable while using it, because setMain() may drop the other owner. The same holds
// for the other reference accessors.
const std::string& Bundle::identifier() const {
    return contents_->identifier;
}
const std::string& Bundle::shortVersion() const {
    return contents_->shortVersion;
}
const std::string& Bundle::build() const {
    return contents_->build;
}
const std::filesystem::path& Bundle::resourcesPath() const {
    return contents_->resourcesPath;
}

std::optional<std::filesystem::path> Bundle::resourcePath(std::string_view name) const {
    // Without this test an empty folder path would make the name relative to the working
    // directory, and a bundle with no resources could find files there.
    if (contents_->resourcesPath.empty() || name.empty()) {
        return std::nullopt;
    }
    std::filesystem::path path = contents_->resourcesPath / name;
    // The error_code overload does not throw: a path that cannot be examined counts as not found,
    // as does a directory.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

// A key whose value is JSON null gives a null value, not nullopt; nullopt means that the key is
// absent. The result is a copy, independent of the bundle.
std::optional<boost::json::value> Bundle::setting(std::string_view key) const {
    const boost::json::value* value = contents_->settings.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return *value;
}

std::optional<std::string> Bundle::settingString(std::string_view key) const {
    return stringMember(contents_->settings, key);
}

// Accepts a lone string as a list of one: "a" gives {a} and ["a", "b"] gives {a, b}. One element
// of another type voids the whole list, so ["a", 1] gives an empty result, the same as a missing
// key.
std::vector<std::string> Bundle::settingStrings(std::string_view key) const {
    const boost::json::value* value = contents_->settings.if_contains(key);
    if (value != nullptr && value->is_string()) {
        return {std::string(value->as_string())};
    }
    std::vector<std::string> strings;
    if (value == nullptr || !value->is_array()) {
        return strings;
    }
    for (const auto& element : value->as_array()) {
        if (!element.is_string()) {
            return {};
        }
        strings.emplace_back(element.as_string());
    }
    return strings;
}

// The file is nested the other way round from the parameters: the environment is looked up first,
// then the kind within it.
std::optional<std::string> Bundle::serviceHost(std::string_view kind, std::string_view environment) const {
    const boost::json::value* hosts = contents_->serviceHosts.if_contains(environment);
    if (hosts == nullptr) {
        return std::nullopt;
    }
    return stringMember(hosts->as_object(), kind);
}

Bundle Bundle::withIdentifier(std::string identifier) const {
    Contents contents = *contents_;
    contents.identifier = std::move(identifier);
    return Bundle(std::make_shared<const Contents>(std::move(contents)));
}

// Adds the key or replaces its value in a full copy of the contents; this bundle and its other
// copies keep the old setting.
Bundle Bundle::withSetting(std::string_view key, boost::json::value value) const {
    Contents contents = *contents_;
    contents.settings[key] = std::move(value);
    return Bundle(std::make_shared<const Contents>(std::move(contents)));
}

} // namespace platform
