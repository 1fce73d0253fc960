/*
 * Shows the settings list with a sign-out button below it and passes taps on to the presenter. A
 * registered builder creates the views and fills the weak outlets, viewDidLoad connects them, and
 * each layout pass places them again above the tab bar. The rows live in listTableView, which
 * setupList rebuilds from the stored profile before it reloads the table, so row count, cells and
 * taps read the same list. Sign-out states come back through drawSignOut, whose callback logs the
 * event and leaves the screen.
 */
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsPresenter.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsTableViewCell.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/SignOutOverlay.hpp"
#include "ScreenKit/Helpers/TabBarEdge.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using Settings = TalentSettingsViewController;

namespace {

constexpr const char* kSettingsNib = "TalentSettingsViewController";
// Where the list starts, and how far the list and the sign-out button end above the bottom.
constexpr double kListTop = 96;
// Measured, like the button's gap, from the bottom edge up. The button's top lies 80 points above
// that edge and the list ends at 96, which leaves 16 points between them.
constexpr double kListBottomGap = 96;
constexpr double kLogoutBottomGap = 80;

// Builds the view tree for the registered name and hands the table and button to the owning
// screen. An owner of another class still gets the views, but no outlets are set.
std::vector<std::shared_ptr<platform::UIView>> makeSettingsViews(platform::Object* owner) {
    auto* screen = dynamic_cast<Settings*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto table =
        nibparts::add(*root, std::make_shared<platform::UITableView>(),
                      CGRect{0, kListTop, width, height - kListTop - kListBottomGap}, "settings.table");
    table->setBackgroundColor(palette::darkGrey);
    auto logout = nibparts::add(*root, nibparts::button("Log Out", UIColor::white(), palette::red),
                                CGRect{24, height - kLogoutBottomGap, width - 48, 44}, "settings.logout");
    // The outlets are weak: the root view holds the table and button once the local pointers are
    // gone.
    if (screen != nullptr) {
        screen->tableView = table.get();
        screen->logoutBtn = logout.get();
    }
    return {root};
}

} // namespace

// The first instance registers the builder under the name given to the base class; later instances
// find it there and skip the step.
TalentSettingsViewController::TalentSettingsViewController() : BaseViewController(kSettingsNib) {
    if (!platform::UINib::exists(kSettingsNib)) {
        platform::UINib::registerNib(kSettingsNib, makeSettingsViews);
    }
}

// The table gets its cell class and data source before setupList reloads it, so the first reload
// can already ask for rows.
void TalentSettingsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigationItem();
    setupTableView();
    setupList();
    if (auto* button = logoutBtn.get()) {
        button->addTarget(this, &Settings::requestLogout, platform::touchUpInside);
    }
}

void TalentSettingsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    // The title and back button sit in the navigation bar, so it has to be visible even when the
    // previous screen hid it.
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, animated);
    }
}

void TalentSettingsViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    setupList();
}

// The frames are set by hand, so they are worked out again after each layout pass, replacing the
// first ones that were based on the full screen height.
void TalentSettingsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    fitAboveTabBar();
}

// The sign-out button keeps its place above the bottom of what the screen shows: the top of the
// section's tab bar, which stays shown over the settings, or the screen's own bottom; the list ends
// above the button.
void TalentSettingsViewController::fitAboveTabBar() {
    auto* button = logoutBtn.get();
    auto* table = tableView.get();
    if (button == nullptr || table == nullptr) {
        return;
    }
    // With a bottom of 763, the button runs from 683 to 727 and the list from 96 to 667, a height
    // of 571.
    const double bottom = bottomAboveTabBar(*this);
    const double width = view()->bounds().size.width;
    button->setFrame({24, bottom - kLogoutBottomGap, width - 48, 44});
    // Below a bottom of 192 the height would turn negative, so it stops at zero.
    table->setFrame({0, kListTop, width, std::max(0.0, bottom - kListTop - kListBottomGap)});
}

void TalentSettingsViewController::setupNavigationItem() {
    auto title = nibparts::label(
        platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::systemFont(14)),
        UIColor::white(), 1, platform::NSTextAlignment::center);
    title->setText("Settings");
    title->sizeToFit();
    navigationItem().setTitleView(title);
    // If no image has this name, a 24 by 24 one is registered first, so the lookup for the button
    // has something to find.
    if (!platform::UIImage::named("ic_back_white")) {
        platform::UIImage::registerNamed("ic_back_white", {24, 24});
    }
    auto back = std::make_shared<platform::UIBarButtonItem>(platform::UIImage::named("ic_back_white"));
    back->setTarget(this, &Settings::BackbtnPressed);
    navigationItem().setLeftBarButtonItem(back);
}

void TalentSettingsViewController::BackbtnPressed(platform::UIBarButtonItem*) {
    // Fetched before the pop: once the screen has left the navigation stack it may no longer reach
    // its tab bar controller.
    auto* tabs = tabBarController();
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
    if (tabs != nullptr) {
        tabs->tabBar().setHidden(false);
    }
}

