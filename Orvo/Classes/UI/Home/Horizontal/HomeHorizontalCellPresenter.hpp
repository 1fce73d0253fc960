#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCellProtocols.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellState.hpp"
#include "Classes/UI/Home/Model/HomeHorizontalCellEntity.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// The pages of a horizontal lineup: every page, the first included, asked for by the section, one
// request at a time; the cards appended in order over all pages. A lineup whose first page fails
// leaves the home page; a later failure keeps the cards and asks for nothing more.
class HomeHorizontalCellPresenter : public HomeHorizontalCellInteractorOutputProtocol {
public:
    platform::WeakRef<HomeHorizontalCellViewProtocol> view;
    std::shared_ptr<HomeHorizontalCellInteractorInputProtocol> interactor;

    const HomeHorizontalCellState& state() const { return state_; }

    // The lineup the section shows (the home page made it and keeps it).
    void show(std::shared_ptr<HomeHorizontalCellEntity> entity) { state_.entity = std::move(entity); }
    // The user scrolls the row, or the row has come to rest.
    void setScrolling(bool scrolling) { state_.isScrolling = scrolling; }

    // The cell is configured: page 1 unless it was delivered or is on its way.
    void loadFirstPage();
    // The card of nested section `section` is about to show: follows the position, or answers
    // true when the row should scroll back to `index`; asks for the next page at the
    // second-to-last card.
    bool willDisplayItem(std::int64_t section);

    void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData> meta) override;
    void hideEmptySection() override;

private:
    std::int64_t lineupId() const { return state_.entity && state_.entity->id ? *state_.entity->id : 0; }

    HomeHorizontalCellState state_;
};

} // namespace orvo
