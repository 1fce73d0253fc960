#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"

#include <optional>

namespace orvo {

// What the opener of a live programme's card hands over once, when the card is made: the
// programme (none: the card shows "-" for its start) and the lineup's meta, whose image path
// completes a picture given as a bare path.
struct LiveTVModalOpening {
    std::optional<LiveTypeData> item;
    std::optional<graphql::MetaData> meta;
};

} // namespace orvo
