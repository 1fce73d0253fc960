/*
 * Draws a follower or following list under a search field and turns taps and typing into calls on
 * the presenter. Loading the view builds the parts and then asks the presenter for the list; from
 * then on the presenter pushes its state into drawFollowList, which picks between the loading
 * view, the error view and the rows. The page keeps its own copy of the filtered rows, which the
 * collection view reads for its cells and taps. Typing only filters what was received, while Retry
 * asks for the list again.
 */
#include "Classes/UGC/TalentFollowers/TalentUserFollowViewController.hpp"

#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowPresenter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Cells/UserTalentSearchNewCollectionViewCell.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINavigationItem.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

constexpr double kSearchTop = 12;
constexpr double kSearchHeight = 40;
constexpr double kRowHeight = 76;

} // namespace

TalentUserFollowViewController::TalentUserFollowViewController()
    : BaseViewController("TalentUserFollowViewController") {
    // Done in the constructor so that the nib is known before the view is first loaded from it.
    registerTitledScreenNib(nibName(), "Follow");
}

void TalentUserFollowViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1));
    // Runs before the page adds its own subviews, which the loop would otherwise hide as well.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the navigation bar carries it
    }
    searchField = std::make_shared<platform::UITextField>();
    setupTitleBar();
    // Comes before setupViews, which copies the collection view's frame for the empty view.
    setupCollectionView();
    searchField->addAction(platform::editingChanged, [this](platform::UIControl&) { filterFollowList(); });
    setupViews();
    // Last, because loadFollowList draws at once, before any answer, and drawFollowList needs both
    // the empty view and the collection view to exist.
    if (presenter) {
        presenter->loadFollowList();
    }
}

void TalentUserFollowViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, animated);
    }
}

// Undoes the bar shown in viewWillAppear on every departure, also when a profile is pushed on top;
// coming back shows it again.
void TalentUserFollowViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void TalentUserFollowViewController::setupTitleBar() {
    titleLabel = std::make_shared<platform::UILabel>();
    titleLabel->setAccessibilityIdentifier("follow.title");
    titleLabel->setFont(
        platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::boldSystemFont(14)));
    titleLabel->setTextColor(platform::UIColor::white());
    // Without a presenter or a list kind this falls to false, and the page is titled "Followings".
    const bool isFollowers = presenter && presenter->state().opened.isFollowers.value_or(false);
    titleLabel->setText(isFollowers ? "Followers" : "Followings");
    titleLabel->setFrame({0, 0, 160, 24});
    navigationItem().setTitleView(titleLabel);
    setTitle(std::string(isFollowers ? "Followers" : "Followings"));
    auto back = std::make_shared<platform::UIBarButtonItem>(platform::UIImage::named("ic_back_white"));
    back->setAction([this](platform::UIBarButtonItem&) {
        if (auto* navigation = navigationController()) {
            navigation->popViewController(true);
        }
    });
    navigationItem().setLeftBarButtonItem(back);
}

void TalentUserFollowViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Below the navigation bar: the screen's view reaches the top of the window.
    const auto size = view()->bounds().size;
    const double top = view()->safeAreaInsets().top;
    searchField->setFrame({16, top + kSearchTop, size.width - 32, kSearchHeight});
    const double listTop = top + kSearchTop + kSearchHeight + 8;
    // With a 390 x 844 view and a top inset of 100, the field sits at y 112 and the list starts at
    // 100 + 12 + 40 + 8 = 160 with a height of 684. The lower bound keeps the height from going
    // negative in a very short view.
    collectionView->setFrame({0, listTop, size.width, std::max(0.0, size.height - listTop)});
    // The empty view covers exactly the list, so the search field above stays reachable in every
    // state.
    emptyLoadingView->setFrame(collectionView->frame());
}

void TalentUserFollowViewController::setupCollectionView() {
    auto& root = *view();
    const double width = root.bounds().size.width;
    // A first position of 60 that leaves out the safe area; viewDidLayoutSubviews replaces the
    // frame once the insets are known.
    const double top = kSearchTop + kSearchHeight + 8;
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    // Items as wide as the view leave room for one per line, so the flow layout behaves like a
    // plain table.
    layout->itemSize = {width, kRowHeight};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collectionView = std::make_shared<platform::UICollectionView>(
        platform::CGRect{0, top, width, root.bounds().size.height - top}, layout);
    collectionView->setAccessibilityIdentifier("follow.list");
    collectionView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    collectionView->setBackgroundColor(platform::UIColor::clear());
    // The width is captured by value because the collection view builds cells after this method
    // has returned.
    collectionView->registerCell(
        [width] {
            return std::make_shared<UserTalentSearchNewCollectionViewCell>(
                platform::CGRect{0, 0, width, kRowHeight});
        },
        UserTalentSearchNewCollectionViewCell::reuseIdentifier);
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    root.addSubview(collectionView);
}

