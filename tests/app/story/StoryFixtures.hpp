#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/StoryData.hpp"
#include "kits/graphql/ResponseReader.hpp"

#include <boost/json/parse.hpp>

#include <string>
#include <variant>

namespace orvo::storytest {

// A GraphQL story group read from JSON text, as the answer's reader stores it.
inline graphql::StoryData storyGroup(const std::string& json) {
    const auto value = kits::graphql::valueFromJson(boost::json::parse(json));
    return graphql::StoryData(std::get<kits::graphql::ResultMap>(value));
}

inline graphql::MetaData storyMeta(const std::string& imagePath) {
    return graphql::MetaData(kits::graphql::ResultMap{{"__typename", "Meta"}, {"image_path", imagePath}});
}

} // namespace orvo::storytest
