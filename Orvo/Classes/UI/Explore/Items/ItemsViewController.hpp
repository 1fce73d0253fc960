#pragma once

#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "Classes/UI/Explore/Items/ItemsOpening.hpp"
#include "Classes/UI/Explore/Items/ItemsOutlets.hpp"
#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"
#include "Classes/UI/Explore/Items/ItemsView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ItemTitleHeader;
class ItemsGridCells;
class ItemsGridLayout;
class ItemsSortMenu;

// A grid of items in one of nine modes (itemViewMoreType): the explore tab's recommendations and
// genre lists, the explore detail pager's kinds, the search pager's programme and photo results,
// a programme's photo cards and a home lineup's show-more page. Its presenter asks for its items
// when its view loads, pages where its mode pages and searches when the grid is handed a keyword.
// The screen composes five parts, each talking to it through ItemsGridHost: ItemsGridCells (the
// data source), ItemsGridLayout (sizes, taps and scrolls), ItemsPaging (the next page and the
// content height told to the host), ItemsSortMenu (the sort field) and ItemsTaps (what a tap opens).
class ItemsViewController : public platform::UIViewController, public ItemsView, public ItemsGridHost {
public:
    // A grid opened on `opening`, which its opener decides once.
    explicit ItemsViewController(ItemsOpening opening = {});
    ~ItemsViewController() override;

    // A grid opened on `opening` with the search modes' first keyword, searched already when it is
    // handed over before the view loads.
    static std::shared_ptr<ItemsViewController> create(ItemsOpening opening,
                                                       std::optional<std::string> keyword = std::nullopt);

    // The interface file hands the grid its views.
    void connect(ItemsOutlets outlets) { outlets_ = std::move(outlets); }
    const ItemsPresenter& presenter() const { return *presenter_; }
    ItemsGridCells& cells() { return *cells_; }
    ItemsGridLayout& layout() { return *layout_; }
    ItemsSortMenu& sortMenu() { return *sortMenu_; }
    // The height last reported to the opening's delegateItems (0 before the first report).
    double contentHeight() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // A keyword from the search pager (see ItemsPresenter::searchWithKeyword).
    void searchWithKeyword(const std::string& keyword);
    // The header's title as it stands.
    std::string headerTitle() const { return presenter_->state().headerTitle(); }
    void backButtonAction();

    // ItemsView
    void drawItems() override;
    void drawHeader() override;
    void drawSearching() override;
    void drawLoading(bool loading) override;
    void drawGalleryHeights() override;

    // ItemsGridHost
    const ItemsOpening& opening() const override { return opening_; }
    const ItemsOutlets& outlets() const override { return outlets_; }
    const ItemsState& state() const override { return presenter_->state(); }
    platform::UIViewController& screen() override { return *this; }
    ItemsPaging& paging() override { return *paging_; }
    ItemsTaps& taps() override { return *taps_; }
    void askNextPage() override;
    void askSorted(const std::string& order) override;

private:
    // What the presenter is opened on: the opening and `keyword`.
    ItemsInput input(std::optional<std::string> keyword) const;
    // The header of the grid's section while it is on screen.
    ItemTitleHeader* shownHeader() const;

    const ItemsOpening opening_;
    ItemsOutlets outlets_;
    std::unique_ptr<ItemsPresenter> presenter_;
    std::shared_ptr<ItemsGridCells> cells_;
    std::shared_ptr<ItemsGridLayout> layout_;
    std::shared_ptr<ItemsPaging> paging_;
    std::shared_ptr<ItemsSortMenu> sortMenu_;
    std::shared_ptr<ItemsTaps> taps_;
};

} // namespace orvo
