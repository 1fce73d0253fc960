#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UGC/TalentSearch/HeaderHistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/HistoryTalentSearchNewCollectionViewCell.hpp"
#include "Classes/UGC/TalentSearch/SearchHistory.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "Extension/UserTalentSearchNewCollectionViewCell.hpp"
#include "Extension/VideoTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Date.hpp"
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
const char* const kLoadingFooter = "LoadingCollectionReusableView";
const char* const kErrorTitle = "Ooops, something went wrong";
const char* const kGreetingTitle = "Hi, let us help you find what\nyou\u2019re looking for!";
const char* const kGreetingDetail = "input your keywords to find videos and users";
const char* const kNoResultTitle = "Results Not Found";
const char* const kNoResultDetail = "Try different keywords or remove search filters";
const char* const kPageSourceUser = "search-user";
constexpr int kFollowTagBase = 100;
// Posted when the user signs in or out.
const char* const kSignInChanged = "updatePageToHomeAfterLogin";

double screenWidth() {
    return platform::UIScreen::main().bounds().size.width;
}

// The feed reads these words as list kinds of its own; a search for one of them opens the feed
// on the results handed over instead of reading it as that list.
std::string feedVideoType(const std::string& text) {
    for (const char* source : {"user", "competition", "video", "pushNotif"})
        if (text == source)
            return "home";
    return text;
}

std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The stand-in artwork of the search field's icon, the judges badge and the avatar placeholder.
void registerSearchImages() {
    if (!platform::UIImage::named("searchIcon"))
        platform::registerFilledNamedImage("searchIcon", {18, 18}, UIColor(0.592, 0.592, 0.592, 1));
    if (!platform::UIImage::named("ic_judges"))
        platform::registerFilledNamedImage("ic_judges", {18, 18}, UIColor(0.98, 0.75, 0.1, 1));
    if (!platform::UIImage::named("svgProfileUser"))
        platform::registerFilledNamedImage("svgProfileUser", {60, 60}, UIColor(0.36, 0.36, 0.36, 1));
}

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
    if (!platform::UINib::exists(nibName()))
        platform::UINib::registerNib(nibName(), makeSearchViews);
}

void SearchTalentNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
    setupTabBar();
    if (presenter)
        presenter->getHistory();
}

