/*
 * Shows the live-event home as a grid with one section per list, plus an error message and a
 * loading sign over it. Loading the view sets up the grid and starts a round of requests, and a
 * pull starts another. The presenter calls draw after each answer; once no list is loading, the
 * grid reloads and reads everything back from the presenter's state, so the page keeps no copy of
 * the events. A tap goes through the presenter's router to the event's screen.
 */
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeHeaderCollectionReusableView.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventHomeItemCollectionViewCell.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <array>
#include <string>

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::IndexPath;

namespace {

// The position here is the section number in the grid. The tile size code relies on missed events
// being section 2, so a change of order must be made there too.
constexpr std::array<LiveEventType, 3> kSections{LiveEventType::liveEvent, LiveEventType::upcomingEvent,
                                                 LiveEventType::missedEvent};

// Builds the page's views in code, registered under the page's nib name. The outlets are filled
// only when the owner is this page.
std::vector<std::shared_ptr<platform::UIView>> makeLiveEventHomeViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(platform::UIColor(40.0 / 255, 40.0 / 255, 40.0 / 255, 1));
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              bounds, "liveEventHome.grid");
    grid->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    grid->setBackgroundColor(platform::UIColor::clear());
    // Centred vertically with a margin of 24 on each side: on a 375 by 800 screen the frame is x
    // 24, y 360, width 327, height 80.
    auto error = nibparts::add(*root, std::make_shared<platform::UIStackView>(),
                               CGRect{24, bounds.size.height / 2 - 40, bounds.size.width - 48, 80},
                               "liveEventHome.error");
    error->setAxis(platform::UILayoutConstraintAxis::vertical);
    auto title = std::make_shared<platform::UILabel>();
    title->setText("No events right now");
    title->setFont(platform::UIFont::boldSystemFont(16));
    title->setTextColor(platform::UIColor::white());
    title->setTextAlignment(platform::NSTextAlignment::center);
    auto detail = std::make_shared<platform::UILabel>();
    detail->setText("Pull down to try again.");
    detail->setFont(platform::UIFont::systemFont(13));
    detail->setTextColor(platform::UIColor::lightGray());
    detail->setTextAlignment(platform::NSTextAlignment::center);
    error->addArrangedSubview(title);
    error->addArrangedSubview(detail);
    error->setHidden(true);
    // The 20 point sign sits in the middle of the screen; at width 375 its x is 187.5 - 10 =
    // 177.5.
    auto indicator = nibparts::add(
        *root,
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::white),
        CGRect{bounds.size.width / 2 - 10, bounds.size.height / 2 - 10, 20, 20}, "liveEventHome.loading");
    if (auto* page = dynamic_cast<LiveEventHomeViewController*>(owner)) {
        page->collectionEventView = grid.get();
        page->stackViewError = error.get();
        page->indicatorEventView = indicator.get();
    }
    return {root};
}

} // namespace

LiveEventHomeViewController::LiveEventHomeViewController()
    : platform::UIViewController("LiveEventHomeViewController") {
    // The nib registry outlives a single page, so a second page finds the name taken and skips
    // this. It happens in the constructor because the view is built from the nib later.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeLiveEventHomeViews);
    }
}

void LiveEventHomeViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The grid gets its cells, data source and delegate before the requests start, so an answer
    // can be drawn however soon it comes.
    configureEventList();
    // Only the first round shows this sign; a pull has the refresh control's own, and draw hides
    // this one when a round ends.
    if (auto* indicator = indicatorEventView.get()) {
        indicator->startAnimating();
    }
    loadAllEventLists();
}

// Runs on every return to the page as well, so bars and the pillar that another screen changed are
// put back.
void LiveEventHomeViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(false);
    }
}

void LiveEventHomeViewController::configureEventList() {
    auto* grid = collectionEventView.get();
    if (!grid) {
        return;
    }
    // The page keeps the control so that draw can end its spinning when the round is over.
    pullDownRefresh = std::make_shared<platform::UIRefreshControl>();
    pullDownRefresh->setTintColor(platform::UIColor::red());
    pullDownRefresh->addTarget(this, &LiveEventHomeViewController::refreshRequest, platform::valueChanged);
    grid->setRefreshControl(pullDownRefresh);
    // Header and cell classes must be registered under the identifiers used for dequeuing before
    // the grid first asks for either.
    grid->registerSupplementaryClass<LiveEventHomeHeaderCollectionReusableView>(
        platform::UICollectionViewFlowLayout::elementKindSectionHeader,
        LiveEventHomeHeaderCollectionReusableView::reuseIdentifier);
    grid->registerClass<LiveEventHomeItemCollectionViewCell>("liveEventHomeItemCollectionViewCell");
    // Lets a pull start even when the tiles do not fill the grid, or when there are none.
    grid->setAlwaysBounceVertical(true);
    grid->setDataSource(this);
    grid->setDelegate(this);
}

void LiveEventHomeViewController::loadAllEventLists() {
    if (presenter) {
        presenter->loadAllEventLists();
    }
}

void LiveEventHomeViewController::refreshRequest() {
    loadAllEventLists();
}

const LiveEventHomeState& LiveEventHomeViewController::shown() const {
    // Returned by reference, so the empty state must outlive the call; being static, it does.
    // Without a presenter each section then counts 0 items.
    static const LiveEventHomeState kNothing;
    return presenter ? presenter->state() : kNothing;
}

// The error state shows its message over the grid; the grid stays, empty, so that a pull can ask
// again.
void LiveEventHomeViewController::showGrid(bool shown) {
    if (auto* error = stackViewError.get()) {
        error->setHidden(shown);
    }
}

