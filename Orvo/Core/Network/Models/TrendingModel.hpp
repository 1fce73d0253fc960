#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

struct TokenNewsModel {
    std::optional<std::string> newsToken;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("news_token", &TokenNewsModel::newsToken));

    bool operator==(const TokenNewsModel&) const = default;
};

// The answer of the news-token request; only `data.newsToken` is read.
struct TrendingModel {
    TokenNewsModel data;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &TrendingModel::data));

    bool operator==(const TrendingModel&) const = default;
};

} // namespace orvo
