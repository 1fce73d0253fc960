#pragma once

#include "GraphQL/Fragments/MetaData.hpp"
#include "GraphQL/Fragments/StoryData.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <vector>

namespace orvo {

// The story section's cell, as the interactor hands it the groups of a successful answer.
class CellSliderStoryDelegate : public virtual platform::Object {
public:
    virtual void showStories(const std::vector<graphql::StoryData>& groups,
                             const graphql::MetaData& meta) = 0;
};

class CellSliderStoryInteractorInputProtocol : public virtual platform::Object {
public:
    // The home page's story query, or the category's (category id, page, page size).
    virtual void fetchStories(std::int64_t page, std::int64_t pageSize, bool isSubCategory,
                              std::int64_t categoryId) = 0;
};

} // namespace orvo
