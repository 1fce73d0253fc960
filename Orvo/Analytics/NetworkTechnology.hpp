#pragma once

#include <string>

namespace orvo {

// The connection technology the video-quality reports name; `other` carries the system's name of
// a radio technology the app does not know.
struct NetworkTechnology {
    enum class Kind { unknown, noConnection, wifi, twoG, threeG, fourG, other };

    Kind kind = Kind::unknown;
    std::string name; // only for `other`

    static NetworkTechnology unknown() { return {Kind::unknown, {}}; }
    static NetworkTechnology noConnection() { return {Kind::noConnection, {}}; }
    static NetworkTechnology wifi() { return {Kind::wifi, {}}; }
    static NetworkTechnology twoG() { return {Kind::twoG, {}}; }
    static NetworkTechnology threeG() { return {Kind::threeG, {}}; }
    static NetworkTechnology fourG() { return {Kind::fourG, {}}; }
    static NetworkTechnology other(std::string name) { return {Kind::other, std::move(name)}; }

    bool operator==(const NetworkTechnology&) const = default;
};

} // namespace orvo
