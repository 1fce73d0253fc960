#pragma once

#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "Classes/UI/Explore/Model/GenreCategoryModel.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// How the item grid turns answers into the items it shows. Picture addresses are built: the
// answer's image path ("-" without a meta block), a width ("300", or the screen's width for photo
// search pictures), then the picture's file name ("-" when missing).
namespace itemsmapping {

// P + width + name.
std::string pictureAddress(const std::optional<std::string>& imagePath, const std::string& width,
                           const std::optional<std::string>& name);

std::vector<HeadlineModel> homeContents(const HomePageContentModel& model);
std::vector<HeadlineModel> recommendations(const RecommendationModel& model);
// By the grid's category: "photo" items carry their comma-separated pictures, "extra", "clip" and
// "episode" items their programme's title as description.
std::vector<HeadlineModel> genreItems(const GenreCategoryModel& model, const std::string& category);
std::vector<HeadlineModel> searchResults(const ExploreSearchResultModel& model);

// The screen-width addresses of every photo-search hit's pictures, in order (empty for a hit
// without pictures).
std::vector<std::vector<std::string>> photoSearchPictures(const ExploreSearchResultModel& model,
                                                          std::int64_t widthScreen);
// Photo-search hits with pictures; `maxHeights` gives each hit's tallest picture (by hit index, 0
// when unknown). Hits without pictures are left out.
std::vector<HeadlineModel> photoSearchResults(const ExploreSearchResultModel& model, std::int64_t widthScreen,
                                              const std::vector<double>& maxHeights);

} // namespace itemsmapping
} // namespace orvo
