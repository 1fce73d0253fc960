/*
 * Hands each of the grid's requests to the helper that carries it out. None of the methods returns
 * an answer: answers go to the output given at construction, except for measuring, which reports
 * to the callback it is given.
 */
#include "Classes/UI/Explore/Items/ItemsInteractor.hpp"

#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"
#include "Classes/UI/Explore/Items/ItemsSearchRelay.hpp"
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"
#include "Core/Network/Deliver.hpp"
#include "Extension/PhotoSizeProbes.hpp"

#include <utility>

namespace orvo {

// The output is kept as a plain pointer and shared with the helpers made here, so it has to
// outlive the interactor.
ItemsInteractor::ItemsInteractor(ItemsPresenter* output)
    : output_(output), explore_(std::make_unique<ExplorePresenter>(output)),
      photos_(std::make_unique<PhotoPresenter>(output)),
      searches_(std::make_shared<ItemsSearchRelay>(output)) {}

ItemsInteractor::~ItemsInteractor() = default;

void ItemsInteractor::recommendation(const std::string& order, std::int64_t page, std::int64_t length) {
    explore_->getRecommendation(order, "", page, length);
}

void ItemsInteractor::genreCategory(std::int64_t genreId, const std::string& category,
                                    const std::string& order, std::int64_t page, std::int64_t length) {
    explore_->getGenreCategory(genreId, category, order, page, length);
}

void ItemsInteractor::photos(std::int64_t programId) {
    photos_->getPhoto(programId);
}

void ItemsInteractor::homePage(std::int64_t lineup, std::int64_t page, std::int64_t length) {
    // The answer is bound to a weak reference to the presenter rather than to the plain pointer.
    homeProvider_.request(HomeApi::homepageContent{lineup, page, length},
                          deliver<HomePageContentModel>(platform::WeakRef<ItemsPresenter>(output_),
                                                        &ItemsPresenter::homePageAnswered));
}

void ItemsInteractor::searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) {
    // Both keyword searches go through whichever relay is current, so one started after
    // `dropSearches` uses the new relay.
    searches_->programmes.searchProgram(keyword, page, length);
}

void ItemsInteractor::searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) {
    searches_->photos.searchPhoto(keyword, page, length);
}

void ItemsInteractor::dropSearches() {
    // This lets go of the interactor's share of the old relay and puts a fresh one in its place.
    // Genre, recommendation, photo and home requests are untouched.
    searches_ = std::make_shared<ItemsSearchRelay>(output_);
}

void ItemsInteractor::measure(const std::vector<std::vector<std::string>>& groups, double width,
                              std::function<void(std::vector<double>)> done) {
    probeTallestSlides(groups, width, std::move(done));
}

} // namespace orvo
