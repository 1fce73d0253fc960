#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// The user info of a notification: named values of any type, read back by type.
class UserInfo {
public:
    UserInfo() = default;
    UserInfo(std::initializer_list<std::pair<const std::string, std::any>> entries) : values_(entries) {}

    void set(const std::string& key, std::any value) { values_[key] = std::move(value); }
    bool contains(const std::string& key) const { return values_.count(key) != 0; }
    bool empty() const { return values_.empty(); }

    // The value under `key` if it holds exactly a T.
    template <typename T> const T* get(const std::string& key) const {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // The value under `key` if it is an integer of any width (not a bool).
    std::optional<std::int64_t> integer(const std::string& key) const;
    // The value under `key` if it is text (std::string or a C string).
    std::optional<std::string> string(const std::string& key) const;

private:
    std::map<std::string, std::any> values_;
};

} // namespace platform
