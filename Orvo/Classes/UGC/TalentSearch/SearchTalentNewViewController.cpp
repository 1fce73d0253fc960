/*
 * Draws the talent search screen and hands the user's actions to the presenter, keeping no results
 * of its own. Its views are built in code and registered as a nib, which fills the outlets before
 * viewDidLoad sets up the field, the list source, the sign-in observer and the tabs. Typing, tab
 * changes, pulls and sign-in changes go to the presenter, which answers with calls that show
 * loading, redraw the list or raise an alert. The text in the field is shared ground: the list
 * source reads it at layout, and together with the presenter's state it decides between results
 * and past searches.
 */
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewListSource.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

using platform::CGRect;
using platform::CGSize;
using platform::IndexPath;
using platform::UIColor;
using Flow = platform::UICollectionViewFlowLayout;

namespace {

constexpr double kTopBar = 52;
constexpr double kFieldHeight = 37;
constexpr double kTabHeight = 35;
// Posted when the user signs in or out.
const char* const kSignInChanged = "updatePageToHomeAfterLogin";

// The stand-in artwork of the search field's icon, the judges badge and the avatar placeholder.
void registerSearchImages() {
    // Each image is looked up first, so artwork already present under the name is kept and a
    // second screen registers nothing again.
    if (!platform::UIImage::named("searchIcon"))
        platform::registerFilledNamedImage("searchIcon", {18, 18}, UIColor(0.592, 0.592, 0.592, 1));
    if (!platform::UIImage::named("ic_judges"))
        platform::registerFilledNamedImage("ic_judges", {18, 18}, UIColor(0.98, 0.75, 0.1, 1));
    if (!platform::UIImage::named("svgProfileUser"))
        platform::registerFilledNamedImage("svgProfileUser", {60, 60}, UIColor(0.36, 0.36, 0.36, 1));
}

// Serves as the nib's factory: it lays the views out from the main screen's bounds and returns the
// root as the single top-level view. On a screen 390 wide the field starts at 52 and is 390 - 68 =
// 322 wide, which leaves 16 free at the right.
std::vector<std::shared_ptr<platform::UIView>> makeSearchViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    const double top = 44;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(UIColor(0.1, 0.1, 0.1, 1));
    auto back = nibparts::add(*root, nibparts::button("\u2190", UIColor::white(), std::nullopt),
                              CGRect{8, top + 8, 36, kFieldHeight}, "search.back");
    back->setImage(platform::UIImage::named("backArrow"));
    auto field = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                               CGRect{52, top + 8, width - 68, kFieldHeight}, "search.field");
    field->setTextColor(UIColor::white());
    field->setFont(platform::UIFont::systemFont(15));
    auto tabs = nibparts::add(*root, std::make_shared<platform::UIView>(),
                              CGRect{0, top + kTopBar, width, kTabHeight}, "search.tabs");
    // The list starts 8 below the tabs: 44 + 52 + 35 + 8 = 139. On a screen 844 high it is
    // therefore 705 high at first, until viewDidLayoutSubviews shortens it for the tab bar.
    const double listTop = top + kTopBar + kTabHeight + 8;
    auto list =
        nibparts::add(*root, std::make_shared<platform::UICollectionView>(CGRect{}, std::make_shared<Flow>()),
                      CGRect{0, listTop, width, bounds.size.height - listTop}, "search.list");
    list->setBackgroundColor(UIColor::clear());
    auto indicator = nibparts::add(
        *root,
        std::make_shared<platform::UIActivityIndicatorView>(platform::UIActivityIndicatorViewStyle::large),
        CGRect{width / 2 - 18, bounds.size.height / 2 - 18, 37, 37}, "search.loading");
    indicator->setColor(UIColor::white());
    indicator->setHidesWhenStopped(true);
    // The outlets are filled only when the owner is this screen. They are set from plain pointers,
    // so the view tree, not the outlet, has to keep the views alive, and the methods below check
    // an outlet before using it.
    if (auto* screen = dynamic_cast<SearchTalentNewViewController*>(owner)) {
        screen->backBtn = back.get();
        screen->searchField = field.get();
        screen->tabbarView = tabs.get();
        screen->collectionView = list.get();
        screen->activityIndicatorView = indicator.get();
    }
    return {root};
}

} // namespace

SearchTalentNewViewController::SearchTalentNewViewController()
    : BaseViewController("SearchTalentNewViewController") {
    // The registration is shared by name, so it is made once and later screens reuse it.
    if (!platform::UINib::exists(nibName()))
        platform::UINib::registerNib(nibName(), makeSearchViews);
}

SearchTalentNewViewController::~SearchTalentNewViewController() = default;

void SearchTalentNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The views are set up before the history is asked for, because its answer is drawn through
    // the list and the source attached here.
    setupView();
    setupTabBar();
    if (presenter)
        presenter->getHistory();
}

