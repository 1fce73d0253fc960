/*
 * Draws a creator's profile and passes the user's taps on to the presenter. It keeps no copy of
 * the profile data: the draw functions are handed the presenter's state, and shown() reads it for
 * taps that come in between. viewDidLoad builds the views, lays them out once and only then asks
 * for the profile. layoutContent stacks upload bar, card, tabs and list below the safe area, and
 * runs again on later layout passes. While the page is on screen it is also one of the upload
 * service's hosts.
 */
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"

#include "App/Upload/UploadService.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvo {

namespace {

// In points. The parts of the card are placed by hand within the 236; the lowest, the follow
// button, ends at 192 + 32 = 224. A taller part needs a taller card, since the card clips.
constexpr double kCardHeight = 236;
constexpr double kTabBarHeight = 35;

// Falls back to the system font of the same size when the named font cannot be found, so a label
// still gets a font.
platform::UIFont profileFont(const char* name, double size) {
    return platform::UIFont::named(name, size).value_or(platform::UIFont::systemFont(size));
}

// Leaves the frame to the caller. White is only the starting colour: setupHeader greys the
// username afterwards.
std::shared_ptr<platform::UILabel> headerLabel(const char* identifier, const char* font, double size) {
    auto label = std::make_shared<platform::UILabel>();
    label->setAccessibilityIdentifier(identifier);
    label->setFont(profileFont(font, size));
    label->setTextColor(platform::UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    return label;
}

std::shared_ptr<platform::UIButton> headerButton(const char* identifier, const char* image) {
    auto button = std::make_shared<platform::UIButton>();
    button->setAccessibilityIdentifier(identifier);
    button->setImage(platform::UIImage::named(image));
    return button;
}

} // namespace

OtherUsersTalentViewController::OtherUsersTalentViewController()
    : BaseViewController("OtherUsersTalentViewController") {
    // Registered in the constructor because the nib has to be known before the view loads, and
    // viewDidLoad comes only after that.
    registerTitledScreenNib(nibName(), "Creator");
}

// The order counts. setupRefreshControl attaches to the collection view, so that must exist first,
// and layoutContent touches views from several of the steps. The request goes last because its
// answer may draw on any of these views.
void OtherUsersTalentViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupViews();
    setupTabBar();
    setupCollectionView();
    setupRefreshControl();
    setupEmptyLoadingView();
    layoutContent(0);
    if (presenter) {
        presenter->loadUserProfile();
    }
}

// Runs at each appearance and not just at load, so the bars are hidden again when the user comes
// back from a screen pushed on top.
void OtherUsersTalentViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    // addHost is given a shared pointer to the page, taken from its own weak reference. If no
    // shared pointer owns the page, the lock is empty and it does not join the hosts.
    if (auto self = std::dynamic_pointer_cast<OtherUsersTalentViewController>(weak_from_this().lock())) {
        UploadService::shared().addHost(self);
    }
}

void OtherUsersTalentViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

// Leaves the hosts only once the page is off screen, so it remains one during the transition.
void OtherUsersTalentViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    UploadService::shared().removeHost(*this);
}

void OtherUsersTalentViewController::setupViews() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(40 / 255.0, 40 / 255.0, 40 / 255.0, 1));
    // Must run before the page adds its own views: it hides whatever the root holds at this point,
    // which would then include them.
    for (const auto& child : root.subviews()) {
        child->setHidden(true); // the nib's title: the header card carries the name
    }
    // Starts without height and clipped, so its label shows nothing until layoutContent is given a
    // bar height.
    progressUploadView =
        std::make_shared<platform::UIView>(platform::CGRect{0, 0, root.bounds().size.width, 0});
    progressUploadView->setAccessibilityIdentifier("creator.upload");
    progressUploadView->setClipsToBounds(true);
    progressUploadView->setHidden(true);
    progressUploadLabel = std::make_shared<platform::UILabel>();
    progressUploadLabel->setAccessibilityIdentifier("upload.label");
    progressUploadLabel->setFont(platform::UIFont::systemFont(12));
    progressUploadView->addSubview(progressUploadLabel);
    root.addSubview(progressUploadView);
    setupHeader();
    // setupHeader has to come first, as it creates these buttons. The closures hold a bare `this`;
    // a shared pointer would let page and button keep each other alive.
    backBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { backBtnTapped(); });
    followBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { followBtnTapped(); });
    shareBtn->addAction(platform::touchUpInside, [this](platform::UIControl&) { shareBtnDidPressed(); });
    followersBtn->addAction(platform::touchUpInside,
                            [this](platform::UIControl&) { followersBtnDidPressed(); });
}

