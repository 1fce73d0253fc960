#pragma once

#include "Classes/UI/Explore/ExplorePresenter/ExploreView.hpp"
#include "Classes/UI/Explore/Items/ItemsRequests.hpp"
#include "Classes/UI/Explore/Items/ItemsState.hpp"
#include "Classes/UI/Explore/Items/ItemsView.hpp"
#include "Classes/UI/Explore/Photo/PhotoView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// Decides what the item grid asks for in each mode and what each answer means: the explore lists
// (once, 100 long, again in another order on a sort choice), a programme's photo galleries with
// their heights, the home lineup's contents and the keyword searches page by page (the next page
// after a full one), a new keyword's search 0.2 s after it is given. It keeps the grid's state and
// tells the grid what to draw. The explore and photo presenters report to it.
class ItemsPresenter : public BasePresenter<ItemsView>, public ExploreView, public PhotoView {
public:
    // `requests` sends the grid's requests (a fake in the tests); without one the presenter sends
    // them through its own interactor.
    explicit ItemsPresenter(ItemsView* view, std::unique_ptr<ItemsRequests> requests = nullptr);
    ~ItemsPresenter() override;

    const ItemsState& state() const { return state_; }
    // What the grid is opened on; set before its view loads.
    void open(ItemsInput input);

    // The grid's view has loaded: its first list, by mode.
    void viewDidLoad();
    // The grid is scrolled within 10 points of its end: the next page in the paging modes.
    void nearEnd();
    // A keyword from the search pager: a new one empties the list and is asked for 0.2 s later; a
    // waiting search and the answers of an earlier keyword are dropped.
    void searchWithKeyword(const std::string& keyword);
    // A sort choice: the list again in that order ("title" or "date").
    void sortBy(const std::string& order);

    // ExploreView and PhotoView: the explore and photo presenters' reports.
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showRecommendation(const RecommendationModel& model) override;
    void showGenreCategory(const GenreCategoryModel& model) override;
    void showSearchResult(const ExploreSearchResultModel& model) override;
    void didGetPhoto(const PhotoModel& model) override;
    void didFailGetPhoto() override {}
    void didSearchPhoto(const ExploreSearchResultModel& model) override;
    // A page of the home lineup's contents, or its failure; the request's end either way.
    void homePageAnswered(ApiOutcome<HomePageContentModel> outcome);

private:
    void askHomePage();
    void askSearchPage(const std::string& keyword);
    void replaceList(std::vector<HeadlineModel> items);
    void appendPage(std::vector<HeadlineModel> items);
    void measureGalleries();
    void draw(void (ItemsView::*step)());

    std::unique_ptr<ItemsRequests> requests_;
    ItemsState state_;
};

} // namespace orvo
