#pragma once

#include "Core/Network/Models/DataBookmarkAll.hpp"
#include "Core/Network/Models/MetaModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// Every bookmarked id of the viewer, with rating and history lists. The bookmark id cache reads
// only the status code and the five id lists.
struct BookmarkAllModel {
    std::optional<DataBookmarkAll> data;
    std::optional<MetaModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &BookmarkAllModel::data),
                                                     kits::json::key("meta", &BookmarkAllModel::meta),
                                                     kits::json::key("status", &BookmarkAllModel::status));

    bool operator==(const BookmarkAllModel&) const = default;
};

} // namespace orvo