void SearchTalentNewViewController::setupView() {
    registerSearchImages();
    if (auto* field = searchField.get()) {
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
    if (auto* list = collectionView.get()) {
        list->registerSupplementaryClass<HeaderHistoryTalentSearchNewCollectionViewCell>(
            Flow::elementKindSectionHeader, HeaderHistoryTalentSearchNewCollectionViewCell::reuseIdentifier);
        list->registerClass<EmptyTalentSearchNewCollectionViewCell>(
            EmptyTalentSearchNewCollectionViewCell::reuseIdentifier);
        list->registerClass<HistoryTalentSearchNewCollectionViewCell>(
            HistoryTalentSearchNewCollectionViewCell::reuseIdentifier);
        list->registerClass<VideoTalentSearchNewCollectionViewCell>(
            VideoTalentSearchNewCollectionViewCell::reuseIdentifier);
        list->registerClass<UserTalentSearchNewCollectionViewCell>(
            UserTalentSearchNewCollectionViewCell::reuseIdentifier);
        list->registerSupplementaryNib(platform::UINib(kLoadingFooter), Flow::elementKindSectionFooter,
                                       kLoadingFooter);
        list->setDelegate(this);
        list->setDataSource(this);
    }
    platform::WeakRef<SearchTalentNewViewController> self = this;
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
    tabBar->setItems({{"Videos", 1}, {"User", 2}});
    tabBar->setItemTitleColor(UIColor::white());
    tabBar->selectionIndicatorTemplate = tabIndicator_;
    tabBar->setSelectionIndicatorColor(UIColor(0.859, 0.133, 0.212, 1));
    tabBar->delegate = std::dynamic_pointer_cast<SearchTalentNewViewController>(shared_from_this());
    holder->addSubview(tabBar);
    holder->setFrame({holder->frame().origin.x, holder->frame().origin.y, holder->frame().size.width,
                      tabBar->frame().size.height});
    tabBar->setSelectedItem(0, false);
}

void SearchTalentNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(true);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
    reload();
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

bool SearchTalentNewViewController::hasText() const {
    return !fieldText().empty();
}

std::string SearchTalentNewViewController::fieldText() const {
    const auto* field = searchField.get();
    return field ? field->text() : std::string();
}

void SearchTalentNewViewController::resetPage() {
    currentPage = 1;
    perPage = 0;
    totalPage = 0;
}

void SearchTalentNewViewController::reload() {
    if (auto* list = collectionView.get())
        list->reloadData();
}

void SearchTalentNewViewController::scrollToTop() {
    if (auto* list = collectionView.get())
        list->setContentOffset({0, 0}, false);
}

void SearchTalentNewViewController::searchFirstPage(const std::string& text) {
    if (!presenter || !presenter->interactor)
        return;
    if (isVideos)
        presenter->searchVideo(text, 1, perPage, false);
    else
        presenter->searchUser(text, 1, perPage, false);
}

void SearchTalentNewViewController::clearResults() {
    refreshControl()->endRefreshing();
    listVideo.clear();
    listUser.clear();
    resetPage();
}

// Starting a search.

bool SearchTalentNewViewController::shouldChangeCharacters(platform::UITextField&, platform::TextRange range,
                                                           const std::string& replacement) {
    return range.location != 0 || replacement != " ";
}

bool SearchTalentNewViewController::textFieldShouldReturn(platform::UITextField& field) {
    resetPage();
    if (trimmedBlanks(field.text()).empty()) {
        clearResults();
        if (presenter && presenter->interactor)
            presenter->getHistory();
        reload();
        scrollToTop();
        return false;
    }
    searchFirstPage(field.text());
    field.resignFirstResponder();
    return false;
}

void SearchTalentNewViewController::textFieldDidEndEditing(platform::UITextField& field) {
    AnalyticManager::shared().logZapSearchBarClicked(field.text());
}

void SearchTalentNewViewController::searchBtnDidPressed() {
    auto* field = searchField.get();
    if (!field)
        return;
    if (field->isFirstResponder()) {
        view()->endEditing(true);
        resetPage();
        if (field->text().empty()) {
            if (presenter && presenter->interactor)
                presenter->getHistory();
        } else {
            searchFirstPage(field->text());
        }
    } else {
        field->becomeFirstResponder();
    }
    AnalyticManager::shared().logZapSearchClicked();
}

void SearchTalentNewViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                        const platform::MDCTabBarItem& item) {
    if (item.tag != 1 && item.tag != 2)
        return;
    resetPage();
    isVideos = item.tag == 1;
    if (hasText()) {
        AnalyticManager::shared().logZapButtonClicked("zap_button_clicked",
                                                      isVideos ? "tab-video" : "tab-users");
        searchFirstPage(fieldText());
        return;
    }
    clearResults();
    reload();
    scrollToTop();
}

void SearchTalentNewViewController::searchWithKeyword(const std::string& text) {
    if (auto* field = searchField.get())
        field->setText(text);
    searchFirstPage(text);
}

void SearchTalentNewViewController::refreshData() {
    resetPage();
    if (hasText())
        searchFirstPage(fieldText());
    else if (presenter && presenter->interactor)
        presenter->getHistory();
}

void SearchTalentNewViewController::backBtnDidPressed() {
    if (presenter && presenter->router)
        presenter->router->backToHome();
}

void SearchTalentNewViewController::didFinishLoginZAP() {
    if (!ProfileStore::isSignedIn())
        if (auto* tabs = tabBarController())
            setBadges(*tabs, {0, 0, 0, 0, 0});
    resetPage();
    if (auto* field = searchField.get())
        field->setText("");
    if (presenter && presenter->interactor)
        presenter->getHistory();
}

