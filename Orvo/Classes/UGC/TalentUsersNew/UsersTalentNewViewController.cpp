#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"

#include "Classes/CustomView/ProfilePhotoPick.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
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
    registerTitledScreenNib(nibName(), "Profile");
    registerProfileImages();
}

void UsersTalentNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    setupViews();
    setupTabBar();
    setupRefreshControl();
    setupEmptyView();
}

void UsersTalentNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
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
    if (isFirst) {
        isFirst = false;
        selectedTab = 0;
        setupViews();
        setupTabBar();
        if (presenter) {
            presenter->getMyProfile();
        }
        return;
    }
    if (!ProfileStore::read()) {
        // Signed out since the last visit: back to the section's first tab, badges cleared, and
        // the next visit loads the profile afresh.
        if (auto* tabs = tabBarController()) {
            tabs->setSelectedIndex(0);
        }
        isHaveNew = false;
        refreshTaskBadge();
        isFirst = true;
    }
}

void UsersTalentNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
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

    userImageView = std::make_shared<platform::UIImageView>(
        platform::CGRect{width / 2 - kAvatarSide / 2, 56, kAvatarSide, kAvatarSide});
    userImageView->layer()->setCornerRadius(kAvatarSide / 2);
    userImageView->setClipsToBounds(true);
    userImageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    userImageView->setImage(platform::UIImage::named("svgProfileUser"));
    userImageView->setAccessibilityIdentifier("profile.picture");
    viewUser->addSubview(userImageView);
    photoBtn = headerButton(*viewUser, "+", "profile.photo");
    photoBtn->setBackgroundColor(platform::UIColor::rgb255(250, 38, 47));
    photoBtn->layer()->setCornerRadius(13);
    photoBtn->setFrame({width / 2 + kAvatarSide / 2 - 22, 56 + kAvatarSide - 24, 26, 26});
    settingBtn = headerButton(*viewUser, "Settings", "profile.settings");
    settingBtn->setFrame({width - 76, 56, 64, 28});
    shareBtn = headerButton(*viewUser, "Share", "profile.share");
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
    followersLabel = headerLabel(*followersBtn, "OpenSans-SemiBold", 13, "profile.followers.count");
    followersLabel->setFrame({0, 4, 160, 18});

    judgesView = std::make_shared<platform::UIView>(platform::CGRect{16, 59, 64, 22});
    judgesView->setBackgroundColor(platform::UIColor::rgb255(190, 152, 59));
    judgesView->layer()->setCornerRadius(11);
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
    registerListCells();
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    topScrollView->addSubview(collectionView);
    topScrollView->setContentSize({width, bounds.size.height});

    activityIndicatorView = std::make_shared<platform::UIActivityIndicatorView>();
    activityIndicatorView->setColor(platform::UIColor::rgb255(250, 38, 47));
    activityIndicatorView->setHidesWhenStopped(true);
    activityIndicatorView->setFrame({width / 2 - 10, kHeaderHeight + 60, 20, 20});
    activityIndicatorView->setAccessibilityIdentifier("profile.lists.loading");
    topScrollView->addSubview(activityIndicatorView);

    platform::WeakRef<UsersTalentNewViewController> self(this);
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
    emptyLoadingView->delegate = this;
    view()->addSubview(emptyLoadingView);
}

void UsersTalentNewViewController::fillHeader() {
    if (!profileData) {
        return;
    }
    const auto& profile = *profileData;
    kits::imagecache::setImage(*userImageView, profile.thumbnail, platform::UIImage::named("svgProfileUser"));
    fullnameLabel->setText(profile.displayName);
    usernameLabel->setText(profile.nickname ? "@" + *profile.nickname : "-");
    followersLabel->setText(std::to_string(profile.totalFollowers) + " followers");
    judgesView->setHidden(!profile.isJudge());
}

void UsersTalentNewViewController::followersBtnDidPressed() {
    if (profileData && presenter && presenter->router) {
        presenter->openFollowers(profileData->userID);
    }
}

void UsersTalentNewViewController::shareBtnDidPressed() {
    if (!profileData) {
        return;
    }
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{profileData->profileURL + " #orvoplus #homeoftalent"});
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
    if (message.empty()) {
        return;
    }
    errorMessage = message;
    emptyLoadingView->showError(std::nullopt, message, "Retry");
}

void UsersTalentNewViewController::displayMyProfile(const OtherUsersTalentProfileEntity& answer) {
    if (!answer.status || answer.status->code != 200) {
        errorMessage = answer.status ? answer.status->messageClient : std::string();
        emptyLoadingView->showError(std::nullopt, *errorMessage, "Retry");
        collectionView->reloadData();
        return;
    }
    errorMessage.reset();
    resetScroll();
    profileData = answer.data;
    fillHeader();
    setupTabBar();
    currentPage = 1;
    perPage = 0;
    totalPage = 0;
    requestFirstPage();
}

void UsersTalentNewViewController::showPhotoLoading(bool isLoading) {
    showLoading(*this, isLoading);
}

void UsersTalentNewViewController::showPhotoError(const std::string& message) {
    showAlert(*this, std::string(), message, "OK");
}

void UsersTalentNewViewController::displayProfilePicture(const ProfilePictureModel& answer) {
    showSnackbar(*this, "Your profile has been updated");
    for (const auto& child : view()->subviews()) {
        if (child->accessibilityIdentifier() == kSnackbarIdentifier) {
            child->setBackgroundColor(platform::UIColor::rgb255(75, 141, 5));
        }
    }
    const std::optional<std::string> photo = answer.data ? answer.data->photo : std::nullopt;
    const std::string address = answer.meta.imagePath + photo.value_or("-");
    // Only an answer that names the new picture changes the stored profile.
    if (photo) {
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

void UsersTalentNewViewController::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (&scrollView != collectionView.get()) {
        return;
    }
    const auto offset = scrollView.contentOffset();
    if (offset.y > 1) {
        return;
    }
    topScrollView->setContentOffset(offset, false);
    const auto& control = topScrollView->refreshControl();
    if (offset.y < -kPullToRefresh && control && !control->isRefreshing()) {
        control->beginRefreshing();
        control->sendActions(platform::valueChanged);
    }
}

} // namespace orvo
