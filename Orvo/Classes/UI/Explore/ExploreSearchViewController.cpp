/*
 * Turns typed text into a search on the result page being shown. Loading the view creates the
 * field and the pager area, then the five pages and the tab strip over them. A change of the field
 * restarts one timer; when it fires, or when the strip moves to another tab, the field is read and
 * its keyword goes to the page at currentPageIndex. genreId and searchKeyword are read while the
 * pages are made, so they must be set before the view loads. Tapped cards come back through the
 * delegate and are opened from here.
 */
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"

#include "Core/Storage/BookmarkManager.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/UI/Explore/ExploreColors.hpp"
#include "Classes/UI/Explore/ExploreTabStrip.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Enums/ContentKind.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <cctype>
#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

const std::string kScreenClass = "exploresearchviewcontroller";

// Builds the view tree in code and fills the owner's outlets. The outlets are weak references, so
// the views live by being in the tree under root. With an owner of another class the views are
// still made, but no outlet or action is connected.
std::vector<std::shared_ptr<platform::UIView>> makeSearchViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(exploreScreenGrey());
    auto back = nibparts::add(*root, nibparts::button("‹", UIColor::white(), std::nullopt),
                              CGRect{8, 48, 36, 36}, "search.back");
    // The field starts at 52 and is width - 68 wide, so it ends 16 points before the right edge:
    // on a width of 375 it runs from 52 to 359.
    auto field = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                               CGRect{52, 48, width - 68, 36}, "search.field");
    field->setPlaceholder("Search programmes, episodes, photos");
    field->setTextColor(UIColor::white());
    field->setBackgroundColor(explorePageGrey());
    auto pager = nibparts::add(*root, std::make_shared<platform::UIView>(),
                               CGRect{0, 92, width, bounds.size.height - 92}, "search.pager");
    pager->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    if (auto* search = dynamic_cast<ExploreSearchViewController*>(owner)) {
        search->searchTextField = field.get();
        search->viewPager = pager.get();
        back->addTarget(search, &ExploreSearchViewController::onTappedBack, platform::touchUpInside);
        field->addTarget(search, &ExploreSearchViewController::searchFieldDidChanged,
                         platform::editingChanged);
    }
    return {root};
}

std::string lowered(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative for bytes above 127, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The number of characters (not bytes) of UTF-8 text.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts one byte per
        // character. "café" has five bytes, the last of which is a continuation byte, so the
        // result is 4.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

ExploreSearchViewController::ExploreSearchViewController()
    : platform::UIViewController("ExploreSearchViewController"),
      screenSize(platform::UIScreen::main().bounds()) {
    // The builder is registered under the nib name once; later search screens find it there and
    // reuse it.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeSearchViews);
    }
}

ExploreSearchViewController::~ExploreSearchViewController() {
    // A search still waiting for its delay is cancelled along with the screen.
    if (pendingSearch_) {
        pendingSearch_->invalidate();
    }
}

// The pages are pushed in the order of `tabs`, since the strip pairs titles and pages by position
// and currentPageIndex indexes both. Later calls return the same pages, so a change of genreId or
// searchKeyword after the first call does not reach them.
const std::vector<std::shared_ptr<platform::UIViewController>>&
ExploreSearchViewController::viewControllers() {
    if (!viewControllers_.empty()) {
        return viewControllers_;
    }
    const double width = screenSize.size.width;
    const auto search = TypeAnalytic::search;
    // Settings common to the two item grids. Each grid takes its own copy below, so what is set
    // for programmes does not leak into photos.
    ItemsOpening results;
    results.input.genreId = genreId.value_or(0);
    results.typeAnalytic = search;
    results.backgroundColor = explorePageGrey();
    results.navBarIsHidden = true;
    results.sortByIsHidden = true;
    results.delegate = this;
    ItemsOpening programs = results;
    programs.input.mode = ItemViewMoreType::EXPLORE_SEARCH_PROGRAM;
    // Three columns with pictures half as high again as wide: a screen width of 375 gives 375 / 3
    // - 12 = 113 by 169.5.
    programs.itemSize = {width / 3 - 12, (width / 3 - 12) * 1.5};
    viewControllers_.push_back(ItemsViewController::create(std::move(programs), ""));
    using Kind = RectangleMediumViewController::TypeCell;
    // This order has to match the titles "Episode", "Extras" and "Clips" in the middle of `tabs`.
    for (Kind kind : {Kind::episode, Kind::extras, Kind::clip}) {
        CardListOpening cards;
        cards.isScrollEnabled = true;
        cards.typeCell = kind;
        cards.typeAnalytic = search;
        cards.typePage = RectangleMediumViewController::TypePage::search;
        cards.delegate = this;
        viewControllers_.push_back(std::make_shared<RectangleMediumViewController>(std::move(cards)));
    }
    ItemsOpening photos = results;
    photos.input.mode = ItemViewMoreType::EXPLORE_SEARCH_PHOTO;
    // Two square columns: a width of 375 gives 187.5 - 14 = 173.5 on each side.
    photos.itemSize = {width * 0.5 - 14, width * 0.5 - 14};
    photos.itemLineSpacing = 8;
    photos.input.typeCell = TypeCell::photo;
    viewControllers_.push_back(ItemsViewController::create(std::move(photos), searchKeyword));
    return viewControllers_;
}

void ExploreSearchViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("search/program", kScreenClass);
    // Every bookmarked id, for the card pages' bookmark icons.
    BookmarkManager::shared().requestAllBookmark();
    setupPageView();
    if (auto* field = searchTextField.get()) {
        field->setDelegate(this);
        field->becomeFirstResponder();
        field->setClearButtonMode(platform::UITextFieldViewMode::whileEditing);
    }
}