void TalentSettingsViewController::setupTableView() {
    auto* table = tableView.get();
    if (table == nullptr) {
        return;
    }
    // An empty footer keeps a plain table from drawing separator lines for empty rows below the
    // last one.
    table->setTableFooterView(std::make_shared<platform::UIView>(CGRect{0, 0, 0, 0}));
    table->registerClass<TalentSettingsTableViewCell>(TalentSettingsTableViewCell::kReuseIdentifier);
    table->setDelegate(this);
    table->setDataSource(this);
}

// Replaces the whole list and then reloads. Without a stored profile the first row's name is
// empty. That row carries no image name because cellForRow loads the profile photo for it.
void TalentSettingsViewController::setupList() {
    const auto profile = ProfileStore::read();
    const std::string name = profile && profile->data ? profile->data->displayName : "";
    using Kind = TalentSettingsNavigationType;
    listTableView = {
        {Kind::EditProfile, name, ""},
        {Kind::VideoArchive, "Video Archive", "ic_ugc_video_archive"},
        {Kind::TAC, "Terms & Conditions", "ic_tnc"},
        {Kind::PrivacyPolicy, "Privacy Policy", "ic_privacy"},
        {Kind::Help, "Help", "ic_ugc_help"},
        {Kind::FAQ, "FAQ", "ic_ugc_faq"},
    };
    if (auto* table = tableView.get()) {
        table->reloadData();
    }
}

void TalentSettingsViewController::requestLogout() {
    if (presenter) {
        presenter->requestLogout();
    }
}

int TalentSettingsViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(listTableView.size());
}

std::optional<platform::CGFloat> TalentSettingsViewController::heightForRow(platform::UITableView&,
                                                                            platform::IndexPath) {
    return kRowHeight;
}

// Fills a reused or new cell from the list entry of the same index. The profile row reads its
// photo from the store at this moment, while its name was copied when the list was built.
std::shared_ptr<platform::UITableViewCell>
TalentSettingsViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto reused = table.dequeueReusableCell(TalentSettingsTableViewCell::kReuseIdentifier, indexPath);
    auto cell = std::dynamic_pointer_cast<TalentSettingsTableViewCell>(reused);
    // A cell of another class has none of these outlets, so it is returned unfilled.
    if (!cell) {
        return reused;
    }
    // Row numbers come from numberOfRows on this same vector; an index past its end would make
    // at() throw.
    const auto& item = listTableView.at(static_cast<std::size_t>(indexPath.row()));
    if (auto* label = cell->SettingsLabel.get()) {
        label->setText(item.Name.value_or(""));
    }
    auto* icon = cell->SettingsImage.get();
    auto* dot = cell->redDot.get();
    // Both branches set the background and the dot, since a reused cell still carries the values
    // of the row it showed before.
    if (item.Tipe == TalentSettingsNavigationType::EditProfile) {
        const auto profile = ProfileStore::read();
        const auto photo = profile && profile->data ? profile->data->photoUrl : std::nullopt;
        if (icon != nullptr) {
            kits::imagecache::setImage(*icon, photo, platform::UIImage::named("ic_avatar"));
            makeCircleWithWhiteBorder(*icon);
        }
        cell->setBackgroundColor(palette::surfaceGrey);
        if (dot != nullptr) {
            dot->setHidden(false);
        }
    } else {
        if (icon != nullptr) {
            // A reused cell may still be waiting for the profile photo; without the cancel, that
            // photo could arrive late and replace this row's icon.
            kits::imagecache::cancelImageLoad(*icon);
            icon->setImage(platform::UIImage::named(item.Image.value_or("")));
            icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
            icon->setClipsToBounds(true);
        }
        cell->setBackgroundColor(palette::darkGrey);
        if (dot != nullptr) {
            dot->setHidden(true);
        }
    }
    return cell;
}

void TalentSettingsViewController::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    // Clears the highlight, which would otherwise still be there on return from the opened screen.
    table.deselectRow(indexPath, true);
    const auto& item = listTableView.at(static_cast<std::size_t>(indexPath.row()));
    // The row kind is optional, and an entry without one does nothing when tapped.
    if (presenter && item.Tipe) {
        presenter->rowTapped(*item.Tipe);
    }
}

void TalentSettingsViewController::drawSignOut(const LoadState<bool>& signOut) {
    drawSignOutOverlay(*this, signOut, [this] { completeSignOut(); });
}

// Logs the event at once but leaves the screen in a later turn of the main run loop. The weak
// reference turns that step into a no-op if the screen is gone by then.
void TalentSettingsViewController::completeSignOut() {
    AnalyticManager::shared().logSignoutClicked();
    platform::RunLoop::main().async([self = platform::WeakRef<Settings>(this)] {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        // Taken before the pop for the same reason as in BackbtnPressed, because the badges, tab
        // choice and bar below still need it.
        auto* tabs = screen->tabBarController();
        if (auto* navigation = screen->navigationController()) {
            navigation->popViewController(true);
        }
        if (tabs != nullptr) {
            setBadges(*tabs, {0, 0, 0, 0, 0});
            tabs->setSelectedIndex(0);
            tabs->tabBar().setHidden(false);
        }
    });
}

} // namespace orvo
