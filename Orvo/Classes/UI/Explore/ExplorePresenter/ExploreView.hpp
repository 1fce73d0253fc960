#pragma once

#include "Classes/UI/Explore/Model/ExploreSearchResultModel.hpp"
#include "Classes/UI/Explore/Model/GenreCategoryModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the explore presenter tells its view, besides the course of each request: an answer of
// code 0 of each of its three requests.
class ExploreView : public BaseView {
public:
    virtual void showRecommendation(const RecommendationModel& model) = 0;
    virtual void showGenreCategory(const GenreCategoryModel& model) = 0;
    // Only the item grid searches; the genre grid keeps this empty.
    virtual void showSearchResult(const ExploreSearchResultModel& model) { (void)model; }
};

} // namespace orvo
