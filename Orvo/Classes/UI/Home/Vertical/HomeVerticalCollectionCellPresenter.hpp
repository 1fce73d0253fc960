#pragma once

#include "Classes/UI/Home/Model/HomeVerticalCollectionCellEntity.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellProtocols.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellState.hpp"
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

    // `length`: the REST page length.
    explicit HomeVerticalCollectionCellPresenter(std::int64_t length = 5) { state_.length = length; }

    const HomeVerticalCollectionCellState& state() const { return state_; }

    // The lineup the section shows (the home page made it and keeps it).
    void show(std::shared_ptr<HomeVerticalCollectionCellEntity> entity) { state_.entity = std::move(entity); }
    void loadFirstPage();
    // The show-more button: its button hides until the page arrives.
    void loadNextPage();

    void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData> meta) override;
    void customPageLoaded(HomePageContentModel model) override;
    void hideEmptySection() override;

private:
    bool isCustom() const { return state_.entity && state_.entity->contentType == "custom"; }
    void request();
    // The footer after a page: shown while fewer cards than `total` are in (only for more than 2).
    void updateFooter(std::optional<std::int64_t> total);
    void pageDone();

    // (content id, programme id) of every REST row already shown.
    std::set<std::pair<std::int64_t, std::int64_t>> seenRows_;
    HomeVerticalCollectionCellState state_;
};

} // namespace orvo
