/*
 * Draws the account menu from the presenter's state and turns taps into pushed screens, a sign-in
 * dialog, analytics events or a sign-out. The constructor registers a builder for the interface,
 * the built table comes back through connect, and viewDidLoad makes the presenter before giving
 * the table its data source. Table and strip callbacks read the profile and the strip from the
 * presenter on each call, so a change of state shows once drawMenu reloads the table. Rows 0 and 4
 * change their cell with that state, and heightForRow repeats the same decisions. Row taps go
 * through openRow, strip pictures through didSelectItem.
 */
#include "Classes/UI/More/MoreViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/More/AccountGreeting.hpp"
#include "Classes/UI/More/AccountMenuLinks.hpp"
#include "Classes/UI/More/Cells/CellIsLogin.hpp"
#include "Classes/UI/More/Cells/CellNormal.hpp"
#include "Classes/UI/More/Cells/CellNormalAction.hpp"
#include "Classes/UI/More/Cells/CellWatch.hpp"
#include "Classes/UI/More/Cells/CellWatchImage.hpp"
#include "Classes/UI/More/Cells/VersionInfoCell.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchEvents.hpp"
#include "Classes/UI/More/ContinueWatch/ContinueWatchViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "Classes/UI/More/History/HistoryViewController.hpp"
#include "Classes/UI/More/MorePresenter.hpp"
#include "Classes/UI/More/MyList/MyListViewController.hpp"
#include "Classes/UI/More/PersonalListActions.hpp"
#include "Classes/UI/More/PersonalListFormat.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

using platform::CGFloat;
using platform::UIColor;

namespace {

// The rows' titles and icons; row 0 is the greeting, row 4 continue watching.
struct MenuRow {
    const char* title;
    const char* icon;
};
// The position in this table is the row number that cellForRow, heightForRow and the switch in
// openRow use, so moving an entry means changing those too. An eleventh entry doesn't compile
// until kRowCount grows; too few entries would leave null titles and icons at the end. Row 0's
// empty title is never drawn, because greetingCell writes its own text.
constexpr MenuRow kRows[MoreViewController::kRowCount] = {
    {"", "ic_avatar"},
    {"Scan QR Code", "ic_qr"},
    {"History", "ic_history"},
    {"My lists", "ic_mylist_more"},
    {"Continue Watching", "ic_continue_watch"},
    {"Term & Condition", "ic_tnc"},
    {"Privacy Policy", "ic_privacy"},
    {"Contact Us", "ic_contact_us"},
    {"Customer Service", "ic_customer_service"},
    {"FAQ", "ic_tnc"},
};

// Adds just the names that have no image yet, so an image already known under a name keeps its
// place. That also makes repeated calls harmless, and "ic_tnc", listed twice in the table, is
// registered once at most.
void registerMenuImages() {
    for (const auto& row : kRows) {
        if (!platform::UIImage::named(row.icon)) {
            platform::UIImage::registerNamed(row.icon, {24, 24});
        }
    }
    if (!platform::UIImage::named("ic_dot")) {
        platform::UIImage::registerNamed("ic_dot", {20, 20});
    }
}

// Builds the view tree that the interface file would hold: a root with the list inside, both at
// full screen size until viewDidLayoutSubviews fits the list to the safe area.
std::vector<std::shared_ptr<platform::UIView>> makeMenuViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto table = std::make_shared<platform::UITableView>(bounds);
    table->setBackgroundColor(palette::darkGrey);
    table->setAccessibilityIdentifier("menu.list");
    root->addSubview(table);
    // The builder receives its owner as a plain object, so the cast finds the screen that wants
    // the list. For another kind of owner the views are still built, but nobody is handed the
    // table.
    if (auto* screen = dynamic_cast<MoreViewController*>(owner)) {
        screen->connect(table);
    }
    return {root};
}

// "Hi," and a line feed in white, then the invitation in #8f8f8f.
platform::NSAttributedString visitorGreeting() {
    platform::TextAttributes white;
    white.foregroundColor = UIColor::white();
    platform::TextAttributes grey;
    grey.foregroundColor = palette::borderGrey;
    platform::NSAttributedString text("Hi,\n", white);
    text.append(
        platform::NSAttributedString("To enjoy all the features please register or sign in now.", grey));
    return text;
}

} // namespace