// Answers.

void SearchTalentNewViewController::showSearchLoading(bool isLoading) {
    auto* indicator = activityIndicatorView.get();
    auto* list = collectionView.get();
    if (!indicator || !list)
        return;
    if (!isLoading) {
        indicator->stopAnimating();
        list->setHidden(false);
        refreshControl()->endRefreshing();
        return;
    }
    if (refreshControl()->isRefreshing()) {
        indicator->stopAnimating();
        list->setHidden(false);
    } else {
        indicator->startAnimating();
        list->setHidden(true);
    }
}

void SearchTalentNewViewController::applyPaging(std::optional<std::int64_t> current,
                                                std::optional<std::int64_t> total,
                                                std::optional<std::int64_t> length) {
    currentPage = current.value_or(1);
    totalPage = total.value_or(0);
    perPage = length.value_or(0);
}

void SearchTalentNewViewController::recordSearch() {
    const std::string text = fieldText();
    if (text.empty() || SearchHistory::containsTitle(listHistory, text))
        return;
    listHistory.push_back(SearchHistory::entry(text, platform::Date::now()));
    if (presenter && presenter->interactor)
        presenter->saveHistory(listHistory);
}

void SearchTalentNewViewController::showVideoResult(VideoTalentEntity answer) {
    if (answer.status && answer.status->code == 200) {
        errorMessage.reset();
        refreshControl()->endRefreshing();
        listVideo = answer.data.value_or(std::vector<VideoTalentEntityModel>{});
        const auto* paging = answer.meta ? &answer.meta->pagination : nullptr;
        applyPaging(paging ? std::optional(paging->currentPage) : std::nullopt,
                    paging ? std::optional(paging->totalPage) : std::nullopt,
                    paging ? std::optional(paging->perPage) : std::nullopt);
        if (!listVideo.empty())
            recordSearch();
    } else {
        if (!answer.status)
            errorMessage = "";
        else if (answer.status->code == 404)
            errorMessage.reset();
        else
            errorMessage = answer.status->messageClient;
        refreshControl()->endRefreshing();
        listVideo.clear();
        resetPage();
        recordSearch();
    }
    reload();
    scrollToTop();
}

void SearchTalentNewViewController::showUserResult(UserSearchTalentNewEntity answer) {
    if (answer.status && answer.status->code == 200) {
        errorMessage.reset();
        refreshControl()->endRefreshing();
        listUser = answer.data.value_or(std::vector<UserSearchTalentNewEntityModel>{});
        const auto* paging = answer.meta && answer.meta->pagination ? &*answer.meta->pagination : nullptr;
        applyPaging(paging ? paging->currentPage : std::nullopt, paging ? paging->totalPage : std::nullopt,
                    paging ? paging->perPage : std::nullopt);
    } else {
        if (answer.status && answer.status->code != 404)
            errorMessage = answer.status->messageClient;
        else
            errorMessage.reset();
        refreshControl()->endRefreshing();
        listUser.clear();
        resetPage();
    }
    recordSearch();
    reload();
    scrollToTop();
}

void SearchTalentNewViewController::showMoreVideoResult(VideoTalentEntity answer) {
    if (!answer.status || answer.status->code != 200)
        return;
    errorMessage.reset();
    refreshControl()->endRefreshing();
    for (auto& video : answer.data.value_or(std::vector<VideoTalentEntityModel>{}))
        listVideo.push_back(std::move(video));
    reload();
    const auto* paging = answer.meta ? &answer.meta->pagination : nullptr;
    applyPaging(paging ? std::optional(paging->currentPage) : std::nullopt,
                paging ? std::optional(paging->totalPage) : std::nullopt,
                paging ? std::optional(paging->perPage) : std::nullopt);
}

