#pragma once

#include <string>

namespace platform {

// A language and region, by identifier ("en_US", "id_ID", "en_US_POSIX").
class Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    // The device's locale; "en_US" until the host sets another.
    static Locale current();
    static void setCurrent(Locale locale);
    // Back to the device's default ("en_US").
    static void resetCurrent();

    const std::string& identifier() const { return identifier_; }

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

} // namespace platform