MoreViewController::MoreViewController() : BaseViewController("MoreViewController") {
    // The registration is shared by name while this constructor runs for each new screen, so the
    // check keeps a second instance from registering again.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeMenuViews);
    }
}

// Defaulted here and not in the header, where MorePresenter is just declared: destroying the
// unique_ptr needs the complete type.
MoreViewController::~MoreViewController() = default;

void MoreViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    registerMenuImages();
    // Must come before the data source is set and the table reloaded, since the row callbacks go
    // straight to the presenter's state without a null check.
    presenter_ = std::make_unique<MorePresenter>(this);
    dropDown.backgroundColor = UIColor::clear();
    dropDown.textColor = UIColor::white();
    dropDown.shadowColor = UIColor::clear();
    widhtScreen_ = platform::UIScreen::main().bounds().size.width;
    // The cell classes are registered before reloadData, because the callbacks dequeue by these
    // identifiers. Without a connected table the screen still loads, just with no list.
    if (tableView_) {
        tableView_->setDataSource(this);
        tableView_->setDelegate(this);
        tableView_->registerClass<CellNormal>(CellNormal::reuseIdentifier);
        tableView_->registerClass<CellNormalAction>(CellNormalAction::reuseIdentifier);
        tableView_->registerClass<CellIsLogin>(CellIsLogin::reuseIdentifier);
        tableView_->registerClass<CellWatch>(CellWatch::reuseIdentifier);
        tableView_->registerClass<VersionInfoCell>(VersionInfoCell::reuseIdentifier);
        tableView_->reloadData();
    }
}

void MoreViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Both bars are shown again on each appearance, whatever state the screen shown before left
    // them in.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, false);
    }
    setupLogoNavigationBar(*this);
    showStatusBarBackdropWithoutPillars();
    // Runs on each appearance, not just the first, so that a sign-in or sign-out made on another
    // screen is picked up on return.
    presenter_->appeared();
    // Checked after the presenter has been told, so being offline adds a banner but doesn't keep
    // the menu from refreshing.
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
}

void MoreViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    auto* root = view().get();
    if (root == nullptr || !tableView_) {
        return;
    }
    const auto insets = root->safeAreaInsets();
    const auto size = root->bounds().size;
    // The list starts below the top inset and loses both insets in height: a root 800 high with
    // insets of 90 and 80 gives a list at y 90, 630 high. The clamp to zero covers a layout pass
    // in which the root is smaller than its insets, which would otherwise give a negative height.
    tableView_->setFrame(
        {0, insets.top, size.width, std::max(0.0, size.height - insets.top - insets.bottom)});
}

// Callable once viewDidLoad has made the presenter. The result refers to the presenter's own
// state, so it follows later changes and isn't a snapshot.
const std::optional<ProfileModel>& MoreViewController::profile() const {
    return presenter_->state().profile;
}

// Null and empty mean different things to the callers: null keeps row 4 a plain row, while an
// accepted page without items still gives the taller strip row with no pictures in it. The pointer
// leads into the presenter's state, so fetch it anew in each callback and don't keep it.
const std::vector<ItemContinueWatchPageModel>* MoreViewController::stripItems() const {
    return presenter_->state().stripItems();
}

int MoreViewController::numberOfRows(platform::UITableView&, int) {
    return kRowCount;
}

std::shared_ptr<platform::UITableViewCell> MoreViewController::cellForRow(platform::UITableView& table,
                                                                          platform::IndexPath indexPath) {
    const int row = indexPath.row();
    if (row == 0) {
        return greetingCell(table);
    }
    // With no strip, row 4 falls through to the plain cell below and takes its title and icon from
    // kRows like its neighbours.
    if (row == 4 && stripItems() != nullptr) {
        return watchCell(table);
    }
    auto cell = table.dequeueReusableCell(CellNormal::reuseIdentifier, indexPath);
    // The bounds repeat the table's limits so that kRows is never read outside its ten entries; a
    // cell of an unexpected type is returned undecorated.
    if (auto* normal = dynamic_cast<CellNormal*>(cell.get());
        normal != nullptr && row > 0 && row < kRowCount) {
        normal->ivMenu->setImage(platform::UIImage::named(kRows[row].icon));
        normal->titleMenu->setText(kRows[row].title);
    }
    return cell;
}