void SearchTalentNewViewController::showMoreUserResult(UserSearchTalentNewEntity answer) {
    if (!answer.status || answer.status->code != 200) {
        reload();
        if (auto* footer = loadingView.get(); footer && footer->loadingIndicatorView.get()) {
            footer->loadingIndicatorView.get()->stopAnimating();
            footer->loadingIndicatorView.get()->setHidden(true);
        }
        return;
    }
    errorMessage.reset();
    refreshControl()->endRefreshing();
    for (auto& user : answer.data.value_or(std::vector<UserSearchTalentNewEntityModel>{}))
        listUser.push_back(std::move(user));
    reload();
    const auto* paging = answer.meta && answer.meta->pagination ? &*answer.meta->pagination : nullptr;
    applyPaging(paging ? paging->currentPage : std::nullopt, paging ? paging->totalPage : std::nullopt,
                paging ? paging->perPage : std::nullopt);
}

void SearchTalentNewViewController::showHistory(std::vector<SearchHistoryEntry> entries) {
    showSearchLoading(false);
    refreshControl()->endRefreshing();
    listHistory = std::move(entries);
    reload();
}

void SearchTalentNewViewController::showSearchFailure(const std::string& message) {
    if (message.empty())
        return;
    errorMessage = message;
    reload();
}

void SearchTalentNewViewController::setRequestLoadMore(bool isLoading) {
    isRequestLoadMore = isLoading;
}

void SearchTalentNewViewController::showFollowLoading(bool isLoading) {
    showLoading(*this, isLoading);
}

void SearchTalentNewViewController::showFollowFailure(const std::string& message) {
    showAlert(*this, std::string(), message, "OK");
}

void SearchTalentNewViewController::showFollowResult(const OtherUsersTalentProfileEntity& answer,
                                                     std::int64_t userId, bool following) {
    if (!answer.status || (answer.status->code != 200 && answer.status->code != 201)) {
        showAlert(*this, std::string(), answer.status ? answer.status->messageClient : "Ooops!!", "OK");
        return;
    }
    // The row of that creator, wherever the list has put it since the tap.
    for (auto& user : listUser)
        if (user.userId == userId)
            user.following = following;
    reload();
}

// Follow and unfollow.

