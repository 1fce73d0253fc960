/*
 * Stores settings as one JSON object, held in memory and saved to a file after each change. Reads
 * copy a value out of memory and convert it strictly by type, answering nullopt on a mismatch. The
 * setters and remove go through store, which refuses malformed text, skips needless saves and
 * calls persist. A failed save leaves the new value in memory and sets pending_, so the next store
 * or synchronize tries again. The shared instance has a mutex of its own, apart from the one that
 * guards each instance's values.
 */
#include "platform/foundation/UserDefaults.hpp"

#include <cstdio>

#include <sys/stat.h>

#include "JsonFile.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UTF8.hpp"

namespace platform {

namespace {

// JSON has no byte type, so data is stored as an object with this single member, holding Base64
// text.
constexpr std::string_view dataTag = "$data";

// Call with standardMutex held. The reset registered here takes that mutex, but only when it runs
// later.
std::unique_ptr<UserDefaults>& standardStorage() {
    static std::unique_ptr<UserDefaults> standard;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { UserDefaults::resetStandard(); });
    return standard;
}

std::mutex& standardMutex() {
    static std::mutex mutex;
    return mutex;
}

// Accepts both of the library's integer kinds. An unsigned value above INT64_MAX is refused rather
// than wrapped to a negative, and a double is refused even when it is whole.
std::optional<std::int64_t> asInteger(const boost::json::value& value) {
    if (value.is_int64()) {
        return value.as_int64();
    }
    if (value.is_uint64() && value.as_uint64() <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<std::int64_t>(value.as_uint64());
    }
    return std::nullopt;
}

// Reads an array whose every element converts; one element of another type fails the whole array.
template <typename Element, typename Convert>
std::optional<std::vector<Element>> asArray(const std::optional<boost::json::value>& value, Convert convert) {
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    // An empty array gives an empty vector, not nullopt, so callers can tell it from a missing
    // key.
    std::vector<Element> elements;
    for (const auto& element : value->as_array()) {
        std::optional<Element> converted = convert(element);
        if (!converted) {
            return std::nullopt;
        }
        elements.push_back(std::move(*converted));
    }
    return elements;
}

std::optional<std::string> asString(const boost::json::value& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return std::string(value.as_string());
}

// Takes flat objects of strings only; one member of another type fails the whole dictionary, and
// with it the array that holds it.
std::optional<UserDefaults::Dictionary> asDictionary(const boost::json::value& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    UserDefaults::Dictionary dictionary;
    for (const auto& member : value.as_object()) {
        if (!member.value().is_string()) {
            return std::nullopt;
        }
        dictionary.emplace(member.key(), member.value().as_string());
    }
    return dictionary;
}

} // namespace

// The file is loaded once, here; later changes made to it by others are not seen. file_ must be
// declared before values_ in the class, because values_ is loaded through it.
UserDefaults::UserDefaults(std::filesystem::path file)
    : file_(std::make_unique<JsonFile>(std::move(file), S_IRUSR | S_IWUSR, "UserDefaults")),
      values_(file_->load()) {}

// Defined where JsonFile is a complete type, which unique_ptr needs in order to delete it.
UserDefaults::~UserDefaults() = default;

// Makes the instance on first use, in a file named after the main bundle's identifier. The lock
// covers the lookup only: the returned reference dangles once resetStandard has run, so do not
// keep it across a reset.
UserDefaults& UserDefaults::standard() {
    std::lock_guard lock(standardMutex());
    std::unique_ptr<UserDefaults>& standard = standardStorage();
    if (!standard) {
        std::string name = Bundle::main().identifier() + ".json";
        standard = std::make_unique<UserDefaults>(Sandbox::preferences() / name);
    }
    return *standard;
}

void UserDefaults::resetStandard() {
    std::lock_guard lock(standardMutex());
    // Values whose save failed are not tried again here. The next standard() call loads from the
    // file anew.
    standardStorage().reset();
}

const std::filesystem::path& UserDefaults::path() const {
    return file_->path();
}

// Returns a copy made under the lock, so a later store on another thread cannot change or free
// what the caller holds. The typed readers are built on this.
std::optional<boost::json::value> UserDefaults::object(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const boost::json::value* value = values_.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return *value;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    std::optional<boost::json::value> value = object(key);
    return value ? asString(*value) : std::nullopt;
}

std::optional<std::int64_t> UserDefaults::integer(std::string_view key) const {
    std::optional<boost::json::value> value = object(key);
    return value ? asInteger(*value) : std::nullopt;
}