// Chooses between two cell classes: a visitor gets the invitation with a sign-in button, a
// signed-in user the picture, the name and the drop-down button. heightForRow makes the same
// choice by the same test.
std::shared_ptr<platform::UITableViewCell> MoreViewController::greetingCell(platform::UITableView& table) {
    const auto& signedIn = profile();
    if (!signedIn) {
        auto cell = table.dequeueReusableCell(CellIsLogin::reuseIdentifier, {0, 0});
        if (auto* prompt = dynamic_cast<CellIsLogin*>(cell.get())) {
            prompt->ivMenu->setImage(platform::UIImage::named("ic_avatar"));
            prompt->titleMenu->setAttributedText(visitorGreeting());
            prompt->actionSignIn->setUserInteractionEnabled(true);
            prompt->actionSignIn->addTarget(this, &MoreViewController::doClickSignIn,
                                            platform::touchUpInside);
        }
        return cell;
    }
    auto cell = table.dequeueReusableCell(CellNormalAction::reuseIdentifier, {0, 0});
    if (auto* greeting = dynamic_cast<CellNormalAction*>(cell.get())) {
        const auto& data = signedIn->data;
        // Either the profile's data block or the address inside it may be missing. "-" then stands
        // in for the address, and "ic_avatar" is passed along as the placeholder picture.
        const std::string photo = data && data->photoUrl ? *data->photoUrl : "-";
        kits::imagecache::setImage(*greeting->ivMenu.get(), photo, platform::UIImage::named("ic_avatar"));
        makeCircleWithWhiteBorder(*greeting->ivMenu.get());
        greeting->titleMenu->setText(accountGreeting(*signedIn));
        greeting->actionMenu->setHidden(true);
        greeting->dropDownButton->addTarget(this, &MoreViewController::doClickDropDown,
                                            platform::touchUpInside);
    }
    return cell;
}

std::shared_ptr<platform::UITableViewCell> MoreViewController::watchCell(platform::UITableView& table) {
    // The path is fixed because this cell is built for row 4 alone; it has to move along with the
    // row if the menu's order changes.
    auto cell = table.dequeueReusableCell(CellWatch::reuseIdentifier, platform::IndexPath::forRow(4, 0));
    if (auto* row = dynamic_cast<CellWatch*>(cell.get())) {
        auto* strip = row->collectionView.get();
        // The strip belongs to the cell, not to this screen, so its picture class, delegate and
        // data source are set each time a cell is handed out, ahead of the reload that calls them.
        strip->registerClass<CellWatchImage>(CellWatchImage::reuseIdentifier);
        strip->setDelegate(this);
        strip->setDataSource(this);
        strip->setShowsHorizontalScrollIndicator(false);
        row->titleMenu->setText("Continue Watching >");
        row->ivMenu->setImage(platform::UIImage::named("ic_continue_watch"));
        // A dequeued cell may have shown an earlier page, so the strip is made to ask for its
        // items again.
        strip->reloadData();
    }
    return cell;
}

// Has to agree with cellForRow: the tests for row 0 and row 4 are the same in both, and changing
// one alone would give a cell the height of another kind.
std::optional<CGFloat> MoreViewController::heightForRow(platform::UITableView&,
                                                        platform::IndexPath indexPath) {
    if (indexPath.row() == 0) {
        return profile() ? CellNormalAction::kHeight : CellIsLogin::kHeight;
    }
    if (indexPath.row() == 4 && stripItems() != nullptr) {
        return CellWatch::kHeight;
    }
    return CellNormal::kHeight;
}

std::optional<CGFloat> MoreViewController::heightForHeader(platform::UITableView&, int) {
    // Nearly nothing instead of 0, which UIKit's grouped tables have been known to take as a
    // request for their default header height.
    return 0.01;
}