// Needs the presenter already wired, since the list source is given it here; the module is
// therefore assembled before the view loads.
void SearchTalentNewViewController::setupView() {
    registerSearchImages();
    if (auto* field = searchField.get()) {
        // Half the field's height of 37, which makes its ends fully round; the empty left view of
        // 17 further down keeps the text clear of that curve.
        field->layer()->setCornerRadius(18.5);
        field->setClipsToBounds(true);
        field->setReturnKeyType(platform::UIReturnKeyType::search);
        field->layer()->setBorderWidth(1);
        field->layer()->setBorderColor(UIColor(0.592, 0.592, 0.592, 1));
        auto container = std::make_shared<platform::UIView>(CGRect{0, 0, 38, 37});
        container->setBackgroundColor(UIColor::clear());
        auto icon = std::make_shared<platform::UIButton>(CGRect{0, 0, 38, 37});
        icon->setAccessibilityIdentifier("search.icon");
        icon->setImage(platform::UIImage::named("searchIcon"));
        icon->addTarget(this, &SearchTalentNewViewController::searchBtnDidPressed, platform::touchUpInside);
        container->addSubview(icon);
        field->setRightView(container);
        field->setRightViewMode(platform::UITextFieldViewMode::always);
        field->setPlaceholder("search");
        field->setTintColor(UIColor::white());
        field->setLeftView(std::make_shared<platform::UIView>(CGRect{0, 0, 17, 37}));
        field->setLeftViewMode(platform::UITextFieldViewMode::always);
        field->setDelegate(this);
    }
    if (auto* back = backBtn.get())
        back->addTarget(this, &SearchTalentNewViewController::backBtnDidPressed, platform::touchUpInside);
    registerStateViewNibs();
    // The list source belongs to the screen, so its callback holds the screen weakly and the two
    // do not keep each other alive. The text is read at each call rather than copied now; with the
    // screen gone it counts as empty.
    platform::WeakRef<SearchTalentNewViewController> page = this;
    lists_ = std::make_shared<SearchTalentNewListSource>(presenter, [page] {
        const auto* screen = page.get();
        return screen ? screen->searchText() : std::string();
    });
    if (auto* list = collectionView.get())
        lists_->attach(*list);
    platform::WeakRef<SearchTalentNewViewController> self = this;
    // Starts from an empty list, so that only the observer added next is kept. Its handler looks
    // the screen up at every post and does nothing once it has gone.
    observers_.clear();
    observers_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
        kSignInChanged, [self](const platform::Notification&) {
            if (auto* screen = self.get())
                screen->didFinishLoginZAP();
        }));
    const auto& refresh = refreshControl();
    refresh->setTintColor(UIColor::red());
    refresh->addTarget(static_cast<BaseViewController*>(this), &BaseViewController::triggerRefreshControl,
                       platform::valueChanged);
    if (auto* list = collectionView.get())
        list->addSubview(refresh);
}

void SearchTalentNewViewController::setupTabBar() {
    auto* holder = tabbarView.get();
    if (!holder)
        return;
    tabBar = std::make_shared<platform::MDCTabBar>(CGRect{0, 0, holder->bounds().size.width, kTabHeight});
    tabBar->setAccessibilityIdentifier("search.tabBar");
    // The tags, not the positions, are what tabSelected understands: 1 for videos and 2 for users.
    // A tag it does not know is ignored there, so a new tab needs a change in the presenter too.
    tabBar->setItems({{"Videos", 1}, {"User", 2}});
    tabBar->setItemTitleColor(UIColor::white());
    tabBar->selectionIndicatorTemplate = tabIndicator_;
    tabBar->setSelectionIndicatorColor(UIColor(0.859, 0.133, 0.212, 1));
    // shared_from_this needs a shared_ptr that already owns the screen, so this setup cannot move
    // into the constructor.
    tabBar->delegate = std::dynamic_pointer_cast<SearchTalentNewViewController>(shared_from_this());
    holder->addSubview(tabBar);
    // The holder takes over the height the bar really has, which need not be the height it was
    // created with.
    holder->setFrame({holder->frame().origin.x, holder->frame().origin.y, holder->frame().size.width,
                      tabBar->frame().size.height});
    // Index 0 is the Videos item, in step with the state's isVideos, which starts as true.
    // Reordering the items without changing both would mark one tab and search the other.
    tabBar->setSelectedItem(0, false);
}

void SearchTalentNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(true);
    // The bar is hidden at each appearance because viewWillDisappear shows it again for the next
    // screen in the stack.
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
    // Rows are rebuilt on return, as the presenter's state may have changed while the screen was
    // covered.
    if (auto* list = collectionView.get())
        list->reloadData();
}

void SearchTalentNewViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    auto* list = collectionView.get();
    if (!list)
        return;
    // The list ends where the section's tab bar begins.
    double bottom = view()->bounds().size.height;
    if (auto* tabs = tabBarController(); tabs && !tabs->tabBar().isHidden())
        bottom = std::min(bottom, tabs->tabBar().frame().origin.y);
    // The list is only shortened, and one that already ends higher is left alone. With the list at
    // 139 and 705 high, and the tab bar at 761, its end of 844 is too low and the height becomes
    // 761 - 139 = 622. The lower limit of 0 prevents a negative height.
    const auto frame = list->frame();
    if (frame.origin.y + frame.size.height > bottom)
        list->setFrame(
            {frame.origin.x, frame.origin.y, frame.size.width, std::max(0.0, bottom - frame.origin.y)});
}

void SearchTalentNewViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(true);
}

void SearchTalentNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

std::string SearchTalentNewViewController::searchText() const {
    const auto* field = searchField.get();
    return field ? field->text() : std::string();
}

void SearchTalentNewViewController::fillSearchField(const std::string& text) {
    if (auto* field = searchField.get())
        field->setText(text);
}

// Starting a search.

bool SearchTalentNewViewController::shouldChangeCharacters(platform::UITextField&, platform::TextRange range,
                                                           const std::string& replacement) {
    // Refuses a single space at the very start. Pasted text such as " cat" still passes, because
    // the replacement is more than one space, so returnPressed has to cope with blanks itself.
    return range.location != 0 || replacement != " ";
}

bool SearchTalentNewViewController::textFieldShouldReturn(platform::UITextField& field) {
    // The keyboard stays up when the presenter reports that nothing was searched. Resigning ends
    // the editing, so textFieldDidEndEditing then logs the text.
    if (presenter && presenter->returnPressed(field.text()))
        field.resignFirstResponder();
    return false;
}

void SearchTalentNewViewController::textFieldDidEndEditing(platform::UITextField& field) {
    // Runs however the editing ends, be it by the return key or by the search icon, and not only
    // after a search.
    AnalyticManager::shared().logZapSearchBarClicked(field.text());
}

void SearchTalentNewViewController::searchBtnDidPressed() {
    auto* field = searchField.get();
    if (!field)
        return;
    // The icon has two roles: during editing it closes the keyboard and searches, otherwise it
    // just puts the cursor in the field. The click is logged in both cases.
    if (field->isFirstResponder()) {
        view()->endEditing(true);
        if (presenter)
            presenter->searchIconPressed(field->text());
    } else {
        field->becomeFirstResponder();
    }
    AnalyticManager::shared().logZapSearchClicked();
}

void SearchTalentNewViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                        const platform::MDCTabBarItem& item) {
    if (presenter)
        presenter->tabSelected(item.tag);
}

void SearchTalentNewViewController::refreshData() {
    // The refresh control keeps spinning after this call; showSearchLoading(false) or
    // endRefreshing stops it.
    if (presenter)
        presenter->refreshPulled();
}

void SearchTalentNewViewController::backBtnDidPressed() {
    if (presenter && presenter->router)
        presenter->router->backToHome();
}

void SearchTalentNewViewController::didFinishLoginZAP() {
    // Signed out, the counts on the five tabs go back to zero; after signing in the badges are
    // left as they are.
    if (!ProfileStore::isSignedIn())
        if (auto* tabs = tabBarController())
            setBadges(*tabs, {0, 0, 0, 0, 0});
    // The field is emptied before the presenter is told, because the list follows the field's
    // text: leftover text would make it choose results instead of the past searches.
    fillSearchField("");
    if (presenter)
        presenter->signInChanged();
}

// What the presenter tells the screen.

void SearchTalentNewViewController::showSearchLoading(bool isLoading) {
    auto* indicator = activityIndicatorView.get();
    auto* list = collectionView.get();
    if (!indicator || !list)
        return;
    // The end of loading undoes both ways of starting it, so it need not know whether a pull or a
    // plain search began.
    if (!isLoading) {
        indicator->stopAnimating();
        list->setHidden(false);
        refreshControl()->endRefreshing();
        return;
    }
    // A pulled refresh already shows its own spinner inside the list, so the list has to stay
    // visible and the central indicator stays off. Any other first page hides the list behind the
    // central indicator.
    if (refreshControl()->isRefreshing()) {
        indicator->stopAnimating();
        list->setHidden(false);
    } else {
        indicator->startAnimating();
        list->setHidden(true);
    }
}

void SearchTalentNewViewController::endRefreshing() {
    refreshControl()->endRefreshing();
}

// The state passed in is not used: reloading makes the list ask its source, which was given the
// presenter at setup. The scroll to the top comes after the reload and is not animated.
void SearchTalentNewViewController::drawList(const SearchTalentNewState&, bool toTop) {
    auto* list = collectionView.get();
    if (!list)
        return;
    list->reloadData();
    if (toTop)
        list->setContentOffset({0, 0}, false);
}

void SearchTalentNewViewController::stopLoadMore() {
    // The list source is created in setupView, so this may be called only after the view has
    // loaded.
    lists_->stopFooterSpinner();
}

void SearchTalentNewViewController::showFollowLoading(bool isLoading) {
    showLoading(*this, isLoading);
}

void SearchTalentNewViewController::showFollowFailure(const std::string& message) {
    showAlert(*this, std::string(), message, "OK");
}

void SearchTalentNewViewController::showSignInPrompt() {
    showCustomDialog(*this, "\nto access this feature.");
}

} // namespace orvo
