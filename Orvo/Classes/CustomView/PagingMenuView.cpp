/*
 * Stacks a row of equal tabs above a page area and shows one child controller's view at a time.
 * The constructor fixes the frame with constraints, and build then fills it with tabs and pages.
 * Page changes run through moveToPage, which records the current index, attaches the page's view
 * if needed, hides the others and restyles the tabs. The selection line has no constraints:
 * layoutSubviews sets its frame from the current tab, so a change of page needs a layout pass to
 * move it.
 */
#include "Classes/CustomView/PagingMenuView.hpp"

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/SelectionIndicator.hpp"

#include <initializer_list>
#include <utility>

namespace orvo {

namespace {

constexpr double kIndicatorHeight = 2;

} // namespace

PagingMenuView::PagingMenuView(PagingMenuOptions options) : options_(std::move(options)) {
    setBackgroundColor(options_.backgroundColor);
    tabRow_ = std::make_shared<platform::UIStackView>();
    tabRow_->setAxis(platform::UILayoutConstraintAxis::horizontal);
    tabRow_->setDistribution(platform::UIStackViewDistribution::fillEqually);
    pageArea_ = std::make_shared<platform::UIView>();
    pageArea_->setClipsToBounds(true);
    indicator_ = std::make_shared<platform::UIView>();
    indicator_->setBackgroundColor(options_.indicatorColor);
    indicator_->setAccessibilityIdentifier(platform::kSelectionIndicatorIdentifier);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{tabRow_, pageArea_}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(part);
        part->leadingAnchor().constraint(leadingAnchor())->setActive(true);
        part->trailingAnchor().constraint(trailingAnchor())->setActive(true);
    }
    tabRow_->topAnchor().constraint(topAnchor())->setActive(true);
    tabRow_->heightAnchor().constraint(options_.menuHeight)->setActive(true);
    pageArea_->topAnchor().constraint(tabRow_->bottomAnchor())->setActive(true);
    pageArea_->bottomAnchor().constraint(bottomAnchor())->setActive(true);
    // Added last so that it draws over the tab row, whose bottom edge it overlaps.
    addSubview(indicator_);
}

void PagingMenuView::build(platform::UIViewController& host, std::vector<std::string> titles,
                           std::vector<std::shared_ptr<platform::UIViewController>> pages,
                           std::size_t startIndex) {
    pages_ = std::move(pages);
    // The shorter list sets the number of tabs; i matches the tab, its page and the index
    // reported.
    for (std::size_t i = 0; i < titles.size() && i < pages_.size(); ++i) {
        auto tab = std::make_shared<platform::UIButton>();
        tab->setTitle(titles[i]);
        tab->titleLabel()->setFont(options_.font);
        tab->setAccessibilityIdentifier("pagingMenu.tab." + std::to_string(i));
        // The menu owns the tab and the tab owns this action, so a strong capture of the menu
        // would be a cycle that keeps both alive.
        tab->addAction(platform::touchUpInside,
                       [self = platform::WeakRef<PagingMenuView>(this), i](platform::UIControl&) {
                           if (auto* menu = self.get()) {
                               menu->moveToPage(i);
                               if (menu->didMoveToPage) {
                                   menu->didMoveToPage(i);
                               }
                           }
                       });
        tabRow_->addArrangedSubview(tab);
        tabs_.push_back(tab);
        host.addChild(pages_[i]);
        pages_[i]->didMove(&host);
    }
    moveToPage(startIndex);
}

void PagingMenuView::moveToPage(std::size_t index) {
    if (index >= pages_.size()) {
        return;
    }
    current_ = index;
    // A page's view is made when the page is first shown.
    auto& shown = *pages_[current_];
    // Constraints are added only when the view is not yet in the page area; returning to a page
    // just unhides it, so they don't pile up.
    if (!shown.isViewLoaded() || shown.view()->superview() != pageArea_.get()) {
        auto& page = *shown.view();
        page.setTranslatesAutoresizingMaskIntoConstraints(false);
        pageArea_->addSubview(shown.view());
        page.topAnchor().constraint(pageArea_->topAnchor())->setActive(true);
        page.leadingAnchor().constraint(pageArea_->leadingAnchor())->setActive(true);
        page.trailingAnchor().constraint(pageArea_->trailingAnchor())->setActive(true);
        page.bottomAnchor().constraint(pageArea_->bottomAnchor())->setActive(true);
    }
    for (const auto& page : pages_) {
        // Asking an unopened page for its view would load it, so pages not loaded yet are passed
        // over.
        if (page->isViewLoaded()) {
            page->view()->setHidden(page.get() != &shown);
        }
    }
    reloadMenu();
}

void PagingMenuView::reloadMenu() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool selected = i == current_;
        tabs_[i]->setSelected(selected);
        tabs_[i]->setTitleColor(selected ? options_.selectedTextColor : options_.textColor);
        tabs_[i]->setBackgroundColor(selected ? options_.selectedBackgroundColor : options_.backgroundColor);
    }
    setNeedsLayout();
}

void PagingMenuView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The indicator lies under the tab of the page shown: the row places its tabs first (its own
    // layout would otherwise run after this one, and the first pass would find them unplaced).
    tabRow_->layoutIfNeeded();
    if (current_ < tabs_.size()) {
        // The tab's bounds are converted from its own coordinates to the menu's. With three tabs
        // over a width of 300 and menuHeight 45, tab 1 gives an indicator at x = 100, y = 43, 100
        // wide and 2 high.
        const auto tab = tabs_[current_]->convert(tabs_[current_]->bounds(), this);
        indicator_->setFrame(
            {tab.origin.x, options_.menuHeight - kIndicatorHeight, tab.size.width, kIndicatorHeight});
    }
}

} // namespace orvo
