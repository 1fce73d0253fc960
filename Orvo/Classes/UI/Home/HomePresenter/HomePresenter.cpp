#include "Classes/UI/Home/HomePresenter/HomePresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/ApplicationContainerOwner.hpp"
#include "Core/Storage/CoreDataUtil.hpp"
#include "Core/Storage/HomePageEntity.hpp"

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

namespace {

// The shared handling of both requests: the view stops loading, then gets the failure, or the page
// once `store` has cached its rows.
std::function<void(const kits::http::Result&)>
handlePage(std::weak_ptr<bool> alive, platform::WeakRef<HomeView> view,
           std::function<void(const HomePageContentModel&)> store,
           std::function<void(HomeView&, const HomePageContentModel&)> show) {
    return [alive = std::move(alive), view, store = std::move(store),
            show = std::move(show)](const kits::http::Result& result) {
        if (alive.expired()) {
            return;
        }
        ApiOutcome<HomePageContentModel> outcome = readAnswer<HomePageContentModel>(result);
        if (const auto* model = outcome.model()) {
            store(*model);
        }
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
    };
}

} // namespace

void HomePresenter::getHomepageContent(std::int64_t homepageId, std::int64_t page, std::int64_t length,
                                       bool skipCache) {
    if (auto* screen = view.get()) {
        screen->startLoading();
    }
    provider.request(
        HomeApi::homepageContent{homepageId, page, length},
        handlePage(
            alive_, view,
            [this, skipCache](const HomePageContentModel& model) {
                if (!skipCache) {
                    cache().saveHomePageContents(HomePageEntity::entityName, model);
                }
            },
            [](HomeView& screen, const HomePageContentModel& model) { screen.showHomepageContent(model); }));
}

void HomePresenter::getHomepageCustom(std::int64_t homepageId, const std::string& address, std::int64_t page,
                                      std::int64_t length) {
    if (auto* screen = view.get()) {
        screen->startLoading();
    }
    provider.request(HomeApi::homepageCustom{address, page, length},
                     handlePage(
                         alive_, view,
                         [this, homepageId](const HomePageContentModel& model) {
                             cache().saveHomePageContentsForHomepage(HomePageEntity::entityName, model,
                                                                     homepageId);
                         },
                         [homepageId](HomeView& screen, const HomePageContentModel& model) {
                             screen.showHomepageCustom(homepageId, model);
                         }));
}

} // namespace orvo