std::optional<CGFloat> MoreViewController::heightForFooter(platform::UITableView&, int) {
    return VersionInfoCell::kHeight;
}

std::shared_ptr<platform::UIView> MoreViewController::viewForFooter(platform::UITableView& table, int) {
    // The version line is an ordinary table cell used as the footer's view, so it doesn't count
    // among the rows and can't reach openRow.
    return table.dequeueReusableCell(VersionInfoCell::reuseIdentifier);
}

void MoreViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    openRow(indexPath.row());
}

void MoreViewController::push(std::shared_ptr<platform::UIViewController> screen) {
    // Outside a navigation controller, or with a null screen, nothing happens and the screen is
    // released.
    if (auto* navigation = navigationController(); navigation != nullptr && screen) {
        navigation->pushViewController(std::move(screen), true);
    }
}

// Rows 1 to 4 set `screen` and break to reach the sign-in test at the end; the other rows act at
// once and return, so visitors can use rows 5 to 9. A new row that needs a signed-in user must
// leave by break with `screen` set. For rows 1 to 4 the event is logged before the test, so a
// visitor's tap counts as well.
void MoreViewController::openRow(int row) {
    auto& analytics = AnalyticManager::shared();
    std::shared_ptr<platform::UIViewController> screen;
    switch (row) {
    case 0:
        // A visitor's tap on the greeting does nothing here; signing in goes through the cell's
        // own button and doClickSignIn.
        if (profile()) {
            push(ModuleBuilder::createEditProfileNewModule());
            analytics.logAccountEditProfileClicked();
        }
        return;
    case 1:
        screen = ModuleBuilder::createQRCodeModule();
        // UIKit reads this flag during the push, so it has to be set before the screen reaches
        // push below.
        screen->setHidesBottomBarWhenPushed(true);
        analytics.logScanQrcodeClicked();
        analytics.logAccountScanQrcodeClicked();
        break;
    case 2:
        screen = std::make_shared<HistoryViewController>();
        analytics.logAccountHistoryClicked();
        break;
    case 3:
        screen = std::make_shared<MyListViewController>();
        analytics.logAccountMylistClicked();
        break;
    case 4:
        screen = std::make_shared<ContinueWatchViewController>();
        analytics.logAccountContinueWatchingClicked();
        break;
    case 5:
        pushAccountWebPage(this, "Terms & Conditions", accountSiteAddress("/terms-&-conditions"),
                           TypeAnalytic::tnc);
        analytics.logAccountTncClicked();
        return;
    case 6:
        pushAccountWebPage(this, "Privacy Policy", accountSiteAddress("/privacy-policy"),
                           TypeAnalytic::privacyPolicy);
        analytics.logAccountPrivacyPolicyClicked();
        return;
    case 7:
        push(ModuleBuilder::createContactUsModule());
        analytics.logAccountContactUsClicked();
        return;
    case 8:
        openSupportChat();
        return;
    case 9:
        pushAccountWebPage(this, "FAQ", accountSiteAddress("/faq"));
        return;
    default:
        return;
    }
    // The shared gate for rows 1 to 4. For a visitor the screen just made is dropped unshown and
    // the dialog appears in its place.
    if (profile()) {
        push(std::move(screen));
    } else {
        showCustomDialog(*this, kSignInNeeded);
    }
}

void MoreViewController::openSupportChat() {
    // Without an address the tap has no effect.
    if (auto address = supportChatAddress()) {
        platform::UIApplication::shared().open(*address);
    }
}