// Unlike integer(), this takes both kinds of number: a stored 3 reads as 3.0. Large integers may
// lose precision in the conversion.
std::optional<double> UserDefaults::number(std::string_view key) const {
    std::optional<boost::json::value> value = object(key);
    if (value && value->is_double()) {
        return value->as_double();
    }
    if (std::optional<std::int64_t> integer = value ? asInteger(*value) : std::nullopt) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

// Only a JSON boolean counts; a stored 1 or "true" gives nullopt.
std::optional<bool> UserDefaults::boolean(std::string_view key) const {
    std::optional<boost::json::value> value = object(key);
    if (!value || !value->is_bool()) {
        return std::nullopt;
    }
    return value->as_bool();
}

// Answers false for a missing key and for a value of another type alike; use boolean() to tell
// those from a stored false.
bool UserDefaults::boolForKey(std::string_view key) const {
    return boolean(key).value_or(false);
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
    std::optional<boost::json::value> value = object(key);
    // Requires exactly one member, so an ordinary object that happens to contain the tag among
    // others is not taken for data.
    if (!value || !value->is_object() || value->as_object().size() != 1) {
        return std::nullopt;
    }
    const boost::json::value* encoded = value->as_object().if_contains(dataTag);
    if (encoded == nullptr || !encoded->is_string()) {
        return std::nullopt;
    }
    return base64DecodeData(encoded->as_string());
}

std::optional<std::vector<std::int64_t>> UserDefaults::integerArray(std::string_view key) const {
    return asArray<std::int64_t>(object(key), asInteger);
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    return asArray<std::string>(object(key), asString);
}

std::optional<std::vector<UserDefaults::Dictionary>>
UserDefaults::dictionaryArray(std::string_view key) const {
    return asArray<Dictionary>(object(key), asDictionary);
}

void UserDefaults::setObject(std::string_view key, boost::json::value value) {
    // As with the platform's store, setting nothing removes the key.
    if (value.is_null()) {
        store(key, std::nullopt);
    } else {
        store(key, std::move(value));
    }
}

// The text must be UTF-8; store refuses anything else with a message on stderr, and the caller
// gets no result to check.
void UserDefaults::setString(std::string_view key, std::string_view value) {
    store(key, boost::json::value(boost::json::string(value)));
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value) {
    store(key, boost::json::value(value));
}

void UserDefaults::setNumber(std::string_view key, double value) {
    store(key, boost::json::value(value));
}

void UserDefaults::setBool(std::string_view key, bool value) {
    store(key, boost::json::value(value));
}

// Writes the tagged form that data() looks for. Plain Base64 text saved with setString would not
// be read back by data().
void UserDefaults::setData(std::string_view key, const Data& value) {
    boost::json::object tagged;
    tagged[dataTag] = base64Encode(value);
    store(key, boost::json::value(std::move(tagged)));
}

void UserDefaults::setIntegerArray(std::string_view key, const std::vector<std::int64_t>& value) {
    store(key, boost::json::value(boost::json::array(value.begin(), value.end())));
}

void UserDefaults::setStringArray(std::string_view key, const std::vector<std::string>& value) {
    boost::json::array array;
    for (const auto& element : value) {
        array.emplace_back(boost::json::string(element));
    }
    store(key, boost::json::value(std::move(array)));
}

// Each dictionary becomes an object whose members are all strings, the only form asDictionary
// accepts.
void UserDefaults::setDictionaryArray(std::string_view key, const std::vector<Dictionary>& value) {
    boost::json::array array;
    for (const auto& dictionary : value) {
        boost::json::object object;
        for (const auto& [name, text] : dictionary) {
            object[name] = text;
        }
        array.emplace_back(std::move(object));
    }
    store(key, boost::json::value(std::move(array)));
}

void UserDefaults::remove(std::string_view key) {
    store(key, std::nullopt);
}

// First retries a save that failed earlier, then asks the file to sync; the order matters, since
// syncing first would leave the retried values out. False means one of the two failed, and the
// reason is already on stderr.
bool UserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    if (pending_ && !persist()) {
        return false;
    }
    if (std::optional<std::string> error = file_->sync()) {
        std::fprintf(stderr, "UserDefaults: could not synchronize: %s\n", error->c_str());
        return false;
    }
    return true;
}

// With no instance made yet there is nothing to write, which counts as success. This takes
// standardMutex and then the instance's mutex_; code that took them in the opposite order could
// deadlock.
bool UserDefaults::synchronizeStandard() {
    std::lock_guard lock(standardMutex());
    std::unique_ptr<UserDefaults>& standard = standardStorage();
    return !standard || standard->synchronize();
}

// A missing value means removal. Checks that need no shared state come before the lock.
void UserDefaults::store(std::string_view key, std::optional<boost::json::value> value) {
    if (!isValidUTF8(key) || (value && !hasOnlyValidText(*value))) {
        // Such text could not be read back; the value held so far stays.
        std::fprintf(stderr, "UserDefaults: refused a value for \"%s\": its text is not UTF-8\n",
                     printableUTF8(key).c_str());
        return;
    }
    std::lock_guard lock(mutex_);
    if (value) {
        auto held = values_.find(key);
        // The pending_ test matters after a failed save: memory then holds the value but the file
        // does not, so setting the same value again must still reach persist.
        if (held != values_.end() && held->value() == *value && !pending_) {
            return; // the file already holds it: replacing it would change nothing
        }
        values_[key] = std::move(*value);
    } else if (values_.erase(key) == 0 && !pending_) {
        return; // nothing changed
    }
    // The result is dropped because persist has reported the failure and left pending_ set for a
    // later try.
    persist();
}

// Call with mutex_ held. Writes all the values, not just the changed one, so a single success also
// covers every earlier change whose save failed.
bool UserDefaults::persist() {
    std::optional<std::string> error = file_->save(values_);
    pending_ = error.has_value();
    if (error) {
        std::fprintf(stderr, "UserDefaults: could not save: %s\n", error->c_str());
    }
    return !pending_;
}

} // namespace platform
