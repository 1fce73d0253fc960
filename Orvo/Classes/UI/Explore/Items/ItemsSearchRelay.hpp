#pragma once

#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"
#include "platform/uikit/Object.hpp"

#include <string>

namespace orvo {

class ItemsPresenter;

// The view of the search requests of one keyword. The grid's interactor keeps the relay of the keyword it
// searches now; once a new keyword replaces it, the presenters find their view gone and the older
// keyword's answers are dropped.
class ItemsSearchRelay : public ExploreView, public PhotoView {
public:
    explicit ItemsSearchRelay(ItemsPresenter* grid);

    ExplorePresenter programmes{this};
    PhotoPresenter photos{this};

    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showRecommendation(const RecommendationModel&) override {}
    void showGenreCategory(const GenreCategoryModel&) override {}
    void showSearchResult(const ExploreSearchResultModel& model) override;
    void didGetPhoto(const PhotoModel&) override {}
    void didFailGetPhoto() override {}
    void didSearchPhoto(const ExploreSearchResultModel& model) override;

private:
    platform::WeakRef<ItemsPresenter> grid_;
};

} // namespace orvo
