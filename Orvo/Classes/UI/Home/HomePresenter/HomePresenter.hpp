#pragma once

#include "Classes/UI/Home/HomePresenter/HomeState.hpp"
#include "Classes/UI/Home/HomePresenter/HomeView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/HomePageEntity.hpp"
#include "Core/Storage/PersistentContainerOwner.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class CoreDataUtil;

// The REST presenter of the home lineups that read the older content requests: it asks for a page
// of a lineup's contents, keeps the delivered rows in the on-device cache and hands the page to its
// view. Answers arrive on the main queue; nothing is stored for a failed or refused page.
class HomePresenter : public virtual platform::Object {
public:
    // `cacheOwner` is the application object that owns the cache's container (the running app's
    // when none is given).
    explicit HomePresenter(HomeView* view, std::shared_ptr<PersistentContainerOwner> cacheOwner = nullptr);

    // A page of the lineup's contents; the rows are cached unless `skipCache` is set.
    void getHomepageContent(std::int64_t homepageId, std::int64_t page, std::int64_t length, bool skipCache);
    // A page of a lineup that carries its own address; the rows are cached under `homepageId`.
    void getHomepageCustom(std::int64_t homepageId, const std::string& address, std::int64_t page,
                           std::int64_t length);

    // The cached rows of a lineup in the order they were stored.
    std::vector<HomePageEntity> cachedContents(std::int64_t homepageId);

    const HomeState& state() const { return state_; }

    NetworkManager<HomeApi> provider;
    platform::WeakRef<HomeView> view;

private:
    CoreDataUtil& cache();
    // The failed page's text, or the page once it is cached; the view stops loading first.
    void contentAnswered(bool skipCache, ApiOutcome<HomePageContentModel> outcome);
    void customAnswered(std::int64_t homepageId, ApiOutcome<HomePageContentModel> outcome);
    void report(const ApiOutcome<HomePageContentModel>& outcome,
                const std::function<void(HomeView&, const HomePageContentModel&)>& show);

    std::shared_ptr<PersistentContainerOwner> cacheOwner_;
    HomeState state_;
};

} // namespace orvo
