#pragma once

#include "Classes/UI/More/MyList/Model/DataMyListByProgram.hpp"
#include "Classes/UI/More/MyList/Model/MetaMyListByProgram.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>

namespace orvo {

// A programme's bookmarked episodes, extras and clips. Stored whole under "myListByProgram" for
// the card lists of that programme.
struct MyListByProgramModel {
    std::optional<DataMyListByProgram> data;
    std::optional<MetaMyListByProgram> meta;
    StatusModel status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &MyListByProgramModel::data),
                        kits::json::key("meta", &MyListByProgramModel::meta),
                        kits::json::key("status", &MyListByProgramModel::status));

    bool operator==(const MyListByProgramModel&) const = default;
};

} // namespace orvo
