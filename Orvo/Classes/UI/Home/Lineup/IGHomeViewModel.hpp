#pragma once

#include "Classes/UI/Story/Model/IGStories.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/StoryData.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// Turns the story lists a strip holds (the line-up's REST answer, or the GraphQL story groups with
// their meta) into the viewer's records. The REST answer wins when both are set.
class IGHomeViewModel {
public:
    std::optional<AllStoryModel> storiesModel;
    std::optional<std::vector<graphql::StoryData>> storiesDataModel;
    std::optional<graphql::MetaData> meta;
    std::shared_ptr<IGStories> stories;

    // Always gives a list: empty without input, without meta or without groups.
    std::shared_ptr<IGStories> buildStories();

    void storyFromItem(const AllStoryItemModel& item, const std::string& base, const std::string& width);
    void snapFromDetail(IGStory& story, const AllStoryItemDetailModel& detail, const std::string& base,
                        const std::string& width) const;
    void storyFromStoryData(const graphql::StoryData& group, const std::string& base,
                            const std::string& width);
    void snapFromStoryDetail(IGStory& story, const graphql::StoryDetailData& detail, const std::string& base,
                             const std::string& width) const;
};

// A release date as decimal text with its fraction: 1700000000 gives "1700000000.0".
std::string releaseDateText(double releaseDate);

} // namespace orvo
