#pragma once

#include "Classes/UI/Home/Model/SliderHomeHorizontalCellEntity.hpp"
#include "GraphQL/Fragments/LineupContentData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// What a lineup gives every card it makes: its title and type, and the cluster name (the header's
// title) the analytics read.
struct SliderLineup {
    std::optional<std::string> title;
    std::optional<std::string> type;
    std::string clusterName;
};

// The content types a horizontal or vertical lineup shows.
bool isSliderContentType(const std::optional<std::string>& contentType);

// The image base of a lineup contents page: its meta's video path ("" without one).
std::string sliderImageBase(const std::optional<graphql::MetaData>& meta);

// The card of a lineup content item, `identifier` being its place in the lineup; none (and
// "content type unknown" on the console) for an item of a type the lineup does not show. Only a
// "live_epg" item carries pictures: the image base followed by its guide entry's image paths.
std::shared_ptr<SliderHomeHorizontalCellEntity> sliderItemOf(const graphql::LineupContentData::Datum& item,
                                                             const std::string& imageBase,
                                                             const SliderLineup& lineup,
                                                             std::int64_t identifier);

} // namespace orvo
