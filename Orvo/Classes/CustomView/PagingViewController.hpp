#pragma once

#include "Classes/CustomView/PagingCollectionViewLayout.hpp"
#include "Classes/CustomView/PagingOptions.hpp"
#include "Classes/CustomView/PagingPageView.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

template <class Item> class PagingViewController;

// A cell of the paging menu, set up for its item.
template <class Item> class PagingCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    virtual void setPagingItem(const Item& item, bool selected, const PagingOptions& options) = 0;
};

// Where a paging view controller's pages and menu items come from.
template <class Item> class PagingViewControllerDataSource : public virtual platform::Object {
public:
    virtual std::size_t numberOfViewControllers(PagingViewController<Item>& pager) = 0;
    virtual std::shared_ptr<platform::UIViewController> viewControllerAt(PagingViewController<Item>& pager,
                                                                         std::size_t index) = 0;
    virtual Item pagingItemAt(PagingViewController<Item>& pager, std::size_t index) = 0;
};

// What a paging view controller tells; every operation does nothing unless overridden.
template <class Item> class PagingViewControllerDelegate : public virtual platform::Object {
public:
    // A move to `item` ended: a tap on its menu cell, or a swipe of the pages (`completed` false
    // when the swipe sprang back to the page it started on).
    virtual void didScrollToItem(PagingViewController<Item>& pager, const Item& item, bool completed) {
        (void)pager, (void)item, (void)completed;
    }
};

// A menu of items over their pages: the menu is a row of cells (a collection view), the pages a
// sideways paging view below it. A tap on a menu cell shows its page; a swipe of the pages moves
// the menu's selection. Pages are made when first shown (or dragged into view) and live as
// children of the page view's controller. A subclass gives the view that holds the menu and the
// page view (loadView).
template <class Item>
class PagingViewController : public platform::UIViewController,
                             public platform::UICollectionViewDataSource,
                             public platform::UICollectionViewDelegateFlowLayout {
public:
    explicit PagingViewController(PagingOptions options = {})
        : options_(std::move(options)), layout_(std::make_shared<PagingCollectionViewLayout>()),
          pageView_(std::make_shared<PagingPageView>()),
          pageViewController_(std::make_shared<platform::UIViewController>()) {
        collectionView_ = std::make_shared<platform::UICollectionView>(platform::CGRect{}, layout_);
        collectionView_->setShowsHorizontalScrollIndicator(false);
        collectionView_->setDataSource(this);
        collectionView_->setDelegate(this);
        pageView_->setDelegate(this);
        pageViewController_->setView(pageView_);
        indicator_ = std::make_shared<platform::UIView>();
        border_ = std::make_shared<platform::UIView>();
        applyOptions();
    }

    const PagingOptions& options() const { return options_; }
    // Takes new settings; the menu draws with them at once.
    void setOptions(PagingOptions options) {
        options_ = std::move(options);
        applyOptions();
        didChangeOptions();
    }
    const std::shared_ptr<platform::UICollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<platform::UIViewController>& pageViewController() const {
        return pageViewController_;
    }
    PagingPageView& pageView() const { return *pageView_; }

    platform::WeakRef<PagingViewControllerDataSource<Item>> dataSource;
    platform::WeakRef<PagingViewControllerDelegate<Item>> delegate;

    const std::vector<Item>& items() const { return items_; }
    std::size_t selectedIndex() const { return selected_; }
    std::optional<Item> selectedItem() const {
        return selected_ < items_.size() ? std::optional<Item>(items_[selected_]) : std::nullopt;
    }
    // The page made for `index`, if it was made.
    platform::UIViewController* page(std::size_t index) const {
        return index < pages_.size() ? pages_[index].get() : nullptr;
    }

    // Asks the data source again for the items and forgets the pages made; nothing is shown until
    // an item is selected.
    void reloadMenu() {
        for (auto& made : pages_) {
            if (made) {
                made->willMove(nullptr);
                made->removeFromParent();
            }
        }
        items_.clear();
        auto* source = dataSource.get();
        const std::size_t count = source ? source->numberOfViewControllers(*this) : 0;
        for (std::size_t i = 0; i < count; ++i) {
            items_.push_back(source->pagingItemAt(*this, i));
        }
        pages_.assign(count, nullptr);
        pageView_->reset(count);
        selected_ = 0;
        collectionView_->reloadData();
    }
    // The same, then shows the first item's page.
    void reloadData() {
        reloadMenu();
        select(0, false);
    }

    // Shows the page at `index` and selects its menu cell, centred in the menu (out of range:
    // nothing changes). Selecting from code tells the delegate nothing.
    void select(std::size_t index, bool animated) {
        if (index >= items_.size()) {
            return;
        }
        selected_ = index;
        pageView_->layoutIfNeeded();
        makePage(index);
        pageView_->showPage(index);
        layout_->setPagePosition(static_cast<platform::CGFloat>(index));
        redrawMenu(animated);
    }

    void viewDidLoad() override {
        platform::UIViewController::viewDidLoad();
        addChild(pageViewController_);
        pageViewController_->didMove(this);
    }

    // The menu.
    int numberOfItems(platform::UICollectionView&, int) override { return static_cast<int>(items_.size()); }
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& menu,
                                                                platform::IndexPath indexPath) override {
        auto cell = menu.dequeueReusableCell(options_.menuItemNib, indexPath);
        const auto index = static_cast<std::size_t>(indexPath.item);
        if (auto* paging = dynamic_cast<PagingCell<Item>*>(cell.get()); paging && index < items_.size()) {
            paging->setPagingItem(items_[index], index == selected_, options_);
            paging->setAccessibilityIdentifier("paging.item." + std::to_string(index));
        }
        return cell;
    }
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView&, platform::IndexPath) override {
        return options_.menuItemSize;
    }
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView&, int) override {
        return options_.menuInsets;
    }
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView&, int) override {
        return options_.menuItemSpacing;
    }
    void didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) override {
        const auto index = static_cast<std::size_t>(indexPath.item);
        if (index == selected_ || index >= items_.size()) {
            return;
        }
        select(index, true);
        tellScrolled(true);
    }

    // The pages.
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override {
        if (&scrollView != pageView_.get()) {
            return;
        }
        if (items_.empty()) {
            return;
        }
        const std::size_t first = selected_ > 0 ? selected_ - 1 : 0;
        const std::size_t last = std::min(selected_ + 1, items_.size() - 1);
        for (std::size_t i = first; i <= last; ++i) {
            makePage(i);
        }
        pageView_->revealPages(first, last);
    }
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override {
        if (&scrollView == pageView_.get()) {
            layout_->setPagePosition(pageView_->position());
        }
    }
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override {
        if (&scrollView == pageView_.get() && !willDecelerate) {
            settle();
        }
    }
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override {
        if (&scrollView == pageView_.get()) {
            settle();
        }
    }

