/*
 * Draws a page that joins an embedded player with the item's texts, a strip of list tabs and a row
 * of related programmes. List taps and the player's next and previous buttons meet in playContent,
 * which ends the current playback and asks the presenter for the item; the presenter answers
 * through the draw and play methods. The list pages also supply the neighbours for next and
 * previous. Heights reported by the lists size the tab area and then the scrolling area. The views
 * must be connected before the page loads.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <numbers>
#include <string>
#include <utility>

namespace orvo {

namespace {

// The player's height in portrait after a full-screen tap.
constexpr double kPortraitPlayerHeight = 260;
constexpr double kDescriptionAnimation = 0.5;
// The delay before the tab container follows its list's height.
constexpr double kPagerHeightDelay = 0.3;
constexpr double kMenuHeight = 45;
// More related programmes than this show the "more" button.
constexpr std::size_t kRelatedShownWithoutMore = 21;
constexpr const char* kSignInMessage = "\nto access this feature.";

const platform::UIColor kTabGrey = palette::darkGrey;
const platform::UIColor kInListBlue = platform::UIColor::rgb255(0, 121, 255);

// The kind code a list page's kind is picked with: 1 episode, 2 extras, 3 clip.
int kindCode(PlayerDetailViewController::TypeCell kind) {
    using TypeCell = PlayerDetailViewController::TypeCell;
    switch (kind) {
    case TypeCell::episode:
        return 1;
    case TypeCell::extras:
        return 2;
    case TypeCell::clip:
        return 3;
    // Photos have no tab on this page; they fall through to 0, a code for which playContent
    // requests nothing.
    case TypeCell::foto:
        break;
    }
    return 0;
}

PlayerDetailViewController::TypeCell typeCellOf(PlayerDetailKind kind) {
    using TypeCell = PlayerDetailViewController::TypeCell;
    switch (kind) {
    case PlayerDetailKind::episode:
        return TypeCell::episode;
    case PlayerDetailKind::extras:
        return TypeCell::extras;
    case PlayerDetailKind::clip:
        break;
    }
    return TypeCell::clip;
}

// An item without an id keeps its slot, so an index into the result is also the item's index in
// its list.
template <class Item> std::vector<std::optional<std::int64_t>> idsOf(const std::vector<Item>& items) {
    std::vector<std::optional<std::int64_t>> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

// A tab of the strip: its title and the kind of its list page.
struct TabKind {
    PlayerDetailViewController::TypeCell typeCell;
    const char* title;
};

TabKind tabKindOf(PlayerDetailKind kind) {
    using TypeCell = PlayerDetailViewController::TypeCell;
    switch (kind) {
    case PlayerDetailKind::episode:
        return {TypeCell::episode, "Episode"};
    case PlayerDetailKind::extras:
        return {TypeCell::extras, "Extras"};
    case PlayerDetailKind::clip:
        break;
    }
    return {TypeCell::clip, "Clips"};
}

} // namespace

PlayerDetailViewController::PlayerDetailViewController()
    : platform::UIViewController("PlayerDetailViewController"),
      FPlayerVC(ModuleBuilder::createNPlayerModule()) {
    registerPlayerDetailNib();
}

void PlayerDetailViewController::connect(PlayerDetailOutlets outlets) {
    outlets_ = std::move(outlets);
}

// The presenter comes last because its opening requests may draw at once, which needs the player
// embedded and the related row set up. The screen width is taken once, here, and later serves as
// the player's height in landscape.
void PlayerDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    screenWidth_ = platform::UIScreen::main().bounds().size.width;
    embedPlayer();
    outlets_.relatedProgramView->delegate = this;
    if (presenter) {
        outlets_.relatedProgramView->typeAnalytic = presenter->state().typeAnalytic;
        presenter->viewDidLoad();
    }
}

void PlayerDetailViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void PlayerDetailViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void PlayerDetailViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    fitScrollContent();
}

// The scrolling area reaches the bottom of the page column (and 16 points more).
void PlayerDetailViewController::fitScrollContent() {
    const auto& scrollView = outlets_.scrollView;
    if (scrollView && !scrollView->subviews().empty()) {
        // The first subview is taken as the page column: at y 0 and 1200 high it gives a content
        // height of 1216.
        const auto content = scrollView->subviews().front()->frame();
        scrollView->setContentSize({content.size.width, content.origin.y + content.size.height + 16});
    }
}

// Keeps UIKit's containment order: addChild, then the subview, then didMove. The flexible width
// and height let the player's view follow playerView whenever that is resized.
void PlayerDetailViewController::embedPlayer() {
    auto& playerView = *outlets_.playerView;
    addChild(FPlayerVC);
    FPlayerVC->embed(this, {});
    FPlayerVC->view()->setFrame(playerView.bounds());
    FPlayerVC->view()->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                                           platform::UIViewAutoresizing::flexibleHeight);
    playerView.addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
}

// Loading only starts the indicator, so the previous texts stay until a new detail arrives. A
// failure stops the indicator just as a loaded item does.
void PlayerDetailViewController::drawDetail(const LoadState<PlayerItemDetail>& detail) {
    if (detail.isLoading()) {
        outlets_.loadingIndicator->startAnimating();
        return;
    }
    outlets_.loadingIndicator->stopAnimating();
    // A failure shows nothing more: the page keeps what it showed.
    if (const auto* item = detail.value()) {
        outlets_.titlePlayer->setText(item->title);
        FPlayerVC->showTitle(item->title);
        outlets_.descriptionLabel->setText(item->summary);
    }
}

// Needs the presenter, whose state is read without a check. The buttons are worked out from
// state.itemId, so that must already name the item this link belongs to.
void PlayerDetailViewController::playLink(PlayerDetailKind kind, const GetLinkModel& link) {
    const auto& state = presenter->state();
    FPlayerVC->playLink(link, NPlayerType::vod, state.clusterName.value_or(""));
    updateNextPrevButtons(typeCellOf(kind), state.itemId);
}

void PlayerDetailViewController::playAddress(const std::string& address) {
    FPlayerVC->playUrl(address, std::string());
}

// Appends a title and a list page together for each kind, in the order given, so the two vectors
// stay parallel. They are not cleared first, so this is meant to run once for a page. With episode
// and clip as kinds, a selected index of 1 opens the clips.
void PlayerDetailViewController::drawTabs(const std::vector<PlayerDetailKind>& kinds, std::size_t selected) {
    const auto& state = presenter->state();
    for (const auto kind : kinds) {
        const TabKind tab = tabKindOf(kind);
        CardListOpening list;
        list.typeAnalytic = state.typeAnalytic;
        // The page scrolls in place of its lists, so the tab area has to be as tall as the list
        // shown; the lists report their heights through the delegate for that.
        list.isScrollEnabled = false;
        list.programId = state.programID.value_or(0);
        list.delegate = this;
        list.typeCell = tab.typeCell;
        list.sectionIsHidden = tab.typeCell != TypeCell::episode;
        pagerTabs_.emplace_back(tab.title);
        pagerPages_.push_back(ModuleBuilder::createRectangleMediumModule(std::move(list)));
    }
    // A lone list gets a blank companion: one clips tab becomes two titles and two pages. The
    // companion is a plain view controller, so the casts to RectangleMediumViewController
    // elsewhere pass over it.
    if (pagerPages_.size() == 1) {
        pagerTabs_.emplace_back();
        pagerPages_.push_back(std::make_shared<platform::UIViewController>());
    }
    if (pagerPages_.empty()) {
        outlets_.pagerTab->setHidden(true);
        outlets_.pagerTabHeight->setConstant(0);
        return;
    }
    buildPagingMenu(selected);
}

void PlayerDetailViewController::buildPagingMenu(std::size_t selected) {
    auto& pagerTab = *outlets_.pagerTab;
    pagerTab.setBackgroundColor(kTabGrey);
    PagingMenuOptions options;
    options.backgroundColor = kTabGrey;
    options.selectedBackgroundColor = platform::UIColor::clear();
    options.indicatorColor = platform::UIColor::red();
    options.textColor = platform::UIColor::gray();
    options.selectedTextColor = platform::UIColor::white();
    options.font =
        platform::UIFont::named("OpenSans-SemiBold", 11).value_or(platform::UIFont::systemFont(11));
    options.menuHeight = kMenuHeight;
    pager_ = std::make_shared<PagingMenuView>(options);
    // Autoresizing constraints would conflict with the four edge constraints below, which make the
    // menu resize with pagerTab.
    pager_->setTranslatesAutoresizingMaskIntoConstraints(false);
    pagerTab.addSubview(pager_);
    pager_->topAnchor().constraint(pagerTab.topAnchor())->setActive(true);
    pager_->leadingAnchor().constraint(pagerTab.leadingAnchor())->setActive(true);
    pager_->trailingAnchor().constraint(pagerTab.trailingAnchor())->setActive(true);
    pager_->bottomAnchor().constraint(pagerTab.bottomAnchor())->setActive(true);
    pager_->build(*this, pagerTabs_, pagerPages_, selected);
    // The page-change callback is set only after this opening move. It holds the screen weakly
    // because the screen owns the pager, and a strong reference would keep both alive.
    pager_->moveToPage(selected);
    pager_->reloadMenu();
    // A tab shown takes its own list's height.
    pager_->didMoveToPage = [self = platform::WeakRef<PlayerDetailViewController>(this)](std::size_t) {
        if (auto* screen = self.get()) {
            screen->updateContentHeight(screen->tabPagerContentHeight_);
        }
    };
    view()->setNeedsLayout();
}

// A report may come from a list in a hidden tab, so the shown list's own measurement wins when it
// is above 0: if a hidden list reports 900 while the shown one measures 480, the result is 480.
// The reported height serves before the pager exists, for the blank companion and for a list with
// no measurement yet.
double PlayerDetailViewController::shownListHeight(double reported) const {
    if (!pager_ || pager_->currentIndex() >= pagerPages_.size()) {
        return reported;
    }
    const auto* list =
        dynamic_cast<const RectangleMediumViewController*>(pagerPages_[pager_->currentIndex()].get());
    const double measured = list ? list->measuredHeight() : 0;
    return measured > 0 ? measured : reported;
}

void PlayerDetailViewController::updateContentHeight(double height) {
    // All three lists report their heights here; the tab area follows the list shown.
    tabPagerContentHeight_ = shownListHeight(height);
    // The block reads tabPagerContentHeight_ when it runs, not when it is queued: if two reports
    // within the delay store 300 and then 480, both blocks set 480 + 45 = 525.
    platform::RunLoop::main().asyncAfter(
        kPagerHeightDelay, [self = platform::WeakRef<PlayerDetailViewController>(this)] {
            auto* screen = self.get();
            if (!screen) {
                return;
            }
            // The list's height below the tab row.
            screen->outlets_.pagerTabHeight->setConstant(screen->tabPagerContentHeight_ + kMenuHeight);
            screen->view()->setNeedsLayout();
            screen->view()->layoutIfNeeded();
            // The page column grows with its list, so that what follows stays within reach: the
            // column measures its rows by their frames, which the pass above has just set.
            if (auto* column = screen->outlets_.pagerTab ? screen->outlets_.pagerTab->superview() : nullptr) {
                column->invalidateIntrinsicContentSize();
                column->setNeedsLayout();
            }
            screen->view()->setNeedsLayout();
            screen->view()->layoutIfNeeded();
            // The column takes its new height within that pass, after the screen's own
            // layout call-back has read it: the scrolling area follows it here.
            screen->fitScrollContent();
            screen->view()->setNeedsDisplay();
        });
}

void PlayerDetailViewController::drawRelated(const RecommendationModel& related) {
    auto& row = *outlets_.relatedProgramView;
    row.relatedContentModel = related;
    // A list of 21 leaves the button as it is and 22 reveals it; a missing list counts as none.
    if (related.data && related.data->size() > kRelatedShownWithoutMore) {
        row.showMoreButton->setHidden(false);
    }
    // The reload waits for a later turn of the main loop, when the row already holds the new
    // model. The page may be gone by then, hence the weak reference.
    platform::RunLoop::main().async([self = platform::WeakRef<PlayerDetailViewController>(this)] {
        if (auto* page = self.get()) {
            page->outlets_.relatedProgramView->collectionView->reloadData();
            page->view()->setNeedsLayout();
        }
    });
}

void PlayerDetailViewController::showLoginRequired() {
    showCustomDialog(*this, kSignInMessage);
}

void PlayerDetailViewController::showSignInRequired() {
    showCustomDialog(*this, kSignInMessage);
}

void PlayerDetailViewController::didSelectContent(std::optional<std::int64_t> itemId, int kind,
                                                  const std::string&, const std::string&, const std::string&,
                                                  const std::string&, TypeAnalytic) {
    playContent(itemId.value_or(0), kind);
}

void PlayerDetailViewController::didSelectSeason(std::int64_t) {}

// The codes here are 0 episode, 1 extras and 2 clip, one below those playContent takes, so the two
// sets must not be mixed. A reload can shift the playing item or bring it in for the first time,
// so its buttons are worked out again.
void PlayerDetailViewController::didReloadList(int kind) {
    if (!presenter) {
        return;
    }
    const std::int64_t playing = presenter->state().itemId;
    switch (kind) {
    case 0:
        updateNextPrevButtons(TypeCell::episode, playing);
        return;
    case 1:
        updateNextPrevButtons(TypeCell::extras, playing);
        return;
    case 2:
        updateNextPrevButtons(TypeCell::clip, playing);
        return;
    default:
        return;
    }
}

// Picks the page whose list is of the given kind and searches the items it holds now; the first
// match wins if an id appears twice. The result is empty when the strip has no such list, or is
// not built yet, or when the item is not in the list.
std::optional<PlayerDetailViewController::ListPlace>
PlayerDetailViewController::placeOf(TypeCell kind, std::optional<std::int64_t> itemId) const {
    for (const auto& page : pagerPages_) {
        const auto* list = dynamic_cast<const RectangleMediumViewController*>(page.get());
        if (!list || list->opening().typeCell != kind) {
            continue;
        }
        ListPlace place;
        switch (kind) {
        case TypeCell::episode:
            place.ids = idsOf(list->episodeData());
            break;
        case TypeCell::extras:
            place.ids = idsOf(list->extrasData());
            break;
        case TypeCell::clip:
            place.ids = idsOf(list->clipData());
            break;
        case TypeCell::foto:
            return std::nullopt;
        }
        // The loop counts in place.index itself, so the place is complete at a match: ids 7, 9, 12
        // and item 9 return index 1.
        for (place.index = 0; place.index < place.ids.size(); ++place.index) {
            if (place.ids[place.index] == itemId) {
                return place;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Without a place the buttons keep their state. Otherwise the ends of the list decide: of three
// items, index 0 offers next only, index 1 both and index 2 previous only.
void PlayerDetailViewController::updateNextPrevButtons(TypeCell kind, std::optional<std::int64_t> itemId) {
    const auto place = placeOf(kind, itemId);
    if (!place) {
        return;
    }
    const std::size_t count = place->ids.size();
    if (count < 2) {
        FPlayerVC->showNextPrevButtons(false, false);
        return;
    }
    FPlayerVC->showNextPrevButtons(place->index != count - 1, place->index != 0);
}

// The old session ends before the new item is requested, so the old item does not play on while
// the answer is awaited. The loading sign covers that wait.
void PlayerDetailViewController::playContent(std::int64_t itemId, int code) {
    FPlayerVC->endPlaybackSession();
    FPlayerVC->showLoading(true);
    if (!presenter) {
        return;
    }
    switch (code) {
    case 1:
        presenter->play(PlayerDetailKind::episode, itemId);
        return;
    case 2:
        presenter->play(PlayerDetailKind::extras, itemId);
        return;
    case 3:
        presenter->play(PlayerDetailKind::clip, itemId);
        return;
    default:
        return;
    }
}

// The item before (-1) or after (+1) the one playing, in the list of its kind; none at the ends.
void PlayerDetailViewController::playNeighbour(int step) {
    if (!presenter) {
        return;
    }
    const auto& state = presenter->state();
    const auto kind = typeCellOf(state.playingKind);
    const auto place = placeOf(kind, state.itemId);
    if (!place || (step < 0 && place->index == 0) || (step > 0 && place->index + 1 >= place->ids.size())) {
        return;
    }
    // The index is unsigned and the step may be -1; the sum still wraps to the right value, index
    // 2 giving 1, because index 0 with a backward step was turned away above.
    playContent(place->ids[place->index + step].value_or(0), kindCode(kind));
}

void PlayerDetailViewController::playerDidTapNext() {
    playNeighbour(1);
}

void PlayerDetailViewController::playerDidTapPrev() {
    playNeighbour(-1);
}

// The page may have been pushed or presented, so without a navigation controller to pop it is
// dismissed instead.
void PlayerDetailViewController::playerDidTapBack() {
    FPlayerVC->endPlaybackSession();
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    } else {
        dismiss(true);
    }
}

// The device's orientation decides, not the page's size: both landscape sides use the width
// measured at load, while other readings, face up among them, give 260.
void PlayerDetailViewController::playerDidTapFullscreen() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    outlets_.playerHeightView->setConstant(landscape ? screenWidth_ : kPortraitPlayerHeight);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    FPlayerVC->setBackButtonHidden(landscape);
    if (presenter) {
        presenter->fullscreenShown();
    }
}

void PlayerDetailViewController::setRate() {
    if (presenter) {
        presenter->rateTapped();
    }
}

void PlayerDetailViewController::didChangeRate() {
    if (presenter) {
        presenter->rateChanged();
    }
}

// The match is exact and case-sensitive; a status that is neither LIKE nor DISLIKE gets the
// neutral icon.
void PlayerDetailViewController::drawRating(const std::string& status) {
    const char* name = status == "LIKE"      ? "ic_new_like"
                       : status == "DISLIKE" ? "ic_new_dislike"
                                             : "ic_new_rate";
    outlets_.imageRate->setImage(platform::UIImage::named(name));
    outlets_.imageRate->setNeedsLayout();
}

void PlayerDetailViewController::drawBookmark(bool inList) {
    auto& bookmarkImage = *outlets_.bookmarkImage;
    const auto image = platform::UIImage::named(inList ? "ic_my_list" : "ic_add_playlist");
    // Template rendering makes the icon take the tint set below; without it the blue and white
    // would not show. An image that is not found clears the view.
    bookmarkImage.setImage(image ? image->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate)
                                 : nullptr);
    bookmarkImage.setTintColor(inList ? kInListBlue : platform::UIColor::white());
    bookmarkImage.setNeedsLayout();
}

void PlayerDetailViewController::addBookmark() {
    if (presenter) {
        presenter->bookmarkTapped();
    }
}

void PlayerDetailViewController::shareUrl() {
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{presenter ? presenter->state().shareText : std::string()});
    present(sheet, true);
}

void PlayerDetailViewController::expandView() {
    if (animationRunning_) {
        return;
    }
    // The open state is read from the panel's frame before any constraint changes. During an
    // animation that height would not tell a settled state, which is why such taps are dropped
    // above.
    const bool open = outlets_.descriptionOpenView->frame().size.height != 0;
    outlets_.viewConstraint->setActive(open);
    animationRunning_ = true;
    // Half a turn is added to the present transform, so the image is upside down after one tap and
    // upright again after two.
    outlets_.imageDesc->setTransform(outlets_.imageDesc->transform().concatenating(
        platform::CGAffineTransform::makeRotation(std::numbers::pi)));
    // Calling layoutIfNeeded inside the block is what animates the constraint changes, the one
    // made above included. The flag is cleared only on completion, so the next accepted tap finds
    // the panel at rest.
    platform::UIView::animate(
        kDescriptionAnimation,
        [self = platform::WeakRef<PlayerDetailViewController>(this)] {
            if (auto* screen = self.get()) {
                screen->outlets_.descHeightOpenView->setConstant(kPlayerDetailDescriptionHeight);
                screen->view()->layoutIfNeeded();
            }
        },
        [self = platform::WeakRef<PlayerDetailViewController>(this)](bool) {
            if (auto* screen = self.get()) {
                screen->animationRunning_ = false;
            }
        });
    if (presenter) {
        presenter->fullscreenShown();
    }
}

} // namespace orvo