// Called once per answer. The error message follows the state at each call, while the signs and
// the grid wait for the end of the round: with three lists loading, the first two answers return
// early and the third stops the signs and reloads.
void LiveEventHomeViewController::draw(const LiveEventHomeState& state) {
    showGrid(!state.failed);
    if (state.isLoading()) {
        return;
    }
    if (auto* indicator = indicatorEventView.get()) {
        indicator->stopAnimating();
        indicator->setHidden(true);
    }
    if (pullDownRefresh) {
        pullDownRefresh->endRefreshing();
    }
    if (auto* grid = collectionEventView.get()) {
        grid->reloadData();
    }
}

int LiveEventHomeViewController::numberOfSections(platform::UICollectionView&) {
    return static_cast<int>(kSections.size());
}

int LiveEventHomeViewController::numberOfItems(platform::UICollectionView&, int section) {
    if (section < 0 || section >= static_cast<int>(kSections.size())) {
        return 0;
    }
    // Code 1 never sets the state's failed flag, so draw may have just hidden the message. When
    // all three lists answered code 1, the count asked for during the reload brings it back.
    if (shown().allListsEmpty()) {
        showGrid(false);
        return 0;
    }
    // The events are absent until the list has had an answer of code 0, which counts as 0 items.
    const auto& list = shown().list(kSections[static_cast<std::size_t>(section)]).events;
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell>
LiveEventHomeViewController::cellForItem(platform::UICollectionView& collectionView, IndexPath indexPath) {
    auto cell = collectionView.dequeueReusableCell("liveEventHomeItemCollectionViewCell", indexPath);
    auto* tile = dynamic_cast<LiveEventHomeItemCollectionViewCell*>(cell.get());
    if (!tile || indexPath.section < 0 || indexPath.section >= static_cast<int>(kSections.size())) {
        return cell;
    }
    // Tiles are reused, so the type, paging block and event are set afresh each time.
    const auto type = kSections[static_cast<std::size_t>(indexPath.section)];
    const auto& list = shown().list(type).events;
    // One paging block serves all sections: the one from whichever list last answered code 0.
    tile->meta = shown().meta;
    tile->type = type;
    if (list && indexPath.item >= 0 && indexPath.item < static_cast<int>(list->size())) {
        tile->setData((*list)[static_cast<std::size_t>(indexPath.item)]);
    } else {
        // An index beyond the list clears the tile, so a reused one does not go on showing its
        // former event.
        tile->setData(std::nullopt);
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
LiveEventHomeViewController::viewForSupplementaryElement(platform::UICollectionView& collectionView,
                                                         const std::string& kind, IndexPath indexPath) {
    auto view = collectionView.dequeueReusableSupplementaryView(
        kind, LiveEventHomeHeaderCollectionReusableView::reuseIdentifier, indexPath);
    if (auto* header = dynamic_cast<LiveEventHomeHeaderCollectionReusableView*>(view.get());
        header && indexPath.section >= 0 && indexPath.section < static_cast<int>(kSections.size())) {
        // A list without an accepted answer has no title; the empty text replaces what a reused
        // header showed before.
        header->lblTitle->setText(
            shown().list(kSections[static_cast<std::size_t>(indexPath.section)]).title.value_or(""));
    }
    return view;
}

std::optional<CGSize> LiveEventHomeViewController::sizeForItem(platform::UICollectionView& cv,
                                                               IndexPath indexPath) {
    // The 2 is the last index of the section table, the missed events, which the flag passed below
    // sets apart.
    if (indexPath.section < 0 || indexPath.section > 2) {
        return CGSize{0, 0};
    }
    // Past events have no badge row.
    return LiveEventHomeItemCollectionViewCell::itemSize(cv, indexPath.section != 2);
}

std::optional<CGSize> LiveEventHomeViewController::referenceSizeForHeader(platform::UICollectionView& cv,
                                                                          int section) {
    if (section < 0 || section >= static_cast<int>(kSections.size())) {
        return CGSize{0, 0};
    }
    // A section without events gets a header of no size, so its title takes up no room. With
    // events, a grid 375 wide gets a header of 375 by 50.
    return shown().list(kSections[static_cast<std::size_t>(section)]).hasEvents()
               ? CGSize{cv.frame().size.width, 50}
               : CGSize{0, 0};
}

void LiveEventHomeViewController::didSelectItem(platform::UICollectionView&, IndexPath indexPath) {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(kSections.size())) {
        return;
    }
    const auto section = kSections[static_cast<std::size_t>(indexPath.section)];
    // The code of the last accepted answer decides, not the latest request: a list that failed on
    // a pull keeps code 0 and its events, and its tiles still open.
    const bool accepted = shown().list(section).code == 0;
    std::optional<DataEventHome> event;
    const auto& list = shown().list(section).events;
    // The tile tapped, when its list answered.
    if (accepted && list && indexPath.item >= 0 && indexPath.item < static_cast<int>(list->size())) {
        event = (*list)[static_cast<std::size_t>(indexPath.item)];
    }
    // When the list's code is not 0, the tap opens the live list with id 0, whatever section was
    // tapped. With code 0 but an index out of range, the section is kept and only the id is 0.
    const auto type = accepted ? section : LiveEventType::liveEvent;
    if (presenter && presenter->router) {
        presenter->router->openLiveEvent(event ? event->contentID : 0, type);
    }
    // Logged even when there is no presenter or router to open the screen; without an event the
    // values are "0" and "N/A".
    AnalyticManager::shared().logHomepageLiveEventClickedInLiveEvents(
        event ? std::to_string(event->contentID) : "0", event ? event->contentTitle : "N/A");
}

} // namespace orvo