int MoreViewController::numberOfItems(platform::UICollectionView&, int) {
    const auto* items = stripItems();
    return items ? static_cast<int>(items->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell>
MoreViewController::cellForItem(platform::UICollectionView& strip, platform::IndexPath indexPath) {
    auto cell = strip.dequeueReusableCell(CellWatchImage::reuseIdentifier, indexPath);
    auto* picture = dynamic_cast<CellWatchImage*>(cell.get());
    // A negative item number turns into a huge unsigned value, so the single comparison with
    // size() below rejects it along with numbers past the end.
    const auto index = static_cast<std::size_t>(indexPath.item);
    const auto* items = stripItems();
    if (picture == nullptr || items == nullptr || index >= items->size()) {
        return cell;
    }
    const auto& item = (*items)[index];
    const auto& page = presenter_->state().strip;
    // The image path comes from the page's meta block, not from the item, and all pictures of a
    // page share it. A page without that block passes no path.
    const std::optional<std::string> imagePath =
        page && page->meta ? std::optional<std::string>(page->meta->imagePath) : std::nullopt;
    kits::imagecache::setImage(*picture->ivWatch.get(),
                               personallist::pictureAddress(imagePath, widhtScreen_, item.landscapeImage),
                               platform::UIImage::named("placeholder_landscape"));
    picture->progressView->setProgress(personallist::watchedFraction(item.lastDuration, item.duration),
                                       false);
    return cell;
}

std::optional<platform::CGSize> MoreViewController::sizeForItem(platform::UICollectionView& strip,
                                                                platform::IndexPath) {
    const auto frame = strip.frame();
    // Two pictures fit side by side with 32 points left over for gaps: a strip 390 wide gives (390
    // - 32) * 0.5 = 179 for each, at the strip's full height.
    return platform::CGSize{(frame.size.width - 32) * 0.5, frame.size.height};
}

void MoreViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    const auto* items = stripItems();
    if (items == nullptr || index >= items->size()) {
        return;
    }
    // Copied, not referenced, so that the item is still valid for the logging call even if the
    // presenter replaces its strip while the player is being pushed.
    const ItemContinueWatchPageModel item = (*items)[index];
    pushPlayerDetail(*this, {item.contentId, item.contentTitle, item.contentType, item.programId,
                             TypeAnalytic::continueWatching, item});
    logAccountContinueWatchingOpened(item);
}

void MoreViewController::doClickDropDown(platform::UIView* sender) {
    if (sender == nullptr) {
        return;
    }
    dropDown.backgroundColor = palette::borderGrey;
    dropDown.anchorView = sender;
    // Shifts the list down by the button's own height so that it opens below the button: one 30
    // high gives an offset of {0, 30}.
    dropDown.bottomOffset = {0, sender->frame().size.height};
    dropDown.dataSource = {"Edit Profile", "Log out"};
    // The choice is made some time after this method returns, when the screen may be gone. The
    // weak reference lets the callback find that out and stop.
    dropDown.selectionAction = [self = platform::WeakRef<MoreViewController>(this)](std::size_t,
                                                                                    const std::string& item) {
        auto* menu = self.get();
        if (menu == nullptr) {
            return;
        }
        // Entries are told apart by their text, which must match dataSource letter for letter. All
        // other texts sign the user out, so a third entry needs a branch of its own.
        if (item == "Edit Profile") {
            menu->push(ModuleBuilder::createEditProfileNewModule());
        } else {
            std::puts("Logout");
            menu->presenter_->logoutTapped();
        }
    };
    dropDown.show();
}

void MoreViewController::doClickSignIn() {
    auto signIn = ModuleBuilder::createLoginNewModule();
    // Set before the push so that the sign-in screen can already report to didFinishLoginNew when
    // it is shown.
    signIn->delegate = this;
    push(signIn);
    if (tableView_) {
        tableView_->reloadData();
    }
    AnalyticManager::shared().logAccountSigninClicked();
}

void MoreViewController::didFinishLoginNew() {
    // The tab is changed by notification, so this screen needs no reference to the tab bar's
    // controller; the observer reads the number under "index".
    platform::NotificationCenter::defaultCenter().post(kSelectedIndexTabbar,
                                                       platform::UserInfo{{"index", 0}});
}

void MoreViewController::drawMenu() {
    if (tableView_) {
        tableView_->reloadData();
    }
}

void MoreViewController::successLogout() {
    // Logged when the presenter reports the sign-out finished, not at the tap in the drop-down, so
    // an attempt that fails isn't counted here. Redrawing is left to drawMenu.
    AnalyticManager::shared().logSignoutClicked();
}

} // namespace orvo
