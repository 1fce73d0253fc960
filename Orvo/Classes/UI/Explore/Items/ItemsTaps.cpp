/*
 * Resolves a tapped row against the grid's current state and pushes the matching page on the
 * opener's navigation controller. Photo grids go to openGallery, which hands over the whole grid;
 * in other grids the row opens its own programme.
 */
#include "Classes/UI/Explore/Items/ItemsTaps.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoDetailViewController.hpp"
#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <string>

namespace orvo {

ItemsTaps::ItemsTaps(ItemsGridHost* host) : host_(host) {}

void ItemsTaps::openItem(std::size_t row) {
    const auto* grid = host_.get();
    if (!grid) {
        return;
    }
    const ItemsOpening& opening = grid->opening();
    const std::vector<HeadlineModel>& items = grid->state().items;
    // Either sign is enough, so a photo search opens the gallery even with another cell type.
    if (opening.input.typeCell == TypeCell::photo || grid->state().category() == "exploreSearchPhoto") {
        // A gallery opens the photo gallery page with every card (or search result) of the grid.
        if (opening.input.mode == ItemViewMoreType::EXPLORE_SEARCH_PHOTO &&
            opening.input.typeCell == TypeCell::photo && row < items.size()) {
            // A photo search result in range is logged; the gallery below opens whatever the row,
            // since it is given the whole grid.
            const HeadlineModel& item = items[row];
            AnalyticManager::shared().logSearchContentClicked(
                std::to_string(item.programId.value_or(0)), item.programTitle.value_or(""), "photo",
                std::to_string(item.id), item.title.value_or(""), item.image.value_or(""), "");
        }
        openGallery();
        return;
    }
    if (row >= items.size()) {
        return;
    }
    const HeadlineModel& item = items[row];
    auto* screen = opening.delegate.get();
    // Without a navigation controller no page is pushed, but the tap is still logged below.
    if (screen != nullptr && screen->navigationController() != nullptr) {
        ContentTapItem tap;
        tap.type = "program";
        tap.id = item.id;
        tap.title = item.title.value_or("");
        tap.potraitImageUrl = item.image.value_or("");
        tap.typeAnalytic = TypeAnalytic::search;
        pushNavigationWithType(*screen, tap);
    }
    AnalyticManager::shared().logSearchProgramClicked(std::to_string(item.programId.value_or(0)),
                                                      eventValue(item.programTitle), "program");
}

void ItemsTaps::openGallery() {
    const auto* grid = host_.get();
    auto* screen = grid ? grid->opening().delegate.get() : nullptr;
    auto* navigation = screen != nullptr ? screen->navigationController() : nullptr;
    // This is null as well when the grid or its screen is gone, so past this test the grid needs
    // no check of its own.
    if (navigation == nullptr) {
        return;
    }
    const ItemsState& state = grid->state();
    // Galleries go along with the photo answer they came in; other grids pass their items and no
    // answer. Before an answer has come, photoAnswer still gives an empty model to point to.
    const bool cards = state.isGalleryGrid();
    auto gallery = ModuleBuilder::createPhotoDetailModule(cards ? state.galleries : std::vector<DataPhoto>{},
                                                          cards ? &state.photoAnswer() : nullptr,
                                                          cards ? std::vector<HeadlineModel>{} : state.items);
    navigation->pushViewController(std::move(gallery), true);
}

} // namespace orvo
