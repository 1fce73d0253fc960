#pragma once

#include "kits/listdiff/IdentifierIndex.hpp"
#include "kits/listdiff/ListAdapterDataSource.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "kits/listdiff/ListCollectionContext.hpp"
#include "kits/listdiff/ListSectionController.hpp"

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kits::listdiff {

// Drives a collection view from a list of diffable objects: each object is one section, shown by
// the section controller the data source gives for it. performUpdates asks the data source for
// the objects again, diffs them against those shown and applies the difference as one batch
// update (through the updater); section controllers are kept for identifiers that stay.
//
// The adapter is the collection view's data source and delegate; scroll and display events are
// passed on to `scrollViewDelegate` and `collectionViewDelegate`.
class ListAdapter : public platform::UICollectionViewDataSource,
                    public platform::UICollectionViewDelegateFlowLayout,
                    public ListCollectionContext {
public:
    ListAdapter(std::shared_ptr<ListAdapterUpdater> updater, platform::UIViewController* viewController);
    ~ListAdapter() override;

    platform::UICollectionView* collectionView() const override { return collectionView_.get(); }
    // Takes over the collection view's data source and delegate and reloads it.
    void setCollectionView(platform::UICollectionView* collectionView);
    ListAdapterDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ListAdapterDataSource* dataSource);
    platform::UIViewController* viewController() const override { return viewController_.get(); }
    const std::shared_ptr<ListAdapterUpdater>& updater() const { return updater_; }

    platform::WeakRef<platform::UIScrollViewDelegate> scrollViewDelegate;
    platform::WeakRef<platform::UICollectionViewDelegate> collectionViewDelegate;

    // Diffs the data source's objects against those shown and applies the changes; the
    // completion runs afterwards with true when the collection view was updated.
    void performUpdates(bool animated, std::function<void(bool)> completion = {});
    // Forgets the shown objects and reloads everything.
    void reloadData(std::function<void(bool)> completion = {});

    const ListDiffableList& objects() const { return objects_; }
    ListSectionController* sectionControllerForSection(int section) const;

    // ListCollectionContext
    platform::CGSize containerSize() const override;
    std::shared_ptr<platform::UICollectionViewCell>
    dequeueReusableCellFromNib(const std::string& nibName, const ListSectionController& controller,
                               int index) override;
    std::shared_ptr<platform::UICollectionReusableView>
    dequeueReusableSupplementaryViewFromNib(const std::string& kind, const std::string& nibName,
                                            const ListSectionController& controller, int index) override;
    platform::UICollectionViewCell* cellForItem(int index,
                                                const ListSectionController& controller) const override;
    int sectionForSectionController(const ListSectionController& controller) const override;
    void scrollToSectionController(const ListSectionController& controller, int index,
                                   unsigned scrollPosition, bool animated) override;

    // UICollectionViewDataSource
    int numberOfSections(platform::UICollectionView& collectionView) override;
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& collectionView, const std::string& kind,
                                platform::IndexPath indexPath) override;

    // UICollectionViewDelegateFlowLayout
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    void didDeselectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didEndDisplayingCell(platform::UICollectionView& collectionView,
                              platform::UICollectionViewCell& cell, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& cv,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                  int section) override;
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView& cv,
                                                                       int section) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& cv,
                                                           int section) override;
    std::optional<platform::CGSize> referenceSizeForFooter(platform::UICollectionView& cv,
                                                           int section) override;

    // UIScrollViewDelegate, passed on to scrollViewDelegate.
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

private:
    struct Section {
        ListDiffablePtr object;
        ListSectionControllerPtr controller;
        int from = -1; // the section whose controller it keeps
    };

    ListDiffableList withoutDuplicateIdentifiers(ListDiffableList objects);
    std::vector<Section> sectionsFor(const ListDiffableList& objects);
    void apply(std::vector<Section> sections);
    std::optional<platform::CGSize> supplementarySize(const std::string& kind, int section);

    std::shared_ptr<ListAdapterUpdater> updater_;
    platform::WeakRef<platform::UIViewController> viewController_;
    platform::WeakRef<platform::UICollectionView> collectionView_;
    platform::WeakRef<ListAdapterDataSource> dataSource_;
    ListDiffableList objects_;
    std::vector<ListSectionControllerPtr> controllers_;
    std::unordered_map<const ListSectionController*, int> sectionOf_;
    IdentifierIndex identifiers_;                                  // kept from one update to the next
    std::set<std::pair<std::string, std::string>> registeredNibs_; // (kind, "" for cells; nib)
};

} // namespace kits::listdiff
