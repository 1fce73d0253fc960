#pragma once

#include "Classes/UI/Home/Model/HomeVerticalCollectionCellEntity.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellProtocols.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace orvo {

// The pages of a vertical lineup: the first when its cell is configured, the next on the footer's
// show-more button, one request at a time; full-width cards appended in order. A lineup whose first
// page fails leaves the home page.
class HomeVerticalCollectionCellPresenter : public HomeVerticalCollectionCellInteractorOutputProtocol {
public:
    platform::WeakRef<HomeVerticalCollectionCellViewProtocol> view;
    std::shared_ptr<HomeVerticalCollectionCellInteractorInputProtocol> interactor;
    // Shared with the home page, which made it for this section.
    std::shared_ptr<HomeVerticalCollectionCellEntity> entity;
    kits::listdiff::ListDiffableList sectionViewModels;
    std::optional<HomePageContentModel> contentModel;
    std::int64_t page = 1;
    std::int64_t length = 5;
    std::int64_t totalPage = 1;
    bool isWaiting = false;
    bool isFailedFirstTime = false;
    std::string clusterName;

    void loadFirstPage();
    // The show-more button: its button hides until the page arrives.
    void loadNextPage();

    void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData> meta) override;
    void customPageLoaded(HomePageContentModel model) override;
    void hideEmptySection() override;

private:
    bool isCustom() const { return entity && entity->contentType == "custom"; }
    void request();
    // The footer after a page: shown while fewer cards than `total` are in (only for more than 2).
    void updateFooter(std::optional<std::int64_t> total);
    void pageDone();

    // (content id, programme id) of every REST row already shown.
    std::set<std::pair<std::int64_t, std::int64_t>> seenRows_;
};

} // namespace orvo