// Makes the pages through viewControllers() and hands them to the strip. Without a pager area it
// stops after colouring the view, and viewPageController_ stays null.
void ExploreSearchViewController::setupPageView() {
    view()->setBackgroundColor(exploreScreenGrey());
    auto* container = viewPager.get();
    if (!container) {
        return;
    }
    viewPageController_ = buildExploreTabStrip(*this, *container, {tabs.begin(), tabs.end()},
                                               viewControllers(), currentPageIndex);
    viewPageController_->setAccessibilityIdentifier("search.tabs");
    // The callback is set after the strip is built, so it hears only of later moves. It holds the
    // screen weakly because the screen owns the strip: a strong reference would make a cycle and
    // neither would be freed.
    viewPageController_->didMoveToPage =
        [self = platform::WeakRef<ExploreSearchViewController>(this)](std::size_t index) {
            if (auto* search = self.get()) {
                search->didMoveToPage(index);
            }
        };
}

void ExploreSearchViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

void ExploreSearchViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    // The keyboard opens at once: the field could not take it before it was on screen.
    if (auto* field = searchTextField.get(); field && !field->isEditing()) {
        field->becomeFirstResponder();
    }
}

// Each call also logs a scroll event, so it is not a plain lookup. An index beyond the pages gives
// null, which callers must expect.
std::shared_ptr<platform::UIViewController> ExploreSearchViewController::pageAt(std::size_t index) {
    AnalyticManager::shared().logSearchScrollVertical();
    const auto& pages = viewControllers();
    return index < pages.size() ? pages[index] : nullptr;
}

// Restarts the wait on every change: with edits at 0 and 1.5 seconds the first timer is cancelled
// and the search runs at 3.5.
void ExploreSearchViewController::searchFieldDidChanged() {
    if (pendingSearch_) {
        pendingSearch_->invalidate();
    }
    pendingSearch_ = platform::RunLoop::main().scheduleTimer(
        searchDelay, false, [self = platform::WeakRef<ExploreSearchViewController>(this)](platform::Timer&) {
            if (auto* search = self.get()) {
                // Field and page are read when the timer fires, so the search uses the text and
                // the tab of that moment.
                search->performSearchWithKeyword(search->searchTextField.get());
            }
        });
}

// Shared by the timer and by a tab change. A null field counts as empty text and ends at the
// length check, before the search and its keyword logging.
void ExploreSearchViewController::performSearchWithKeyword(platform::UITextField* field) {
    const std::string keyword = field != nullptr ? field->text() : std::string();
    // Characters are counted rather than bytes, so accented or non-Latin text meets the same
    // limit: three characters of three bytes each are nine bytes but still too short.
    if (characterCount(keyword) < 4) {
        std::printf("nothing to search\n");
        return;
    }
    auto page = pageAt(currentPageIndex);
    // The first and last tabs are item grids and the three between are card lists, each with its
    // own search call. A null page fails both casts, so no search is sent.
    if (auto* grid = dynamic_cast<ItemsViewController*>(page.get())) {
        grid->searchWithKeyword(keyword);
    } else {
        AnalyticManager::shared().logSearchScrollVertical();
        if (auto* cards = dynamic_cast<RectangleMediumViewController*>(page.get())) {
            cards->search(keyword);
        }
    }
    AnalyticManager::shared().logExploreContentByKeyword(keyword);
    AnalyticManager::shared().logSearchKeyword(keyword);
}

void ExploreSearchViewController::didMoveToPage(std::size_t index) {
    // The index must be stored first, because the search on the next line picks its page by it.
    // That search runs at once, without searchDelay, so the new tab shows results for the text
    // already typed.
    currentPageIndex = index;
    performSearchWithKeyword(searchTextField.get());
    const std::string tab = index < tabs.size() ? tabs[index] : "";
    AnalyticManager::shared().logSearchTabClicked("N/A", "N/A", "N/A", tab);
    // The title is lowered to form the screen name: "Extras" is reported as "search/extras".
    platform::AnalyticsService::shared().setScreenName("search/" + lowered(tab), kScreenClass);
}

// Returning true lets the field empty itself; this method only adds the log entry.
bool ExploreSearchViewController::textFieldShouldClear(platform::UITextField&) {
    AnalyticManager::shared().logSearchClearKeywordClicked();
    return true;
}

void ExploreSearchViewController::onTappedBack() {
    const auto* field = searchTextField.get();
    AnalyticManager::shared().logSearchBackClicked(field != nullptr ? field->text() : "");
    if (auto* navigation = navigationController()) {
        addViewTransition(*navigation, "fade", 0.3);
        // The pop is not animated itself, so that the fade added just before is the only movement.
        navigation->popViewController(false);
    }
}

// Copies the card into the form the shared navigation takes. A kind that contentKind does not know
// is passed on as "default", and a missing title becomes an empty contentName while displayTitle
// still fills the title.
void ExploreSearchViewController::openContent(const RectangleMediumContent& content) {
    ContentTapItem item;
    const auto known = contentKind(content.kind);
    item.type = known ? std::string(contentTypeString(*known)) : "default";
    item.id = content.id;
    item.title = content.displayTitle;
    item.contentName = content.title.value_or("");
    item.potraitImageUrl = content.imageUrl;
    item.contentPageUrl = content.spare;
    item.programName = content.programTitle;
    item.programId = content.programId;
    item.typeAnalytic = content.typeAnalytic;
    pushNavigationWithType(*this, item);
}

void ExploreSearchViewController::showLoginRequired() {
    showCustomDialog(*this, "\nto access this feature.");
}

} // namespace orvo
