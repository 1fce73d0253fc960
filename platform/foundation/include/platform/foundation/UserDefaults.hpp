#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "platform/foundation/Data.hpp"

namespace platform {

class JsonFile;

// A key-value store kept in one JSON file. Every write replaces the whole file at once (a new file
// renamed over the old one), so a process killed at any moment leaves the previous or the new
// contents. Writes do not wait for the disk: synchronize() does, and the application calls it when
// it goes to the background and when it terminates. A key reads as absent until it is written; a
// typed read of a value stored with another type reads as absent too. Text that is not UTF-8 is
// refused (the key keeps what it held). Data values are kept as {"$data": "<base64>"} so that
// they stay apart from strings.
class UserDefaults {
public:
    using Dictionary = std::map<std::string, std::string>;

    // Opens (or starts) the store in `file`. An unreadable or corrupt file is set aside, with one
    // diagnostic line, and the store starts empty.
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The app's store: Library/Preferences/<main bundle identifier>.json in the sandbox, opened on
    // first use. resetStandard() forgets it, so the next call opens it again (tests).
    static UserDefaults& standard();
    static void resetStandard();

    std::optional<boost::json::value> object(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<double> number(std::string_view key) const; // integers read as numbers too
    std::optional<bool> boolean(std::string_view key) const;
    bool boolForKey(std::string_view key) const; // absent reads false
    std::optional<Data> data(std::string_view key) const;
    std::optional<std::vector<std::int64_t>> integerArray(std::string_view key) const;
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    std::optional<std::vector<Dictionary>> dictionaryArray(std::string_view key) const;

    void setObject(std::string_view key, boost::json::value value);
    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, std::int64_t value);
    void setNumber(std::string_view key, double value);
    void setBool(std::string_view key, bool value);
    void setData(std::string_view key, const Data& value);
    void setIntegerArray(std::string_view key, const std::vector<std::int64_t>& value);
    void setStringArray(std::string_view key, const std::vector<std::string>& value);
    void setDictionaryArray(std::string_view key, const std::vector<Dictionary>& value);
    void remove(std::string_view key);

    // Writes again if an earlier write failed and waits until the file is on the disk; true when
    // the disk holds the store's contents.
    bool synchronize();
    // synchronize() of the app's store, when it has been opened; true otherwise.
    static bool synchronizeStandard();

    const std::filesystem::path& path() const;

private:
    void store(std::string_view key, std::optional<boost::json::value> value);
    bool persist(); // caller holds mutex_

    std::unique_ptr<JsonFile> file_;
    boost::json::object values_;
    bool pending_ = false; // a write failed and has not been retried successfully
    mutable std::mutex mutex_;
};

} // namespace platform
