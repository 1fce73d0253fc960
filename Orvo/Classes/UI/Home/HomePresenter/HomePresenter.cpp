/*
 * Loads pages of lineup contents over the network, stores their rows in the on-device cache and
 * passes the result to the view. Both requests follow one path: the state turns to loading, the
 * view is told, the request goes out, and the answer is cached and then handed to report. The view
 * is held weakly, so an answer that finds it gone still updates the cache and the state.
 */
#include "Classes/UI/Home/HomePresenter/HomePresenter.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <functional>
#include <utility>

namespace orvo {

HomePresenter::HomePresenter(HomeView* view, std::shared_ptr<PersistentContainerOwner> cacheOwner)
    : view(view), cacheOwner_(cacheOwner ? std::move(cacheOwner) : applicationContainerOwner()) {}

CoreDataUtil& HomePresenter::cache() {
    return CoreDataUtil::shared(cacheOwner_);
}

std::vector<HomePageEntity> HomePresenter::cachedContents(std::int64_t homepageId) {
    return cache().getHomePageContents(homepageId);
}

void HomePresenter::getHomepageContent(std::int64_t homepageId, std::int64_t page, std::int64_t length,
                                       bool skipCache) {
    // Replaces the previous page in the state, and does so before the view is told, so a view that
    // reads the state in startLoading already finds it loading.
    state_.content = LoadState<HomePageContentModel>::loading();
    if (auto* screen = view.get()) {
        screen->startLoading();
    }
    provider.request(HomeApi::homepageContent{homepageId, page, length},
                     deliver<HomePageContentModel>(platform::WeakRef<HomePresenter>(this),
                                                   &HomePresenter::contentAnswered, skipCache));
}

void HomePresenter::getHomepageCustom(std::int64_t homepageId, const std::string& address, std::int64_t page,
                                      std::int64_t length) {
    state_.content = LoadState<HomePageContentModel>::loading();
    if (auto* screen = view.get()) {
        screen->startLoading();
    }
    // The request carries only the address, so homepageId travels with the callback, where it keys
    // the cached rows and tells the view which lineup was answered.
    provider.request(HomeApi::homepageCustom{address, page, length},
                     deliver<HomePageContentModel>(platform::WeakRef<HomePresenter>(this),
                                                   &HomePresenter::customAnswered, homepageId));
}

void HomePresenter::contentAnswered(bool skipCache, ApiOutcome<HomePageContentModel> outcome) {
    // A failed outcome has no model and leaves the cache as it was. Saving comes before report, so
    // the view can already read the new rows when it is shown the page.
    if (const auto* model = outcome.model(); model && !skipCache) {
        cache().saveHomePageContents(HomePageEntity::entityName, *model);
    }
    report(outcome,
           [](HomeView& screen, const HomePageContentModel& model) { screen.showHomepageContent(model); });
}

void HomePresenter::customAnswered(std::int64_t homepageId, ApiOutcome<HomePageContentModel> outcome) {
    if (const auto* model = outcome.model()) {
        cache().saveHomePageContentsForHomepage(HomePageEntity::entityName, *model, homepageId);
    }
    report(outcome, [homepageId](HomeView& screen, const HomePageContentModel& model) {
        screen.showHomepageCustom(homepageId, model);
    });
}

void HomePresenter::report(const ApiOutcome<HomePageContentModel>& outcome,
                           const std::function<void(HomeView&, const HomePageContentModel&)>& show) {
    // Set before the view is looked up, so the state is right even when no view is left.
    state_.content = loadStateOf(outcome);
    auto* screen = view.get();
    if (screen == nullptr) {
        return;
    }
    screen->finishLoading();
    if (const auto* failure = outcome.failure()) {
        screen->showFailure(failure->message);
    } else {
        show(*screen, *outcome.model());
    }
}

} // namespace orvo
