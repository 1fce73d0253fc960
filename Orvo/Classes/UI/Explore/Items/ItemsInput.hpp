#pragma once

#include "ScreenKit/Enums/ItemViewMoreType.hpp"
#include "ScreenKit/Enums/TypeCell.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the item grid is opened on: its mode and what its requests name.
struct ItemsInput {
    std::optional<ItemViewMoreType> mode;
    std::int64_t genreId = 0;
    std::string genreName;
    // The home lineup whose contents the grid pages; not 0 selects the home load.
    std::int64_t idHomepage = 0;
    std::optional<std::int64_t> programId;
    std::optional<TypeCell> typeCell;
    // The search modes' keyword the grid starts with.
    std::optional<std::string> keyword;
    // The main screen's width in whole points: the photo search's pictures are asked at it.
    std::int64_t widthScreen = 0;
};

} // namespace orvo