// Places the parts in the card's own coordinates, centred on the view's width at load. At 375
// points wide the picture runs from 147.5 to 227.5 and the judge badge starts at 217.5, so the
// badge overlaps the picture's lower right edge by 10 points.
void OtherUsersTalentViewController::setupHeader() {
    const double width = view()->bounds().size.width;
    viewUser = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, kCardHeight});
    viewUser->setAccessibilityIdentifier("creator.header");
    viewUser->setBackgroundColor(platform::UIColor::rgb255(20, 20, 20));
    viewUser->setClipsToBounds(true);
    viewUser->layer()->setCornerRadius(20); // the bottom corners: the card sits under the screen's top
    backBtn = headerButton("creator.back", "ic_back_white");
    backBtn->setFrame({12, 12, 36, 36});
    shareBtn = headerButton("creator.share", "ic_share_white");
    shareBtn->setFrame({width - 48, 12, 36, 36});
    userImageView = std::make_shared<platform::UIImageView>(platform::UIImage::named("svgProfileUser"));
    userImageView->setFrame({width / 2 - 40, 20, 80, 80});
    // Half of the 80 point side, which makes the picture a circle; clipping is needed for the
    // image to follow it.
    userImageView->layer()->setCornerRadius(40);
    userImageView->setClipsToBounds(true);
    userImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    judgesView = std::make_shared<platform::UIView>(platform::CGRect{width / 2 + 30, 80, 64, 20});
    judgesView->setAccessibilityIdentifier("creator.judges");
    judgesView->setBackgroundColor(platform::UIColor::rgb255(219, 34, 54));
    judgesView->layer()->setCornerRadius(10);
    auto judgesLabel = headerLabel("creator.judges.text", "OpenSans-Bold", 11);
    judgesLabel->setFrame({0, 0, 64, 20});
    judgesLabel->setText("JUDGES");
    judgesView->addSubview(judgesLabel);
    // Hidden until drawHeader gets a profile that is a judge's.
    judgesView->setHidden(true);
    fullnameLabel = headerLabel("creator.fullname", "OpenSans-Bold", 18);
    fullnameLabel->setFrame({16, 108, width - 32, 26});
    usernameLabel = headerLabel("creator.username", "OpenSans-Regular", 13);
    usernameLabel->setFrame({16, 134, width - 32, 20});
    usernameLabel->setTextColor(platform::UIColor(0.75, 0.75, 0.75, 1));
    followersLabel = headerLabel("creator.followers", "OpenSans-SemiBold", 14);
    followersLabel->setFrame({16, 158, width - 32, 22});
    // A button without a title laid over the follower count: it spans 156 to 182 around the
    // label's 158 to 180, so the text can be tapped.
    followersBtn = std::make_shared<platform::UIButton>(platform::CGRect{width / 2 - 80, 156, 160, 26});
    followersBtn->setAccessibilityIdentifier("creator.followersButton");
    followBtn = std::make_shared<platform::UIButton>(platform::CGRect{width / 2 - 60, 192, 120, 32});
    followBtn->setAccessibilityIdentifier("creator.follow");
    followBtn->titleLabel()->setFont(profileFont("OpenSans-Bold", 13));
    followBtn->layer()->setCornerRadius(16);
    // The border colour is set once here; showFollowedLook turns the border on and off through its
    // width alone.
    followBtn->layer()->setBorderColor(palette::red);
    showFollowedLook(false);
    // Not one of the card's parts below: layoutContent places it 40 points under the list's top.
    activityIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    activityIndicatorView->setAccessibilityIdentifier("creator.loading");
    activityIndicatorView->setHidesWhenStopped(true);
    // Later parts lie over earlier ones, so the badge must follow the picture and followersBtn
    // must follow its label.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             backBtn, shareBtn, userImageView, judgesView, fullnameLabel, usernameLabel, followersLabel,
             followersBtn, followBtn}) {
        viewUser->addSubview(part);
    }
    view()->addSubview(viewUser);
}

