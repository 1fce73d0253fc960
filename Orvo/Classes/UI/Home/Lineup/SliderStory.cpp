/*
 * Runs the strip of story avatars: it holds the story entries, serves them to a horizontal
 * collection view and opens the story viewer on them. Each entry gets a fixed key when the stories
 * arrive, and opening the viewer records the keys in the order shown at that moment. The viewer's
 * later reports are translated through that record, so marking a group as watched hits the right
 * entry after the strip has been reordered. Marking changes only the data; the separate reordering
 * step sorts the entries and redraws.
 */
#include "Classes/UI/Home/Lineup/SliderStory.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/Lineup/SliderStoryCell.hpp"
#include "Classes/UI/Home/Lineup/StoryViewerOpening.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "Extension/ColorController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <iostream>

namespace orvo {

std::vector<platform::UIColor> storyRingColors(bool opened) {
    if (opened) {
        const auto grey = ColorController::hexStringToUIColor("808080");
        // Two equal stops make the gradient a flat grey, so both states go through the same
        // drawing call.
        return {grey, grey};
    }
    return {platform::UIColor{0, 1, 253.0 / 255, 1}, platform::UIColor{1, 91.0 / 255, 216.0 / 255, 1}};
}

SliderStory::SliderStory(const platform::CGRect& frame) : platform::UIView(frame) {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    collectionView = std::make_shared<platform::UICollectionView>(bounds(), layout);
    collectionView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    collectionView->setBackgroundColor(platform::UIColor::clear());
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setAccessibilityIdentifier("story.strip");
    // The factory has to be registered under the identifier that cellForItem dequeues with.
    collectionView->registerCell([] { return SliderStoryCell::make(kItemSize); },
                                 SliderStoryCell::kReuseIdentifier);
    collectionView->setDelegate(this);
    collectionView->setDataSource(this);
    addSubview(collectionView);
    collectionView->reloadData();
}

void SliderStory::setStories(const std::vector<graphql::StoryData>& groups,
                             const graphql::MetaData& answerMeta) {
    // The strip keeps the first groups it received: a later answer (the section asks each time
    // its cell is handed out) changes nothing it shows, and is not redrawn, which would set every
    // avatar's picture again.
    if (storyData) {
        return;
    }
    std::vector<StoryListModel> entries;
    for (const auto& group : groups) {
        // The key is the size before the entry is added, so three groups get 0, 1 and 2. It is the
        // group's place in the first answer and does not change when the strip is reordered.
        entries.push_back({group, false, static_cast<std::int64_t>(entries.size())});
    }
    storyData = std::move(entries);
    meta = answerMeta;
    collectionView->reloadData();
}

int SliderStory::numberOfItems(platform::UICollectionView&, int) {
    return storyData ? static_cast<int>(storyData->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell> SliderStory::cellForItem(platform::UICollectionView& view,
                                                                         platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<SliderStoryCell>(
        view.dequeueReusableCell(SliderStoryCell::kReuseIdentifier, indexPath));
    const auto& entry = storyData->at(static_cast<std::size_t>(indexPath.item));
    const auto& group = entry.story;
    cell->lblTitle->setText(group ? group->title().value_or("") : "");
    const auto base = meta ? meta->image_path() : std::nullopt;
    const auto picture = group ? group->program_img() : std::nullopt;
    // The address is the base path, "300" and the picture's path joined without separators: "img/"
    // and "/a.jpg" give "img/300/a.jpg". A missing part becomes "-", so with both missing it is
    // "-300-".
    const std::string address = base.value_or("-") + "300" + picture.value_or("-");
    cell->showAvatar(address, entry.isOpened);
    return cell;
}

void SliderStory::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    openStoryLater(*this, indexPath.item);
}

std::shared_ptr<IGStoryPreviewController> SliderStory::openStory(int row) {
    if (!storyData || row < 0 || static_cast<std::size_t>(row) >= storyData->size()) {
        return nullptr;
    }
    std::vector<graphql::StoryData> groups;
    // The key list is rebuilt together with the group list, entry by entry, so that position n in
    // one matches position n in the other. After a reorder to keys 2, 0, 1, the viewer's index 0
    // stands for key 2.
    viewerOrder.clear();
    for (const auto& entry : *storyData) {
        if (entry.story) {
            groups.push_back(*entry.story);
            viewerOrder.push_back(entry.key);
        }
    }
    viewModel.storiesDataModel = groups;
    viewModel.meta = meta;
    auto viewer =
        presentStoryViewer(viewModel, delegate.get(), row, this,
                           [&groups](IGStoryPreviewController& shown) { shown.storiesDataModel = groups; });
    // The click is logged only when a viewer was really presented.
    if (!viewer) {
        return nullptr;
    }

    const auto& group = storyData->at(static_cast<std::size_t>(row)).story;
    const auto programId = group ? group->program_id() : std::nullopt;
    AnalyticManager::shared().logHomepageStoryClicked(group ? eventValue(group->title()) : "N/A", "N/A",
                                                      std::to_string(programId.value_or(0)));
    return viewer;
}

void SliderStory::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    if (auto* handler = delegateHandler.get()) {
        handler->openContent(entity);
    }
}

// The index is checked against the recorded viewer order, since it counts the viewer's groups and
// not the strip's present rows. With recorded keys 2, 0, 1, index 1 marks the entry with key 0,
// wherever it now stands. The ring stays as drawn until reorderOpenedStories reloads the strip.
void SliderStory::updateStory(int index) {
    if (!storyData || index < 0 || static_cast<std::size_t>(index) >= viewerOrder.size()) {
        return;
    }
    const std::int64_t key = viewerOrder[static_cast<std::size_t>(index)];
    for (auto& entry : *storyData) {
        if (entry.key == key) {
            entry.isOpened = true;
        }
    }
    std::cout << "#Update story : " << index << "\n";
}

void SliderStory::reorderOpenedStories() {
    if (storyData) {
        // The partition is stable: A watched, B, C watched, D becomes B, D, A, C. Keys travel with
        // their entries, so the viewer's recorded order remains valid.
        reorderOpened(*storyData, [](const StoryListModel& entry) { return entry.isOpened; });
    }
    collectionView->reloadData();
}

std::optional<platform::CGSize> SliderStory::sizeForItem(platform::UICollectionView&, platform::IndexPath) {
    return kItemSize;
}

} // namespace orvo
