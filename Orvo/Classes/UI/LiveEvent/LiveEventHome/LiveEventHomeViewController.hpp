/*
 * Declares the page that is at once the presenter's view and the grid's data source and delegate.
 * It owns its presenter, which refers back to it weakly, so the two do not keep each other alive.
 * Loading the view starts the requests, draw receives the results, and the grid's questions are
 * answered from the presenter's state.
 */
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

// Declared only, since a shared pointer to it needs no definition here; code that calls the
// presenter includes its header.
class LiveEventHomePresenter;

// The live-event home: events playing now, upcoming events with a countdown and past events, two
// tiles a row; a tap opens the event's screen.
class LiveEventHomeViewController : public platform::UIViewController,
                                    public LiveEventHomeViewProtocol,
                                    public platform::UICollectionViewDataSource,
                                    public platform::UICollectionViewDelegateFlowLayout {
public:
    LiveEventHomeViewController();

    // May be null; the page then shows an empty state and sends no requests.
    std::shared_ptr<LiveEventHomePresenter> presenter;

    // The three outlets are filled when the view is built and do not own their views. They are
    // empty before that, so each use checks first.
    platform::WeakRef<platform::UIStackView> stackViewError;
    platform::WeakRef<platform::UIActivityIndicatorView> indicatorEventView;
    platform::WeakRef<platform::UICollectionView> collectionEventView;

    std::shared_ptr<platform::UIRefreshControl> pullDownRefresh;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void configureEventList();
    void loadAllEventLists();
    void refreshRequest();

    // Comes once for each list's answer, so it must cope with a state in which other lists are
    // still loading.
    void draw(const LiveEventHomeState& state) override;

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

private:
    // The presenter's state: the lists the grid shows.
    const LiveEventHomeState& shown() const;
    // False shows the error message and true hides it; the grid's own visibility is left alone.
    void showGrid(bool shown);
};

} // namespace orvo
