#pragma once

#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeProtocols.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class LiveEventHomePresenter;

// The live-event home: events playing now, upcoming events with a countdown and past events, two
// tiles a row; a tap opens the event's screen.
class LiveEventHomeViewController : public platform::UIViewController,
                                    public LiveEventHomeViewProtocol,
                                    public platform::UICollectionViewDataSource,
                                    public platform::UICollectionViewDelegateFlowLayout {
public:
    LiveEventHomeViewController();

    std::shared_ptr<LiveEventHomePresenter> presenter;

    platform::WeakRef<platform::UIStackView> stackViewError;
    platform::WeakRef<platform::UIActivityIndicatorView> indicatorEventView;
    platform::WeakRef<platform::UICollectionView> collectionEventView;

    std::optional<std::vector<DataEventHome>> liveEventArray, upcomingEventArray, missedEventArray;
    std::optional<MetaEventHome> metaModel;
    std::optional<std::int64_t> codeLiveEvent, codeUpcomingEvent, codeMissedEvent;
    std::optional<std::string> nameLiveEvent, nameUpcomingEvent, nameMissedEvent;
    std::int64_t currentPage = 1;
    std::shared_ptr<platform::UIRefreshControl> pullDownRefresh;
    int isRequesting = 0;
    std::optional<DataEventHome> selectedLiveEvent;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void configureEventList();
    void loadAllEventLists();
    void refreshRequest();

    void showLiveEvent(const LiveEventHomeEntity& entity) override;
    void showUpcomingEvent(const LiveEventHomeEntity& entity) override;
    void showMissedEvent(const LiveEventHomeEntity& entity) override;
    void failedLiveEvent(std::int64_t code) override;
    void failedUpcomingEvent(std::int64_t code) override;
    void failedMissedEvent(std::int64_t code) override;

    int numberOfSections(platform::UICollectionView& collectionView) override;
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& collectionView, const std::string& kind,
                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& cv,
                                                           int section) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

    // The list, code and name of a section.
    std::optional<std::vector<DataEventHome>>& listOf(LiveEventType type);
    std::optional<std::int64_t>& codeOf(LiveEventType type);
    std::optional<std::string>& nameOf(LiveEventType type);

    // The length of each list request.
    static constexpr std::int64_t kPageLength = 20;

private:
    void applyList(LiveEventType type, const LiveEventHomeEntity& entity);
    void failList(LiveEventType type, std::int64_t code);
    void requestFinished();
    void showGrid(bool shown);
    bool allListsEmptyCoded() const;
};

} // namespace orvo