void OtherUsersTalentViewController::setupTabBar() {
    const double width = view()->bounds().size.width;
    tabbarView = std::make_shared<platform::UIView>(platform::CGRect{0, kCardHeight, width, kTabBarHeight});
    tabBar = std::make_shared<platform::MDCTabBar>(platform::CGRect{0, 0, width, kTabBarHeight});
    tabBar->setAccessibilityIdentifier("creator.tabs");
    // The numbers are tags, which tabSelected takes, and not positions: Competitions has tag 2 but
    // index 1.
    tabBar->setItems({{std::string("Videos"), 1}, {std::string("Competitions"), 2}});
    tabBar->setItemTitleColor(platform::UIColor::white());
    tabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight |
                                platform::flexibleTopMargin | platform::flexibleBottomMargin);
    auto indicator = std::make_shared<TabIndicator>();
    indicator->underlineHeight = 13;
    tabBar->selectionIndicatorTemplate = indicator;
    tabBar->setSelectionIndicatorColor(platform::UIColor(0.859, 0.133, 0.212, 1));
    // Chosen by index: 0 is Videos, the tab the state starts with. It is set before the delegate,
    // so this first selection does not reach the presenter as a tap.
    tabBar->setSelectedItem(0, false);
    styleTabTitles();
    // Needs the page to be owned by a shared pointer by now; otherwise this is null and tab taps
    // reach nobody.
    tabBar->delegate = std::dynamic_pointer_cast<platform::MDCTabBarDelegate>(weak_from_this().lock());
    tabbarView->addSubview(tabBar);
    view()->addSubview(tabbarView);
}

void OtherUsersTalentViewController::setupRefreshControl() {
    const auto& control = refreshControl();
    control->setTintColor(platform::UIColor::red());
    // Once pulled, the control spins until endRefreshing is called, either through the view
    // protocol or by drawFollowLoading(false).
    control->addAction(platform::valueChanged, [this](platform::UIControl&) { refreshData(); });
    collectionView->setRefreshControl(control);
    collectionView->setShowsVerticalScrollIndicator(false);
}

void OtherUsersTalentViewController::setupEmptyLoadingView() {
    registerStateViewNibs();
    emptyLoadingView = std::make_shared<EmptyLoadingView>();
    emptyLoadingView->setAccessibilityIdentifier("creator.emptyLoading");
    emptyLoadingView->setFrame(view()->bounds());
    emptyLoadingView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    emptyLoadingView->setBackgroundColor(view()->backgroundColor());
    emptyLoadingView->setHidden(true);
    emptyLoadingView->delegate = this;
    // Added in the last setup step, so that it lies over the card and the tabs when it is shown.
    view()->addSubview(emptyLoadingView);
}

// Reads the bar's height back from its own frame, so a new size or safe area keeps an open upload
// bar open. The views must exist by then, which viewDidLoad sees to.
void OtherUsersTalentViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    layoutContent(progressUploadView->frame().size.height);
}

// Stacks everything from the top down and gives the list what is left. In a view 812 high with a
// top inset of 44 and a bar of 30, the card starts at 74, the tabs at 310 and the list at 345,
// with 467 points of height.
void OtherUsersTalentViewController::layoutContent(double barHeight) {
    const auto bounds = view()->bounds();
    // Below the status bar: the screen's view reaches the top of the window.
    const double top = view()->safeAreaInsets().top;
    progressUploadView->setFrame({0, top, bounds.size.width, barHeight});
    viewUser->setFrame({0, top + barHeight, bounds.size.width, kCardHeight});
    tabbarView->setFrame({0, top + barHeight + kCardHeight, bounds.size.width, kTabBarHeight});
    const double listTop = top + barHeight + kCardHeight + kTabBarHeight;
    collectionView->setFrame({0, listTop, bounds.size.width, bounds.size.height - listTop});
    activityIndicatorView->setFrame({bounds.size.width / 2 - 10, listTop + 40, 20, 20});
    loadMoreIndicatorView->setFrame({bounds.size.width / 2 - 10, bounds.size.height - 40, 20, 20});
}

// Static because a reference is returned: a local state would be gone by the time the caller read
// it.
const OtherUsersTalentState& OtherUsersTalentViewController::shown() const {
    static const OtherUsersTalentState kNothing;
    return presenter ? presenter->state() : kNothing;
}

