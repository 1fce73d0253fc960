#pragma once

#include "Classes/UI/Home/Lineup/LineupCellEntity.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionProtocols.hpp"
#include "kits/listdiff/ListDiffable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The state of one lineup section (any family): its pages, its cards and where its row stood.
// The first page is asked for when the section's cell is first configured; the next one when the
// second-to-last card is about to show, one request at a time, never past the last page.
template <class Family>
class LineupSectionPresenter : public LineupInteractorOutputProtocol<typename Family::Item> {
public:
    using Item = typename Family::Item;
    using Entity = LineupCellEntity<Family>;
    using ItemEntity = LineupItemEntity<Family>;

    std::int64_t totalPage = 1;
    int index = 1;
    bool isScrolling = Family::startsScrolling;
    bool isWaiting = false;
    std::int64_t page = 1;
    kits::listdiff::ListDiffableList sectionViewModels;
    platform::WeakRef<LineupSectionViewProtocol> view;
    std::shared_ptr<LineupInteractorInputProtocol<Item>> interactor;
    std::shared_ptr<Entity> entity;

    void loadFirstPage() {
        requestPage();
        if (entity) {
            entity->countFilled = 2;
        }
    }

    void loadNextPage() { requestPage(); }

    // The card of nested section `section` is about to show. Returns true when the row must first
    // scroll back to `index` (the row was rebuilt while not scrolling); asks for the next page when
    // the second-to-last card shows.
    bool willDisplayItem(int section) {
        bool restore = false;
        if (!isScrolling) {
            restore = true;
            isScrolling = true;
        } else {
            index = section;
        }
        const auto count = static_cast<int>(sectionViewModels.size());
        if (totalPage >= page && section == count - 2 && !isWaiting) {
            isWaiting = true;
            loadNextPage();
        }
        return restore;
    }

    void lineupPageLoaded(std::vector<Item> items, std::optional<graphql::MetaData> meta) override {
        if (auto* section = view.get()) {
            section->hideLoadingView();
        }
        totalPage = totalPageOf(meta);
        for (auto& item : items) {
            auto card = std::make_shared<ItemEntity>();
            card->meta = meta;
            card->item = std::move(item);
            card->identifier = static_cast<std::int64_t>(sectionViewModels.size());
            sectionViewModels.push_back(std::move(card));
        }
        page += 1;
        if (auto* section = view.get()) {
            section->reloadItems();
        }
        isWaiting = false;
    }

    void lineupPageFailed(const std::string& message) override {
        if (auto* section = view.get()) {
            section->hideLoadingView();
            section->showToast(message);
        }
    }

    // The items of the row, in order.
    std::vector<Item> items() const {
        std::vector<Item> all;
        for (const auto& object : sectionViewModels) {
            const auto* card = dynamic_cast<const ItemEntity*>(object.get());
            if (card != nullptr && card->item) {
                all.push_back(*card->item);
            }
        }
        return all;
    }

private:
    void requestPage() {
        if (auto* section = view.get()) {
            section->showLoadingView();
        }
        const std::int64_t lineupId = entity ? entity->id.value_or(0) : 0;
        const std::string clusterName =
            entity && entity->header ? entity->header->title.value_or("") : std::string();
        if (interactor) {
            interactor->fetchLineupPage(lineupId, page, clusterName);
        }
    }
};

} // namespace orvo
