#pragma once

#include "Classes/UI/Explore/Items/ItemsRequests.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <memory>

namespace orvo {

class ExplorePresenter;
class ItemsPresenter;
class ItemsSearchRelay;
class PhotoPresenter;

// The item grid's requests as the service answers them: the explore and photo presenters report
// to the grid's presenter, the keyword searches through a relay that `dropSearches` replaces, the
// home lineup's pages through the interactor's own provider.
class ItemsInteractor : public ItemsRequests {
public:
    explicit ItemsInteractor(ItemsPresenter* output);
    ~ItemsInteractor() override;

    void recommendation(const std::string& order, std::int64_t page, std::int64_t length) override;
    void genreCategory(std::int64_t genreId, const std::string& category, const std::string& order,
                       std::int64_t page, std::int64_t length) override;
    void photos(std::int64_t programId) override;
    void homePage(std::int64_t lineup, std::int64_t page, std::int64_t length) override;
    void searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) override;
    void searchPhoto(const std::string& keyword, std::int64_t page, std::int64_t length) override;
    void dropSearches() override;
    void measure(const std::vector<std::vector<std::string>>& groups, double width,
                 std::function<void(std::vector<double>)> done) override;

private:
    ItemsPresenter* output_;
    std::unique_ptr<ExplorePresenter> explore_;
    std::unique_ptr<PhotoPresenter> photos_;
    std::shared_ptr<ItemsSearchRelay> searches_;
    NetworkManager<HomeApi> homeProvider_;
};

} // namespace orvo
