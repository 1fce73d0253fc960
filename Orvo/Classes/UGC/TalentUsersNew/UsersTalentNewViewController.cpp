/*
 * Builds and drives a profile screen: a header panel with picture, names and buttons, a strip of
 * tabs, and a list below, inside one outer scroll view. Taps, pulls and tab choices go to the
 * presenter, while the show and draw methods put loading, errors and state on screen. Views such
 * as the list and the overlay are created during viewDidLoad and later used without null checks,
 * so drawing must not start before it. The outer scroll view and the list are kept in step by
 * listsScrolled, and resetScroll settles both once an update arrives.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"

#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/ProfilePhotoPick.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewListSource.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {

constexpr double kPanelHeight = 212;
constexpr double kAvatarSide = 84;
constexpr platform::UIColor kPanelColor = platform::UIColor::rgb255(34, 34, 34);
constexpr platform::UIColor kScreenColor = platform::UIColor::rgb255(18, 18, 18);
constexpr double kLoadMoreHold = 0.5;
// Counts from zero, so 2 is the third tab, "Tasks" in the strip that drawTabs builds for a profile
// that is not a judge.
constexpr int kTasksPosition = 2;

// Gives each name a size to register under, but leaves a name alone if an image can already be
// found for it. Building the screen again therefore registers nothing twice.
void registerProfileImages() {
    const std::pair<const char*, platform::CGSize> images[] = {
        {"svgProfileUser", {kAvatarSide, kAvatarSide}},
        {"ic_setting", {24, 24}},
        {"ic_share", {24, 24}},
        {"ic_camera", {20, 20}},
        {"ic_arrow_up", {14, 14}},
        {"placeholder_landscape", {160, 300}},
    };
    for (const auto& image : images) {
        if (!platform::UIImage::named(image.first)) {
            platform::UIImage::registerNamed(image.first, image.second);
        }
    }
}

// The parent keeps the label alive through addSubview, so a caller may drop the returned pointer,
// as setupViews does with the "Judge" label. A font name that cannot be found falls back to the
// system font of the same size.
std::shared_ptr<platform::UILabel> headerLabel(platform::UIView& parent, const char* font, double size,
                                               const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    label->setTextColor(platform::UIColor::white());
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setAccessibilityIdentifier(identifier);
    parent.addSubview(label);
    return label;
}

// A header button with a short title.
std::shared_ptr<platform::UIButton> headerButton(platform::UIView& parent, const char* title,
                                                 const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(std::string(title));
    button->setTitleColor(platform::UIColor::white());
    if (auto* label = button->titleLabel()) {
        label->setFont(
            platform::UIFont::named("OpenSans-SemiBold", 12).value_or(platform::UIFont::systemFont(12)));
    }
    button->setAccessibilityIdentifier(identifier);
    parent.addSubview(button);
    return button;
}

} // namespace

UsersTalentNewViewController::UsersTalentNewViewController()
    : BaseViewController("UsersTalentNewViewController") {
    // The base class is constructed first, so nibName() already returns the name passed to it. Nib
    // and images are registered here because setupViews looks images up by name when the view
    // loads.
    registerTitledScreenNib(nibName(), "Profile");
    registerProfileImages();
}

UsersTalentNewViewController::~UsersTalentNewViewController() = default;

void UsersTalentNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    // The order matters: drawTabs fills tabbarView and resets the list offset, and
    // setupRefreshControl attaches to topScrollView, so setupViews has to come first. The overlay
    // is added last and so lies above the scroll view.
    setupViews();
    // Without a presenter the strip stays empty until some later call to drawTabs.
    if (presenter) {
        drawTabs(presenter->state());
    }
    setupRefreshControl();
    setupEmptyView();
}

void UsersTalentNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The tab bar belongs to the enclosing controller and is shared with its other screens, so its
    // visibility is set on each appearance and not just once at load.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
    collectionView->reloadData();
    if (presenter) {
        // The flag says whether a stored profile exists at this moment. It is read again on each
        // appearance, so a profile stored or removed while another screen was in front is noticed.
        presenter->pageWillAppear(ProfileStore::read().has_value());
    }
}

void UsersTalentNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Hidden, not restored: the navigation bar stays away as the next screen comes in, and a
    // screen that wants it has to show it itself.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void UsersTalentNewViewController::setupViews() {
    auto& root = *view();
    root.setBackgroundColor(kScreenColor);
    if (topScrollView) {
        return; // built once; a later call only restores what the first one set
    }
    // Frames below are computed once from the bounds at load time; apart from the autoresizing
    // overlay and tab bar, nothing here recalculates them after a size change.
    const auto bounds = root.bounds();
    const double width = bounds.size.width;
    topScrollView = std::make_shared<platform::UIScrollView>(bounds);
    topScrollView->setAccessibilityIdentifier("profile.scroll");
    topScrollView->setAlwaysBounceVertical(true);
    root.addSubview(topScrollView);

    // The panel's top edge sits above the screen, so only its bottom corners show rounded.
    viewUser = std::make_shared<platform::UIView>(platform::CGRect{0, -20, width, kPanelHeight + 20});
    viewUser->setBackgroundColor(kPanelColor);
    viewUser->setClipsToBounds(true);
    viewUser->layer()->setCornerRadius(20);
    viewUser->setAccessibilityIdentifier("profile.header");
    topScrollView->addSubview(viewUser);

    // Positions inside viewUser count from its top edge, 20 points above the scroll content. The
    // picture's y of 56 is therefore 36 in the content, and the panel's bottom lands at -20 + 232
    // = 212, exactly where tabbarView starts.
    userImageView = std::make_shared<platform::UIImageView>(
        platform::CGRect{width / 2 - kAvatarSide / 2, 56, kAvatarSide, kAvatarSide});
    userImageView->layer()->setCornerRadius(kAvatarSide / 2);
    userImageView->setClipsToBounds(true);
    userImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    userImageView->setImage(platform::UIImage::named("svgProfileUser"));
    userImageView->setAccessibilityIdentifier("profile.picture");
    viewUser->addSubview(userImageView);
    photoBtn = headerButton(*viewUser, "+", "profile.photo");
    photoBtn->setBackgroundColor(palette::red);
    photoBtn->layer()->setCornerRadius(13);
    // Places the button over the picture's lower right edge. With a width of 390 the picture spans
    // x 153 to 237 and y 56 to 140, and the button x 215 to 241 and y 116 to 142. The radius of 13
    // is half its side, which makes it a circle.
    photoBtn->setFrame({width / 2 + kAvatarSide / 2 - 22, 56 + kAvatarSide - 24, 26, 26});
    settingBtn = headerButton(*viewUser, "Settings", "profile.settings");
    settingBtn->setFrame({width - 76, 56, 64, 28});
    shareBtn = headerButton(*viewUser, "Share", "profile.share");
    // Ends at width - 80, leaving 4 points before the Settings button at width - 76. A wider title
    // needs both frames changed together.
    shareBtn->setFrame({width - 136, 56, 56, 28});

    fullnameLabel = headerLabel(*viewUser, "OpenSans-SemiBold", 16, "profile.name");
    fullnameLabel->setFrame({16, 148, width - 32, 22});
    usernameLabel = headerLabel(*viewUser, "OpenSans-Regular", 13, "profile.username");
    usernameLabel->setTextColor(platform::UIColor::rgb255(180, 180, 180));
    usernameLabel->setFrame({16, 170, width - 32, 18});
    followersBtn = std::make_shared<platform::UIButton>();
    followersBtn->setAccessibilityIdentifier("profile.followers");
    followersBtn->setFrame({width / 2 - 80, 192, 160, 26});
    viewUser->addSubview(followersBtn);
    // The count is a label laid inside the button, not the button's own title, so fillHeader
    // changes the text without touching the button.
    followersLabel = headerLabel(*followersBtn, "OpenSans-SemiBold", 13, "profile.followers.count");
    followersLabel->setFrame({0, 4, 160, 18});

    judgesView = std::make_shared<platform::UIView>(platform::CGRect{16, 59, 64, 22});
    judgesView->setBackgroundColor(platform::UIColor::rgb255(190, 152, 59));
    judgesView->layer()->setCornerRadius(11);
    // Stays hidden until fillHeader has a profile that says whether it belongs to a judge.
    judgesView->setHidden(true);
    judgesView->setAccessibilityIdentifier("profile.judge");
    auto judgeLabel = headerLabel(*judgesView, "OpenSans-SemiBold", 11, "profile.judge.label");
    judgeLabel->setText("Judge");
    judgeLabel->setFrame({0, 2, 64, 18});
    viewUser->addSubview(judgesView);

    tabbarView = std::make_shared<platform::UIView>(platform::CGRect{0, kPanelHeight, width, 35});
    tabbarView->setAccessibilityIdentifier("profile.tabs");
    topScrollView->addSubview(tabbarView);

    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    collectionView = std::make_shared<platform::UICollectionView>(
        platform::CGRect{0, kHeaderHeight, width, bounds.size.height - kHeaderHeight}, layout);
    collectionView->setAccessibilityIdentifier("profile.lists");
    collectionView->setBackgroundColor(kScreenColor);
    collectionView->setAlwaysBounceVertical(true);
    // The callback is stored in lists_, which this controller owns. A strong reference would form
    // a cycle and keep the screen alive, so the weak one is resolved on each scroll and ignored
    // once the screen is gone.
    platform::WeakRef<UsersTalentNewViewController> page(this);
    lists_ = std::make_shared<UsersTalentNewListSource>(presenter, [page](platform::UIScrollView& scrolled) {
        if (auto* screen = page.get()) {
            screen->listsScrolled(scrolled);
        }
    });
    lists_->attach(*collectionView);
    topScrollView->addSubview(collectionView);
    // The content is exactly as tall as the view, so the outer scroll view has no distance to
    // travel and can just bounce. Long scrolling happens inside collectionView, whose frame ends
    // at the bottom of the screen.
    topScrollView->setContentSize({width, bounds.size.height});

    activityIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    activityIndicatorView->setColor(palette::red);
    activityIndicatorView->setHidesWhenStopped(true);
    activityIndicatorView->setFrame({width / 2 - 10, kHeaderHeight + 60, 20, 20});
    activityIndicatorView->setAccessibilityIdentifier("profile.lists.loading");
    topScrollView->addSubview(activityIndicatorView);

    platform::WeakRef<UsersTalentNewViewController> self(this);
    // Turns a member function into a control action that holds the screen weakly. The buttons
    // belong to the screen, so a strong capture would be a cycle; a tap arriving after the screen
    // has gone does nothing.
    const auto on = [self](void (UsersTalentNewViewController::*action)()) {
        return [self, action](platform::UIControl&) {
            if (auto* screen = self.get()) {
                (screen->*action)();
            }
        };
    };
    followersBtn->addAction(platform::touchUpInside,
                            on(&UsersTalentNewViewController::followersBtnDidPressed));
    photoBtn->addAction(platform::touchUpInside, on(&UsersTalentNewViewController::photoBtnDidPressed));
    shareBtn->addAction(platform::touchUpInside, on(&UsersTalentNewViewController::shareBtnDidPressed));
    settingBtn->addAction(platform::touchUpInside, on(&UsersTalentNewViewController::settingBtnDidPressed));
}

void UsersTalentNewViewController::setupRefreshControl() {
    auto control = std::make_shared<platform::UIRefreshControl>();
    control->setTintColor(platform::UIColor::systemRed());
    topScrollView->setRefreshControl(control);
    platform::WeakRef<UsersTalentNewViewController> self(this);
    // Runs for a pull on the outer scroll view and also when listsScrolled sends valueChanged by
    // hand. The spinner keeps turning until resetScroll ends it.
    control->addAction(platform::valueChanged, [self](platform::UIControl&) {
        if (auto* screen = self.get(); screen && screen->presenter) {
            screen->presenter->getMyProfile();
        }
    });
    topScrollView->setShowsVerticalScrollIndicator(false);
    collectionView->setShowsVerticalScrollIndicator(false);
}

void UsersTalentNewViewController::setupEmptyView() {
    emptyLoadingView = std::make_shared<EmptyLoadingView>();
    emptyLoadingView->setFrame(view()->bounds());
    emptyLoadingView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    emptyLoadingView->setBackgroundColor(kScreenColor);
    emptyLoadingView->setAccessibilityIdentifier("profile.overlay");
    emptyLoadingView->setHidden(true);
    // Taps on the overlay's retry button come back through didClickTryAgain, which loads the
    // profile again.
    emptyLoadingView->delegate = this;
    view()->addSubview(emptyLoadingView);
}

void UsersTalentNewViewController::fillHeader(const OtherUsersTalentProfileEntityModel& profile) {
    kits::imagecache::setImage(*userImageView, profile.thumbnail, platform::UIImage::named("svgProfileUser"));
    fullnameLabel->setText(profile.displayName);
    // A nickname "anna" is shown as "@anna"; a missing one becomes a bare "-", without the at
    // sign.
    usernameLabel->setText(profile.nickname ? "@" + *profile.nickname : "-");
    followersLabel->setText(std::to_string(profile.totalFollowers) + " followers");
    judgesView->setHidden(!profile.isJudge());
}

void UsersTalentNewViewController::followersBtnDidPressed() {
    if (presenter) {
        presenter->openFollowers();
    }
}

void UsersTalentNewViewController::shareBtnDidPressed() {
    // Points at the optional profile inside the presenter's state, so there are two ways to have
    // nothing to share: no presenter gives a null pointer, and a profile not yet loaded gives an
    // empty optional. Both end in a silent return.
    const auto* profile = presenter ? &presenter->state().profileData : nullptr;
    if (!profile || !*profile) {
        return;
    }
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{(*profile)->profileURL + " #orvoplus #homeoftalent"});
    present(std::move(sheet), true);
}

void UsersTalentNewViewController::settingBtnDidPressed() {
    if (presenter) {
        presenter->openSettings();
    }
}

void UsersTalentNewViewController::photoBtnDidPressed() {
    ProfilePhotoPick::start(*this, &UsersTalentNewViewController::photoPicked);
}

void UsersTalentNewViewController::photoPicked(platform::UIImagePtr image) {
    // A null image ends the flow without a message, while an image that cannot be turned into
    // upload data is reported in a banner. Nothing is sent in either case.
    if (!image || !presenter) {
        return;
    }
    auto jpeg = ProfilePhotoPick::upload(image);
    if (!jpeg) {
        showAlertBanner("The photo could not be read");
        return;
    }
    presenter->uploadProfileImage(*jpeg);
}

void UsersTalentNewViewController::showProfileLoading(bool isLoading) {
    emptyLoadingView->showLoading(isLoading);
}

void UsersTalentNewViewController::showProfileError(const std::string& message) {
    emptyLoadingView->showError(std::nullopt, message, "Retry");
    collectionView->reloadData();
}

void UsersTalentNewViewController::drawProfile(const UsersTalentNewState& state) {
    // Comes first so that a running pull ends even when the state holds no profile. In that case
    // the header keeps its earlier content, but the tabs are still rebuilt.
    resetScroll();
    if (state.profileData) {
        fillHeader(*state.profileData);
    }
    drawTabs(state);
}

void UsersTalentNewViewController::showPhotoLoading(bool isLoading) {
    showLoading(*this, isLoading);
}

void UsersTalentNewViewController::showPhotoError(const std::string& message) {
    showAlert(*this, std::string(), message, "OK");
}

void UsersTalentNewViewController::displayProfilePicture(const ProfilePictureModel& answer) {
    showSnackbar(*this, "Your profile has been updated");
    // The snackbar is found again by its identifier among the direct subviews of the page, so this
    // loop has to follow showSnackbar. It recolours whatever carries that identifier.
    for (const auto& child : view()->subviews()) {
        if (child->accessibilityIdentifier() == kSnackbarIdentifier) {
            child->setBackgroundColor(platform::UIColor::rgb255(75, 141, 5));
        }
    }
    const std::optional<std::string> photo = answer.data ? answer.data->photo : std::nullopt;
    // Joins the path from the answer's meta part with the file name: "p/" and "a.jpg" give
    // "p/a.jpg". Without a name the address ends in "-", and that is still handed to the image
    // view along with the default picture.
    const std::string address = answer.meta.imagePath + photo.value_or("-");
    // Only an answer that names the new picture changes the stored profile.
    if (photo) {
        // The lambda captures the local address by reference, so this relies on updateData running
        // it before returning, not keeping it for later.
        ProfileStore::updateData([&address](DataProfileModel& data) { data.photoUrl = address; });
    }
    kits::imagecache::setImage(*userImageView, address, platform::UIImage::named("svgProfileUser"));
}

void UsersTalentNewViewController::didClickTryAgain() {
    if (presenter) {
        presenter->getMyProfile();
    }
}

void UsersTalentNewViewController::resetScroll() {
    // Switching scrolling off and on again cancels a drag in progress, so a finger still on the
    // screen does not carry on pulling after the content has changed.
    topScrollView->setScrollEnabled(false);
    topScrollView->setScrollEnabled(true);
    collectionView->setScrollEnabled(false);
    collectionView->setScrollEnabled(true);
    topScrollView->setUserInteractionEnabled(true);
    collectionView->setUserInteractionEnabled(true);
    if (const auto& control = topScrollView->refreshControl()) {
        control->endRefreshing();
    }
}

// Lets the header follow a pull on the list. Offsets up to 1 are copied to the outer view, so a
// list pulled to -30 moves the header down by 30, while at 40 the method returns and just the list
// moves.
void UsersTalentNewViewController::listsScrolled(platform::UIScrollView& scrollView) {
    if (&scrollView != collectionView.get()) {
        return;
    }
    const auto offset = scrollView.contentOffset();
    if (offset.y > 1) {
        return;
    }
    topScrollView->setContentOffset(offset, false);
    const auto& control = topScrollView->refreshControl();
    // Starts a refresh once the pull passes the threshold. beginRefreshing only shows the spinner
    // and does not fire the control's action, so valueChanged is sent explicitly. The isRefreshing
    // check stops the many scroll callbacks of one pull from each asking for the profile.
    if (offset.y < -kPullToRefresh && control && !control->isRefreshing()) {
        control->beginRefreshing();
        control->sendActions(platform::valueChanged);
    }
}

void UsersTalentNewViewController::setHasNewTasks(bool hasNew) {
    if (presenter) {
        // Leaves the badge alone here; drawing it is the job of drawTaskBadge, which drawTabs
        // calls with the flag from the state.
        presenter->setHasNewTasks(hasNew);
    }
}

// Rebuilds the strip from nothing, since a judge has two tabs and others have three. Any badge
// sits on the old bar and goes with it, so it is drawn again at the end, after tabBar points to
// the new one.
void UsersTalentNewViewController::drawTabs(const UsersTalentNewState& state) {
    for (const auto& child : tabbarView->subviews()) {
        child->removeFromSuperview();
    }
    const double width = tabbarView->bounds().size.width;
    tabBar = std::make_shared<platform::MDCTabBar>(platform::CGRect{0, 0, width, 35});
    tabBar->setAccessibilityIdentifier("profile.tabs.bar");
    // The numbers beside the titles start at 1, whereas selectedTab is compared with an index from
    // 0: a selectedTab of 1 marks "Competitions", whose number is 2.
    if (state.isJudge()) {
        tabBar->setItems({{"Video Comments", 1}, {"Competitions", 2}});
    } else {
        tabBar->setItems({{"Videos", 1}, {"Competitions", 2}, {"Tasks", 3}});
    }
    tabBar->setItemTitleColor(platform::UIColor::white());
    for (std::size_t index = 0; index < tabBar->items().size(); ++index) {
        if (auto* label = tabBar->itemButton(index)->titleLabel()) {
            const bool selected = static_cast<int>(index) == state.selectedTab;
            label->setFont(platform::UIFont::named(selected ? "OpenSans-SemiBold" : "OpenSans-Regular", 13)
                               .value_or(platform::UIFont::systemFont(13)));
        }
    }
    tabBar->setTintColor(platform::UIColor(0.859, 0.133, 0.212, 1));
    tabBar->setSelectionIndicatorColor(platform::UIColor(0.859, 0.133, 0.212, 1));
    auto indicator = std::make_shared<TabIndicator>();
    indicator->underlineHeight = 13;
    tabBar->selectionIndicatorTemplate = indicator;
    tabBar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight |
                                platform::flexibleTopMargin | platform::flexibleBottomMargin);
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this method
    // cannot be called from the constructor.
    tabBar->delegate = std::dynamic_pointer_cast<UsersTalentNewViewController>(shared_from_this());
    tabbarView->addSubview(tabBar);
    // selectedTab has to be a valid index for the items chosen above: 0 to 1 for a judge, 0 to 2
    // otherwise. A negative value would turn into a huge unsigned one in the cast.
    tabBar->setSelectedItem(static_cast<std::size_t>(state.selectedTab), false);
    drawTaskBadge(state.isHaveNew);
    collectionView->setContentOffset({0, 0}, false);
}

void UsersTalentNewViewController::drawTaskBadge(bool hasNew) {
    if (hasNew) {
        addBadge(kTasksPosition);
    } else {
        removeBadges();
    }
    if (auto* tabs = tabBarController()) {
        // Keeps the app's tab bar in step with the strip: of the five counts, just the last can be
        // non-zero, and passing 0 there withdraws it.
        setBadges(*tabs, {0, 0, 0, 0, hasNew ? 1 : 0});
    }
}

void UsersTalentNewViewController::drawSignedOut() {
    if (auto* tabs = tabBarController()) {
        tabs->setSelectedIndex(0);
    }
}

void UsersTalentNewViewController::addBadge(int position) {
    // An empty bar has to be turned away here, because the item width below divides by the number
    // of items.
    if (!tabBar || tabBar->items().empty()) {
        return;
    }
    // Clearing first keeps at most one badge on the bar, however often this is called.
    removeBadges();
    const double width = tabBar->bounds().size.width;
    const double item = width / static_cast<double>(tabBar->items().size());
    auto badge = std::make_shared<ImageTabBadge>(platform::CGRect{0, 0, 18, 18});
    badge->setImage(platform::UIImage::named("ic_badge_ZAP"));
    badge->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    badge->setClipsToBounds(true);
    badge->layer()->setCornerRadius(9);
    badge->setTag(position);
    badge->setAccessibilityIdentifier("profile.tasks.badge");
    // Puts the centre in the right part of the tab. With a width of 390 and three tabs, item is
    // 130, so position 2 gives 390 - 43.3 + 12 = 358.7, and the 18-point badge starts at about
    // 349.7.
    const double centreX = item * (position + 1) - item / 3 + 12;
    badge->setFrame({centreX - 9, tabBar->bounds().size.height / 2 - 9, 18, 18});
    tabBar->addSubview(badge);
}

void UsersTalentNewViewController::removeBadges() {
    if (!tabBar) {
        return;
    }
    for (const auto& child : tabBar->subviews()) {
        // The bar's other subviews are its own parts, so the type check picks out the badges and
        // leaves the rest in place.
        if (dynamic_cast<ImageTabBadge*>(child.get())) {
            child->removeFromSuperview();
        }
    }
}

void UsersTalentNewViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                       const platform::MDCTabBarItem& item) {
    // The list jumps to the top only if the presenter accepts the choice by returning true;
    // otherwise it keeps its position. The tag passed on is the number given to the item in
    // drawTabs, not its index.
    if (presenter && presenter->tabSelected(item.tag)) {
        collectionView->setContentOffset({0, 0}, false);
    }
}

void UsersTalentNewViewController::showListLoading(bool isLoading) {
    if (isLoading) {
        activityIndicatorView->startAnimating();
        // List and spinner take turns: the list is hidden while loading and shown again
        // afterwards, when resetScroll also ends a pull that may have started the load.
        collectionView->setHidden(true);
        return;
    }
    activityIndicatorView->stopAnimating();
    collectionView->setHidden(false);
    resetScroll();
}

// The redraw kind decides how much the user's scrolling is disturbed. toTop returns to the start
// and stops a drag, rows reloads with offset and drag left alone, and anything else stops the drag
// but sets no offset. The list is reloaded in all cases.
void UsersTalentNewViewController::drawLists(const UsersTalentNewState&, UsersTalentNewRedraw how) {
    if (how == UsersTalentNewRedraw::toTop) {
        collectionView->setContentOffset({0, 0}, false);
    }
    if (how != UsersTalentNewRedraw::rows) {
        resetScroll();
    }
    collectionView->reloadData();
}

void UsersTalentNewViewController::stopLoadMore() {
    lists_->stopFooterSpinner();
}

void UsersTalentNewViewController::holdLoadMore() {
    platform::WeakRef<UsersTalentNewViewController> self(this);
    // The page may close during the wait, so the block holds it weakly and checks both screen and
    // presenter when it runs, not when it is scheduled.
    platform::RunLoop::main().asyncAfter(kLoadMoreHold, [self] {
        if (auto* screen = self.get(); screen && screen->presenter) {
            screen->presenter->loadMoreHoldEnded();
        }
    });
}

void UsersTalentNewViewController::showErrorMessageTaskChecker(const std::string& message) {
    // The message is an argument and not the format string, so a percent sign in it is printed as
    // it is. The text goes to standard output and nothing on screen changes.
    std::printf("showErrorMessageTaskChecker %s\n", message.c_str());
}

} // namespace orvo