// Without a profile the picture, names and badge keep what they last showed, while the count falls
// to 0 and the follow button still takes its look from the state.
void OtherUsersTalentViewController::drawHeader(const OtherUsersTalentState& state) {
    const auto* profile = state.profile.value();
    if (profile) {
        judgesView->setHidden(!profile->isJudge());
        // An empty thumbnail leaves the present picture alone instead of starting a load.
        if (!profile->thumbnail.empty()) {
            kits::imagecache::setImage(*userImageView, profile->thumbnail,
                                       platform::UIImage::named("svgProfileUser"));
        }
        fullnameLabel->setText(profile->displayName);
        // The nickname "ana" shows as "@ana"; a profile without one shows "-".
        usernameLabel->setText(profile->nickname ? "@" + *profile->nickname : std::string("-"));
    }
    followersLabel->setText(std::to_string(profile ? profile->totalFollowers : 0) + " followers");
    showFollowedLook(state.isFollowed);
}

// Both branches set the same four properties, because one button switches between the looks and
// would otherwise keep leftovers of the other.
void OtherUsersTalentViewController::showFollowedLook(bool followed) {
    if (followed) {
        followBtn->setTitle(std::string("Unfollow"));
        followBtn->layer()->setBorderWidth(0);
        followBtn->setBackgroundColor(palette::borderGrey);
        followBtn->setTitleColor(platform::UIColor::white());
    } else {
        followBtn->setTitle(std::string("Follow +"));
        followBtn->layer()->setBorderWidth(1);
        followBtn->setBackgroundColor(platform::UIColor::clear());
        followBtn->setTitleColor(palette::red);
    }
}

void OtherUsersTalentViewController::followBtnTapped() {
    // Tested before the presenter is told, so a viewer who is not signed in gets the dialog and no
    // follow request starts.
    if (!ProfileStore::isSignedIn()) {
        showCustomDialog(*this, "\nto access this feature.");
        return;
    }
    if (presenter) {
        presenter->followTapped();
    }
}

void OtherUsersTalentViewController::shareBtnDidPressed() {
    const auto* profile = shown().profile.value();
    // Until a profile has come there is no address to share, and the tap does nothing.
    if (!profile) {
        return;
    }
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{profile->profileURL + " #orvoplus #homeoftalent"});
    present(sheet, true);
}

void OtherUsersTalentViewController::followersBtnDidPressed() {
    if (presenter) {
        presenter->openFollowers();
    }
}

void OtherUsersTalentViewController::backBtnTapped() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void OtherUsersTalentViewController::refreshData() {
    if (presenter) {
        presenter->refreshPulled();
    }
}

void OtherUsersTalentViewController::didClickTryAgain() {
    if (presenter) {
        presenter->loadUserProfile();
    }
}

// Works from the bar's selected index, so it has to run again after each change of tab. An item
// whose button has no label is skipped.
void OtherUsersTalentViewController::styleTabTitles() {
    for (std::size_t index = 0; index < tabBar->items().size(); ++index) {
        if (auto* label = tabBar->itemButton(index)->titleLabel()) {
            const bool selected = tabBar->selectedIndex() == index;
            label->setFont(profileFont(selected ? "OpenSans-SemiBold" : "OpenSans-Regular", 14));
        }
    }
}

void OtherUsersTalentViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                         const platform::MDCTabBarItem& item) {
    // The presenter decides first: a tag it does not know gives false and the titles stay as they
    // are. By the time of this callback the bar has moved its selection, so the styling sees the
    // new tab.
    if (presenter && presenter->tabSelected(item.tag)) {
        styleTabTitles();
    }
}

void OtherUsersTalentViewController::endRefreshing() {
    refreshControl()->endRefreshing();
}

void OtherUsersTalentViewController::drawProfileLoading(bool isLoading) {
    emptyLoadingView->showLoading(isLoading);
}

void OtherUsersTalentViewController::drawProfileError(const std::string& message) {
    emptyLoadingView->showError(std::nullopt, message, std::string("Retry"));
}

// Keeps to one spinner at a time. Loading outside a pull starts the page's own; loading during a
// pull stops it, as the refresh control already spins; the end of loading stops both.
void OtherUsersTalentViewController::drawFollowLoading(bool isLoading) {
    if (isLoading && !refreshControl()->isRefreshing()) {
        activityIndicatorView->startAnimating();
        return;
    }
    activityIndicatorView->stopAnimating();
    if (!isLoading) {
        endRefreshing();
    }
}

} // namespace orvo