std::optional<std::size_t> SearchTalentNewViewController::userRow(const platform::UIButton* sender) {
    if (!ProfileStore::isSignedIn()) {
        showCustomDialog(*this, "\nto access this feature.");
        return std::nullopt;
    }
    if (!sender)
        return std::nullopt;
    index = sender->tag() - kFollowTagBase;
    if (index < 0 || static_cast<std::size_t>(index) >= listUser.size())
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void SearchTalentNewViewController::followBtnDidPressed(platform::UIButton* sender) {
    const auto row = userRow(sender);
    if (!row)
        return;
    const auto& user = listUser[*row];
    AnalyticManager::shared().logZapFollowedClicked(user.userId ? std::to_string(*user.userId) : "N/A",
                                                    kPageSourceUser);
    AnalyticManager::shared().logZapSearchUserProfileFollowClicked(
        "zap_search_user_profile_follow_clicked", user.id ? std::to_string(*user.id) : "N/A");
    if (presenter && user.userId)
        presenter->followUser(*user.userId);
}

void SearchTalentNewViewController::UnfollowBtnDidPressed(platform::UIButton* sender) {
    const auto row = userRow(sender);
    if (!row)
        return;
    const auto& user = listUser[*row];
    AnalyticManager::shared().logZapUnfollowedClicked(user.userId ? std::to_string(*user.userId) : "N/A",
                                                      kPageSourceUser);
    if (presenter && user.userId)
        presenter->unfollowUser(*user.userId);
}

void SearchTalentNewViewController::deleteBtnHistory(platform::UIButton* sender) {
    if (!sender || sender->tag() < 0 || static_cast<std::size_t>(sender->tag()) >= listHistory.size())
        return;
    listHistory.erase(listHistory.begin() + sender->tag());
    if (presenter && presenter->interactor)
        presenter->saveHistory(listHistory);
    reload();
}

// The list.

int SearchTalentNewViewController::numberOfSections(platform::UICollectionView&) {
    if (errorMessage || hasText())
        return 1;
    return listHistory.empty() ? 1 : 2;
}

int SearchTalentNewViewController::numberOfItems(platform::UICollectionView&, int section) {
    if (errorMessage)
        return 1;
    if (hasText()) {
        const std::size_t count = isVideos ? listVideo.size() : listUser.size();
        return count == 0 ? 1 : static_cast<int>(count);
    }
    return section == 0 ? 1 : static_cast<int>(listHistory.size());
}

std::shared_ptr<platform::UICollectionViewCell>
SearchTalentNewViewController::cellForItem(platform::UICollectionView& list, IndexPath indexPath) {
    const auto message = [&](const std::string& title, const std::string& detail) {
        auto cell =
            list.dequeueReusableCell(EmptyTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
        if (auto* empty = dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get()))
            empty->showMessage(title, detail);
        return cell;
    };
    if (errorMessage)
        return message(kErrorTitle, *errorMessage);
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (hasText()) {
        if (isVideos && row < listVideo.size()) {
            auto cell =
                list.dequeueReusableCell(VideoTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
            if (auto* video = dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get()))
                video->showVideo(listVideo[row], false);
            return cell;
        }
        if (!isVideos && row < listUser.size()) {
            auto cell =
                list.dequeueReusableCell(UserTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
            auto* user = dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get());
            auto* button = user ? user->followBtn.get() : nullptr;
            if (button) {
                user->showUser(listUser[row]);
                button->setTag(static_cast<int>(row) + kFollowTagBase);
                button->removeTarget(this);
                if (listUser[row].following.value_or(false))
                    button->addTarget(this, &SearchTalentNewViewController::UnfollowBtnDidPressed,
                                      platform::touchUpInside);
                else
                    button->addTarget(this, &SearchTalentNewViewController::followBtnDidPressed,
                                      platform::touchUpInside);
            }
            return cell;
        }
        return message(kNoResultTitle, kNoResultDetail);
    }
    if (indexPath.section == 0 || row >= listHistory.size())
        return message(kGreetingTitle, kGreetingDetail);
    auto cell =
        list.dequeueReusableCell(HistoryTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
    if (auto* history = dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get())) {
        history->showEntry(listHistory[row], static_cast<int>(row));
        history->deleteBtn->removeTarget(this);
        history->deleteBtn->addTarget(this, &SearchTalentNewViewController::deleteBtnHistory,
                                      platform::touchUpInside);
    }
    return cell;
}

std::shared_ptr<platform::UICollectionReusableView>
SearchTalentNewViewController::viewForSupplementaryElement(platform::UICollectionView& list,
                                                           const std::string& kind, IndexPath indexPath) {
    if (kind == Flow::elementKindSectionFooter) {
        auto view = list.dequeueReusableSupplementaryView(kind, kLoadingFooter, indexPath);
        if (auto* footer = dynamic_cast<LoadingCollectionReusableView*>(view.get())) {
            loadingView = footer;
            footer->setBackgroundColor(UIColor::clear());
            if (auto* indicator = footer->loadingIndicatorView.get()) {
                indicator->setHidesWhenStopped(true);
                currentPage < totalPage ? indicator->startAnimating() : indicator->stopAnimating();
            }
        }
        return view;
    }
    auto view = list.dequeueReusableSupplementaryView(
        kind, HeaderHistoryTalentSearchNewCollectionViewCell::reuseIdentifier, indexPath);
    if (auto* header = dynamic_cast<HeaderHistoryTalentSearchNewCollectionViewCell*>(view.get()))
        header->showHeader(
            indexPath.section == 1 && !errorMessage && !hasText() && !listHistory.empty() ? "History" : "");
    return view;
}

std::optional<CGSize> SearchTalentNewViewController::sizeForItem(platform::UICollectionView& list,
                                                                 IndexPath indexPath) {
    const double width = screenWidth();
    auto cell = cellForItem(list, indexPath);
    if (dynamic_cast<EmptyTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 160};
    if (dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 44};
    if (dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get())) {
        const double column = (width - 45) * 0.5;
        return CGSize{column, column / 161 * 300};
    }
    if (dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get()))
        return CGSize{width, 76};
    return CGSize{0, 0};
}

