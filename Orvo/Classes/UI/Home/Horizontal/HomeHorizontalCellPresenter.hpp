#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCellProtocols.hpp"
#include "Classes/UI/Home/Model/HomeHorizontalCellEntity.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// The pages of a horizontal lineup: every page, the first included, asked for by the section, one
// request at a time; the cards appended in order over all pages. A lineup whose first page fails
// leaves the home page; a later failure keeps the cards and asks for nothing more.
class HomeHorizontalCellPresenter : public HomeHorizontalCellInteractorOutputProtocol {
public:
    platform::WeakRef<HomeHorizontalCellViewProtocol> view;
    std::shared_ptr<HomeHorizontalCellInteractorInputProtocol> interactor;
    // Shared with the home page, which made it for this section.
    std::shared_ptr<HomeHorizontalCellEntity> entity;
    kits::listdiff::ListDiffableList sectionViewModels;
    bool isWaiting = false;
    // The last page to ask for; each delivered page's own count replaces it.
    std::int64_t totalPage = 1;
    std::int64_t page = 1;
    std::int64_t length = 5;
    std::int64_t index = 1;
    bool isScrolling = true;
    bool isFirstTime = true;
    bool isFirstTimeLoading = true;
    std::vector<std::int64_t> savedContentId;
    std::vector<std::int64_t> savedProgramId;
    std::string clusterName;

    // The cell is configured: page 1 unless it was delivered or is on its way.
    void loadFirstPage();
    // The card of nested section `section` is about to show: follows the position, or answers
    // true when the row should scroll back to `index`; asks for the next page at the
    // second-to-last card.
    bool willDisplayItem(std::int64_t section);

    void lineupPageLoaded(LineupContentItems items, std::optional<graphql::MetaData> meta) override;
    void hideEmptySection() override;

private:
    std::int64_t lineupId() const { return entity && entity->id ? *entity->id : 0; }
};

} // namespace orvo