protected:
    // Called after new settings were taken, for a view that lays out by them.
    virtual void didChangeOptions() {}

private:
    void applyOptions() {
        collectionView_->setBackgroundColor(options_.menuBackgroundColor);
        if (!options_.menuItemNib.empty()) {
            collectionView_->registerNib(platform::UINib(options_.menuItemNib), options_.menuItemNib);
        }
        indicator_->setBackgroundColor(options_.indicatorColor);
        border_->setBackgroundColor(options_.borderColor);
        collectionView_->reloadData();
    }

    void makePage(std::size_t index) {
        auto* source = dataSource.get();
        if (index >= pages_.size() || pages_[index] || !source) {
            return;
        }
        pages_[index] = source->viewControllerAt(*this, index);
        if (!pages_[index]) {
            return;
        }
        pageViewController_->addChild(pages_[index]);
        pageView_->place(index, pages_[index]->view());
        pages_[index]->didMove(pageViewController_.get());
    }

    // The pages came to rest after a drag: the page they rest on becomes the selected one.
    void settle() {
        const std::size_t resting = pageView_->restingPage();
        const bool moved = resting != selected_;
        select(resting, true);
        tellScrolled(moved);
    }

    void tellScrolled(bool completed) {
        if (auto* told = delegate.get(); told && selected_ < items_.size()) {
            told->didScrollToItem(*this, items_[selected_], completed);
        }
    }

    // Draws the menu cells for the selection and brings the selected one to the menu's centre.
    void redrawMenu(bool animated) {
        collectionView_->reloadData();
        collectionView_->layoutIfNeeded();
        const platform::IndexPath path{0, static_cast<int>(selected_)};
        collectionView_->scrollToItem(path, platform::scrollPositionCenteredHorizontally, animated);
        collectionView_->layoutIfNeeded();
        placeLines();
    }

    // The indicator under the selected cell and the border along the menu's bottom, when shown.
    void placeLines() {
        const platform::CGRect menu = collectionView_->bounds();
        const platform::CGFloat bottom = menu.size.height;
        border_->setHidden(!options_.borderOptions.visible);
        border_->setFrame({0, bottom - options_.borderOptions.height,
                           std::max(menu.size.width, collectionView_->contentSize().width),
                           options_.borderOptions.height});
        auto attributes = collectionView_->layoutAttributesForItem({0, static_cast<int>(selected_)});
        indicator_->setHidden(!options_.indicatorOptions.visible || !attributes);
        if (attributes) {
            const platform::CGRect cell = attributes->frame();
            indicator_->setFrame({cell.origin.x, bottom - options_.indicatorOptions.height, cell.size.width,
                                  options_.indicatorOptions.height});
        }
        for (const auto& line : {border_, indicator_}) {
            if (!line->isHidden() && line->superview() != collectionView_.get()) {
                collectionView_->addSubview(line);
            } else if (line->isHidden() && line->superview() != nullptr) {
                line->removeFromSuperview();
            }
        }
    }

    PagingOptions options_;
    std::shared_ptr<PagingCollectionViewLayout> layout_;
    std::shared_ptr<platform::UICollectionView> collectionView_;
    std::shared_ptr<PagingPageView> pageView_;
    std::shared_ptr<platform::UIViewController> pageViewController_;
    std::shared_ptr<platform::UIView> indicator_;
    std::shared_ptr<platform::UIView> border_;
    std::vector<Item> items_;
    std::vector<std::shared_ptr<platform::UIViewController>> pages_;
    std::size_t selected_ = 0;
};

} // namespace orvo
