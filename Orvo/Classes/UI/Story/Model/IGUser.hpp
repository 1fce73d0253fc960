#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// A story's author. `name` holds one display name per snap after a leading empty entry: the name
// of snap i is entry i + 1.
class IGUser {
public:
    std::string internalIdentifier;
    std::vector<std::string> name{std::string()};
    std::string picture;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &IGUser::internalIdentifier),
                        kits::json::key("name", &IGUser::name), kits::json::key("picture", &IGUser::picture));
};

} // namespace orvo
