/*
 * Shows a horizontal row of story avatars from the latest story answer, opens the viewer when one
 * is tapped and takes the viewer's reports back. setStoriesModel numbers the groups in keys_, and
 * openStory keeps that numbering in viewerOrder_, so an index the viewer reports can be traced to
 * its group even after the row was reordered. updateStory sets a flag without reloading;
 * reorderOpenedStories moves the groups and reloads. The groups and keys_ must keep the same
 * length and order.
 */
#include "Classes/UI/Home/Lineup/SliderStoryLineUp.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "Classes/UI/Home/Lineup/SliderStoryLineUpCell.hpp"
#include "Classes/UI/Home/Lineup/StoryViewerOpening.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace orvo {

SliderStoryLineUp::SliderStoryLineUp(const platform::CGRect& frame) : platform::UIView(frame) {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    collectionView = std::make_shared<platform::UICollectionView>(bounds(), layout);
    collectionView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    collectionView->setBackgroundColor(platform::UIColor::clear());
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setAccessibilityIdentifier("story.lineup");
    collectionView->registerCell([] { return SliderStoryLineUpCell::make(kItemSize); },
                                 SliderStoryLineUpCell::kReuseIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    addSubview(collectionView);
    collectionView->reloadData();
}

// Points into storiesModel, so the pointer holds only until the model is replaced. Null when there
// is no answer or the answer carries no data.
std::vector<AllStoryItemModel>* SliderStoryLineUp::groups() {
    return storiesModel && storiesModel->data ? &*storiesModel->data : nullptr;
}

void SliderStoryLineUp::setStoriesModel(AllStoryModel model) {
    storiesModel = std::move(model);
    keys_.clear();
    if (auto* list = groups()) {
        // Keys are the starting positions: three groups get 0, 1 and 2.
        keys_.resize(list->size());
        std::iota(keys_.begin(), keys_.end(), 0);
    }
    collectionView->reloadData();
}

int SliderStoryLineUp::numberOfItems(platform::UICollectionView&, int) {
    auto* list = groups();
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell>
SliderStoryLineUp::cellForItem(platform::UICollectionView& view, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<SliderStoryLineUpCell>(
        view.dequeueReusableCell(SliderStoryLineUpCell::kReuseIdentifier, indexPath));
    // Items exist only where numberOfItems found groups, so the pointer is set here.
    const auto& group = groups()->at(static_cast<std::size_t>(indexPath.item));
    cell->lblTitle->setText(group.programTitle.value_or(""));
    const auto& meta = storiesModel->meta;
    // A missing or empty image path becomes "-". Path "p/" and image "a.jpg" give "p/300a.jpg";
    // with neither, the address is "-300-".
    const std::string base = meta && !meta->imagePath.empty() ? meta->imagePath : "-";
    cell->showAvatar(base + "300" + group.programImage.value_or("-"), group.isOpened);
    return cell;
}

void SliderStoryLineUp::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    openStoryLater(*this, indexPath.item);
}

std::shared_ptr<IGStoryPreviewController> SliderStoryLineUp::openStory(int row) {
    auto* list = groups();
    // The tap is handled one main-queue turn later, and a new answer may have replaced the row by
    // then, so the position is checked again.
    if (list == nullptr || row < 0 || static_cast<std::size_t>(row) >= list->size()) {
        return nullptr;
    }
    // The view model builds the viewer's stories, so it needs the row's answer, in its present
    // order, before presentStoryViewer runs.
    viewModel.storiesModel = storiesModel;
    auto viewer =
        presentStoryViewer(viewModel, delegate.get(), row, this, [this](IGStoryPreviewController& shown) {
            shown.isStoryLineUp = true;
            shown.allStoryModel = *storiesModel;
        });
    if (!viewer) {
        return nullptr;
    }
    // Saved only once a viewer exists; a failed opening leaves the earlier order in place.
    viewerOrder_ = keys_;

    const auto& group = list->at(static_cast<std::size_t>(row));
    // A group without stories is logged with story id 0 and the title "N/A".
    const auto* first = group.story && !group.story->empty() ? &group.story->front() : nullptr;
    AnalyticManager::shared().logClickShortContent(
        std::to_string(first ? first->id : 0), first ? eventValue(first->title) : "N/A",
        std::to_string(group.programId), eventValue(group.programTitle), "N/A", "N/A", "N/A");
    return viewer;
}

void SliderStoryLineUp::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    if (auto* handler = delegateHandler.get()) {
        handler->openContent(entity);
    }
}

// `index` is the viewer's: the entry the open viewer has there, wherever the row moved it.
void SliderStoryLineUp::updateStory(int index) {
    auto* list = groups();
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= viewerOrder_.size()) {
        return;
    }
    // With viewerOrder_ 0, 1, 2 and the row since moved to keys 1, 2, 0, index 0 stands for key 0,
    // found at position 2, so the third group is flagged.
    const auto found = std::find(keys_.begin(), keys_.end(), viewerOrder_[static_cast<std::size_t>(index)]);
    if (found != keys_.end()) {
        (*list)[static_cast<std::size_t>(found - keys_.begin())].isOpened = true;
    }
    std::cout << "#Update story : " << index << "\n";
}

void SliderStoryLineUp::reorderOpenedStories() {
    if (auto* list = groups()) {
        // Positions are rearranged instead of the groups, so that one order can be applied to
        // groups and keys alike. The flags are read through the old positions, so nothing may move
        // before reorderOpened returns. Order 1, 2, 0 turns keys 0, 1, 2 into 1, 2, 0.
        std::vector<std::size_t> order(list->size());
        std::iota(order.begin(), order.end(), 0);
        reorderOpened(order, [&](std::size_t i) { return (*list)[i].isOpened; });
        std::vector<AllStoryItemModel> entries;
        std::vector<std::int64_t> keys;
        for (const auto i : order) {
            entries.push_back(std::move((*list)[i]));
            keys.push_back(keys_[i]);
        }
        *list = std::move(entries);
        keys_ = std::move(keys);
    }
    collectionView->reloadData();
}

std::optional<platform::CGSize> SliderStoryLineUp::sizeForItem(platform::UICollectionView&,
                                                               platform::IndexPath) {
    return kItemSize;
}

} // namespace orvo