void TalentUserFollowViewController::setupViews() {
    auto& root = *view();
    const double width = root.bounds().size.width;
    registerStateViewNibs();
    emptyLoadingView = std::make_shared<EmptyLoadingView>();
    emptyLoadingView->setAccessibilityIdentifier("follow.emptyLoading");
    emptyLoadingView->setFrame(collectionView->frame());
    emptyLoadingView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    emptyLoadingView->setBackgroundColor(platform::UIColor::clear());
    // Starts hidden; drawFollowList decides from then on what it shows.
    emptyLoadingView->setHidden(true);
    // A tap on Retry comes back through this delegate as didClickTryAgain.
    emptyLoadingView->delegate = this;
    // Added after the collection view, so it lies on top of the rows when visible.
    root.addSubview(emptyLoadingView);

    searchField->setAccessibilityIdentifier("follow.search");
    searchField->setFrame({16, kSearchTop, width - 32, kSearchHeight});
    // Half of the 40-point height, which rounds both ends into a pill shape.
    searchField->layer()->setCornerRadius(20);
    searchField->layer()->setBorderWidth(1);
    searchField->layer()->setBorderColor(platform::UIColor(0.592, 0.592, 0.592, 1));
    searchField->setClipsToBounds(true);
    searchField->setReturnKeyType(platform::UIReturnKeyType::search);
    // The placeholder in the border's grey: the system's own is too dark on this page.
    searchField->setAttributedPlaceholder(platform::NSAttributedString(
        "search", {std::nullopt, platform::UIColor(0.592, 0.592, 0.592, 1), std::nullopt}));
    searchField->setTextColor(platform::UIColor::white());
    // An empty view as left inset: it keeps the text clear of the rounded end.
    auto padding = std::make_shared<platform::UIView>(platform::CGRect{0, 0, 17, kSearchHeight});
    searchField->setLeftView(padding);
    searchField->setLeftViewMode(platform::UITextFieldViewMode::always);
    auto icon = std::make_shared<platform::UIView>(platform::CGRect{0, 0, 38, kSearchHeight});
    auto iconButton = std::make_shared<platform::UIButton>(platform::CGRect{0, 0, 38, kSearchHeight});
    iconButton->setImage(platform::UIImage::named("searchIcon"));
    // The icon only moves the focus into the field; filtering already happens on each edit, so
    // there is no search to start here.
    iconButton->addAction(platform::touchUpInside, [this](platform::UIControl&) {
        if (!searchField->isFirstResponder()) {
            searchField->becomeFirstResponder();
        }
    });
    icon->addSubview(iconButton);
    searchField->setRightView(icon);
    searchField->setRightViewMode(platform::UITextFieldViewMode::always);
    root.addSubview(searchField);
}

// Runs on each edit. The presenter answers by drawing again from the rows it holds, so typing
// sends no request.
void TalentUserFollowViewController::filterFollowList() {
    const std::string& text = searchField->text();
    std::printf("My text : %s\n", text.c_str());
    if (presenter)
        presenter->filterChanged(text);
}

// The rows are stored before the reload because reloadData makes the collection view ask
// numberOfItems and cellForItem, which read them. The forced layout builds the visible cells now
// instead of in the next layout pass.
void TalentUserFollowViewController::show(std::vector<UserSearchTalentNewEntityModel> rows) {
    shownRows_ = std::move(rows);
    collectionView->reloadData();
    collectionView->layoutIfNeeded();
}

// Serves both the followers' "no follower" text and a failed request, so either one offers Retry.
void TalentUserFollowViewController::showEmptyState(const std::string& message) {
    emptyLoadingView->showError(std::nullopt, message, std::string("Retry"));
}

// Called by the presenter after each change of state: when a request starts, when it ends and when
// the search text changes.
void TalentUserFollowViewController::drawFollowList(const TalentUserFollowState& state) {
    emptyLoadingView->showLoading(state.isLoading);
    // During a reload the earlier rows stay in the collection view. The second test covers a list
    // opened without a user id or kind: isLoading is false there, yet the list was never filled,
    // so neither rows nor an error are drawn.
    if (state.isLoading || state.list.isLoading())
        return;
    if (const auto* failure = state.list.failure()) {
        showEmptyState(*failure);
        return;
    }
    // A loaded list without rows, or a search that matches nothing, ends here as a blank list and
    // not as the error view.
    show(state.shownRows());
}

// Sends the same request again. The search text stays in the presenter's state, so it also filters
// the rows that arrive.
void TalentUserFollowViewController::didClickTryAgain() {
    if (presenter) {
        presenter->loadFollowList();
    }
}

int TalentUserFollowViewController::numberOfItems(platform::UICollectionView&, int) {
    return static_cast<int>(shownRows_.size());
}

// The index path counts filtered rows, not received ones. Because show replaces the rows and
// reloads in one go, it stays in range; at() would throw otherwise.
std::shared_ptr<platform::UICollectionViewCell>
TalentUserFollowViewController::cellForItem(platform::UICollectionView& view, platform::IndexPath indexPath) {
    auto cell = view.dequeueReusableCell(UserTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
    if (auto* row = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get())) {
        row->showUser(shownRows_.at(static_cast<std::size_t>(indexPath.item)));
    }
    return cell;
}

void TalentUserFollowViewController::didSelectItem(platform::UICollectionView&,
                                                   platform::IndexPath indexPath) {
    const auto item = static_cast<std::size_t>(indexPath.item);
    // The range test comes first, as the next one indexes the rows. A row without a user id
    // ignores the tap, since there is no profile to ask for.
    if (item >= shownRows_.size() || !shownRows_[item].userId || !presenter || !presenter->router) {
        return;
    }
    presenter->router->openProfile(*shownRows_[item].userId);
}

} // namespace orvo