std::optional<platform::UIEdgeInsets>
SearchTalentNewViewController::insetForSection(platform::UICollectionView&, int) {
    if (hasText() && !listVideo.empty())
        return platform::UIEdgeInsets{15, 15, 15, 15};
    return platform::UIEdgeInsets{0, 0, 15, 0};
}

std::optional<platform::CGFloat>
SearchTalentNewViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return hasText() && !listVideo.empty() ? 15 : 0;
}

std::optional<platform::CGFloat>
SearchTalentNewViewController::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    return hasText() && !listVideo.empty() ? 15 : 0;
}

std::optional<CGSize> SearchTalentNewViewController::referenceSizeForHeader(platform::UICollectionView&,
                                                                            int section) {
    if (section == 1 && !errorMessage && !hasText() && !listHistory.empty())
        return CGSize{screenWidth(), 44};
    return CGSize{0, 0};
}

std::optional<CGSize> SearchTalentNewViewController::referenceSizeForFooter(platform::UICollectionView& list,
                                                                            int) {
    if (isRequestLoadMore)
        return CGSize{0, 0};
    return CGSize{list.bounds().size.width, 55};
}

void SearchTalentNewViewController::willDisplayCell(platform::UICollectionView&,
                                                    platform::UICollectionViewCell&, IndexPath indexPath) {
    const std::size_t count = isVideos ? listVideo.size() : listUser.size();
    if (count == 0 || count != static_cast<std::size_t>(indexPath.item) + 1 || isRequestLoadMore ||
        currentPage >= totalPage || !presenter || !presenter->interactor)
        return;
    isRequestLoadMore = true;
    if (isVideos)
        presenter->searchVideo(fieldText(), currentPage + 1, perPage, true);
    else
        presenter->searchUser(fieldText(), currentPage + 1, perPage, true);
}

void SearchTalentNewViewController::didSelectItem(platform::UICollectionView& list, IndexPath indexPath) {
    auto cell = cellForItem(list, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (dynamic_cast<VideoTalentSearchNewCollectionViewCell*>(cell.get())) {
        openVideo(row);
    } else if (dynamic_cast<HistoryTalentSearchNewCollectionViewCell*>(cell.get())) {
        const auto title = listHistory[row].find("title");
        const std::string text = title == listHistory[row].end() ? "" : title->second;
        AnalyticManager::shared().logZapButtonClicked("zap_button_clicked", text);
        searchWithKeyword(text);
    } else if (dynamic_cast<UserTalentSearchNewCollectionViewCell*>(cell.get())) {
        openUser(row);
    }
}

void SearchTalentNewViewController::openVideo(std::size_t row) {
    const auto& video = listVideo[row];
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id), video.title,
        std::to_string(video.competition.competitionID), video.competition.title, "search-videos");
    if (!presenter || !presenter->router)
        return;
    VideoTalentInput input;
    input.videoMetadata = listVideo;
    input.videoID = video.videoID;
    input.videoIndex = static_cast<std::int64_t>(row);
    input.videoType = feedVideoType(fieldText());
    input.clusterName = "";
    presenter->router->openVideoFeed(std::move(input));
}

void SearchTalentNewViewController::openUser(std::size_t row) {
    const auto userId = listUser[row].userId;
    if (!userId)
        return;
    AnalyticManager::shared().logZapSearchUserProfileClicked("zap_search_user_profile_clicked",
                                                             std::to_string(*userId));
    if (presenter && presenter->router)
        presenter->router->openCreatorProfile(*userId);
}

} // namespace orvo
