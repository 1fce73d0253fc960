// The inner tab bar and the three lists of the own profile: counts, cells, sizes, paging and the
// task sections.
#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewCells.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Extension/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "Extension/TabIndicator.hpp"
#include "Extension/UsersTalentNewVideoCollectionViewCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

namespace {

using Flow = platform::UICollectionViewFlowLayout;

// Each identifier is used twice, in registerListCells and when a view is dequeued, and both uses
// have to name the same class.
constexpr const char* kEmptyCell = "EmptyTalentSearchNewCollectionViewCell";
constexpr const char* kVideoCell = "UsersTalentNewVideoCollectionViewCell";
constexpr const char* kCompetitionHeadingCell = "UsersNewCompetitionHeaderCollectionViewCell";
constexpr const char* kCompetitionCell = "UsersTalentNewCompetitionCollectionViewCell";
constexpr const char* kTaskHeaderCell = "UsersTalentNewTaskHeaderCollectionViewCell";
constexpr const char* kTaskCell = "UsersTalentNewTaskCollectionViewCell";
constexpr const char* kLoadingFooter = "LoadingCollectionReusableView";
// Seconds for which holdLoadMore keeps the next page from being asked for.
constexpr double kLoadMoreHold = 0.5;
// A first page of tasks with fewer rows than this counts as too short to scroll.
constexpr std::size_t kTasksPerScreen = 10;
// Zero-based place of Tasks among the three items; addBadge computes the badge's position from it.
constexpr int kTasksPosition = 2;

// What the cell-for-item rule gives at one position; the size follows the same kind.
enum class ProfileCellKind { error, empty, video, competitionHeading, competition, task };

// Cell and header sizes start from the screen's width, while the footer takes the width of the
// collection view.
double screenWidth() {
    return platform::UIScreen::main().bounds().size.width;
}

// The height a label of `width` needs for `text` in `font` at `size`, on as many lines as it takes.
double textHeight(const std::string& text, double width, const char* font, double size) {
    platform::UILabel label;
    // A font that cannot be found by name falls back to the system font of the same size, so a
    // height always comes out.
    label.setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    label.setNumberOfLines(0);
    label.setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    label.setText(text);
    // The 10000 is only a ceiling for the height; the label answers with what the wrapped text
    // needs.
    return label.sizeThatFits({width, 10000}).height;
}

// The cast is unchecked: `Cell` must be the class registered under `identifier`, or the returned
// pointer has the wrong type.
template <class Cell>
std::shared_ptr<Cell> dequeue(platform::UICollectionView& cv, const char* identifier,
                              platform::IndexPath at) {
    return std::static_pointer_cast<Cell>(cv.dequeueReusableCell(identifier, at));
}

// The paging block of a list answer: page 1 and zeros without "meta".
template <class Answer>
void readPaging(const Answer& answer, std::int64_t& current, std::int64_t& per, std::int64_t& total) {
    if (answer.meta) {
        current = answer.meta->pagination.currentPage;
        per = answer.meta->pagination.perPage;
        total = answer.meta->pagination.totalPage;
    } else {
        // With page 1 of 0 the test in requestNextPage (1 >= 0) holds, so an answer without paging
        // never leads to a further page.
        current = 1;
        per = 0;
        total = 0;
    }
}

// An answer without a status counts as refused, just like one with a code other than 200.
template <class Answer> bool accepted(const Answer& answer) {
    return answer.status && answer.status->code == 200;
}

} // namespace

// Has to run before the collection view asks for its first cell, since the data source methods
// dequeue by these identifiers.
void UsersTalentNewViewController::registerListCells() {
    auto& cv = *collectionView;
    cv.registerClass<EmptyTalentSearchNewCollectionViewCell>(kEmptyCell);
    cv.registerClass<UsersTalentNewVideoCollectionViewCell>(kVideoCell);
    cv.registerClass<UsersNewCompetitionHeaderCollectionViewCell>(kCompetitionHeadingCell);
    cv.registerClass<UsersTalentNewCompetitionCollectionViewCell>(kCompetitionCell);
    cv.registerClass<UsersTalentNewTaskCollectionViewCell>(kTaskCell);
    cv.registerClass<UsersTalentNewTaskHeaderCollectionViewCell>(kTaskHeaderCell);
    // The task header class is registered a second time as a section header;
    // viewForSupplementaryElement dequeues this registration.
    cv.registerSupplementaryClass<UsersTalentNewTaskHeaderCollectionViewCell>(Flow::elementKindSectionHeader,
                                                                              kTaskHeaderCell);
    // The footer comes from a factory because its spinner has to be built and linked along with
    // it.
    cv.registerSupplementary(
        [] {
            auto footer = std::make_shared<LoadingCollectionReusableView>();
            auto spinner = std::make_shared<platform::UIActivityIndicatorView>();
            spinner->setColor(platform::UIColor::rgb255(250, 38, 47));
            spinner->setHidesWhenStopped(true);
            // The x of 0 is provisional: the footer's width is not known yet, and
            // viewForSupplementaryElement centres the spinner when the footer is shown.
            spinner->setFrame({0, 17, 20, 20});
            footer->addSubview(spinner);
            // The footer's subviews keep the spinner alive; this pointer lets the paging code
            // start and stop it.
            footer->loadingIndicatorView = spinner.get();
            return footer;
        },
        Flow::elementKindSectionFooter, kLoadingFooter);
}

// Any value of `selectedTab` other than 1 or 2 reads as the videos list.
UsersTalentNewList UsersTalentNewViewController::shownList() const {
    return selectedTab == 1   ? UsersTalentNewList::competitions
           : selectedTab == 2 ? UsersTalentNewList::tasks
                              : UsersTalentNewList::videos;
}

bool UsersTalentNewViewController::isExpanded(int section) const {
    return std::find(selectedSection.begin(), selectedSection.end(), section) != selectedSection.end();
}

// Builds the bar from scratch for the role in `profileData`. It can run again when the profile
// changes, because the old bar is removed first and the selection is carried over through
// `selectedTab`.
void UsersTalentNewViewController::setupTabBar() {
    for (const auto& child : tabbarView->subviews()) {
        child->removeFromSuperview();
    }
    const double width = tabbarView->bounds().size.width;
    tabBar = std::make_shared<platform::MDCTabBar>(platform::CGRect{0, 0, width, 35});
    tabBar->setAccessibilityIdentifier("profile.tabs.bar");
    const bool judge = profileData && profileData->isJudge();
    if (judge) {
        tabBar->setItems({{"Video Comments", 1}, {"Competitions", 2}});
    } else {
        // Tags count from one while `selectedTab` counts from zero, so Tasks has tag 3 and index
        // 2. A judge's bar stops at tag 2.
        tabBar->setItems({{"Videos", 1}, {"Competitions", 2}, {"Tasks", 3}});
    }
    tabBar->setItemTitleColor(platform::UIColor::white());
    for (std::size_t index = 0; index < tabBar->items().size(); ++index) {
        if (auto* label = tabBar->itemButton(index)->titleLabel()) {
            const bool selected = static_cast<int>(index) == selectedTab;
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
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this cannot
    // run from its constructor.
    tabBar->delegate = std::dynamic_pointer_cast<UsersTalentNewViewController>(shared_from_this());
    tabbarView->addSubview(tabBar);
    // A tab the bar does not have (a judge's Tasks chosen before the role was known) falls back
    // to the first one.
    if (selectedTab < 0 || static_cast<std::size_t>(selectedTab) >= tabBar->items().size()) {
        selectedTab = 0;
    }
    tabBar->setSelectedItem(static_cast<std::size_t>(selectedTab), false);
    // The badge is a subview of the bar, so the new bar starts without one and has to get it again
    // from `isHaveNew`.
    refreshTaskBadge();
    collectionView->setContentOffset({0, 0}, false);
}

// Brings both badges in line with `isHaveNew`: the one on the inner Tasks tab and the one on the
// section's tab bar. A value that was never set reads as nothing new.
void UsersTalentNewViewController::refreshTaskBadge() {
    const bool hasNew = isHaveNew.value_or(false);
    if (hasNew) {
        addBadge(kTasksPosition);
    } else {
        removeBadges();
    }
    if (auto* tabs = tabBarController()) {
        // The list has one number per tab of the section; only the fifth changes here, and the
        // other four are set to 0.
        setBadges(*tabs, {0, 0, 0, 0, hasNew ? 1 : 0});
    }
}

void UsersTalentNewViewController::addBadge(int position) {
    if (!tabBar || tabBar->items().empty()) {
        return;
    }
    // Removing first keeps repeated calls from stacking badges on top of each other.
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
    // The centre sits a third of an item in from the item's right edge, moved 12 points right. In
    // a bar 360 wide with three items an item is 120, so position 2 gives 120 * 3 - 40 + 12 = 332
    // and the frame starts at 323.
    const double centreX = item * (position + 1) - item / 3 + 12;
    badge->setFrame({centreX - 9, tabBar->bounds().size.height / 2 - 9, 18, 18});
    tabBar->addSubview(badge);
}

void UsersTalentNewViewController::removeBadges() {
    if (!tabBar) {
        return;
    }
    for (const auto& child : tabBar->subviews()) {
        // Badges are recognised by their class, so the bar's other subviews stay in place.
        if (dynamic_cast<ImageTabBadge*>(child.get())) {
            child->removeFromSuperview();
        }
    }
}

// Starts the chosen tab over from its first page. Tapping the tab that is already shown does the
// same and so reloads it.
void UsersTalentNewViewController::tabBarDidSelectItem(platform::MDCTabBar&,
                                                       const platform::MDCTabBarItem& item) {
    if (item.tag < 1 || item.tag > 3) {
        return;
    }
    // Cleared before the request because requestFirstPage passes `perPage` on: without this,
    // competitions and tasks would be asked for with the previous list's page length.
    currentPage = 1;
    perPage = 0;
    totalPage = 0;
    collectionView->setContentOffset({0, 0}, false);
    // Must be set before requestFirstPage, which picks the request from the shown list.
    selectedTab = item.tag - 1;
    requestFirstPage();
}

void UsersTalentNewViewController::requestFirstPage() {
    if (!presenter) {
        return;
    }
    switch (shownList()) {
    case UsersTalentNewList::videos:
        // Videos ask for a fixed 100 rows; the other two lists pass the current `perPage`, which
        // is 0 right after a tab was tapped.
        presenter->getMyVideos(1, 100, false);
        return;
    case UsersTalentNewList::competitions:
        presenter->getMyCompetitions(1, perPage, false);
        return;
    case UsersTalentNewList::tasks:
        presenter->getMyTasks(1, perPage, false);
        return;
    }
}

// Called whenever the end of the shown list comes into view, which can happen several times for
// one page. On page 1 of 3 it asks for page 2; on page 3 of 3 it does nothing.
void UsersTalentNewViewController::requestNextPage() {
    if (isRequestLoadMore || currentPage >= totalPage || !presenter) {
        return;
    }
    // Set before the request goes out, so that a second call for the same end returns at the guard
    // above.
    isRequestLoadMore = true;
    switch (shownList()) {
    case UsersTalentNewList::videos:
        presenter->getMyVideos(currentPage + 1, perPage, true);
        return;
    case UsersTalentNewList::competitions:
        // Competitions ask for 10 rows on each further page, whatever length the last answer
        // reported; videos and tasks repeat the reported length.
        presenter->getMyCompetitions(currentPage + 1, 10, true);
        return;
    case UsersTalentNewList::tasks:
        presenter->getMyTasks(currentPage + 1, perPage, true);
        return;
    }
}

// One spinner and one collection view serve all three lists, so the list argument makes no
// difference.
void UsersTalentNewViewController::showListLoading(UsersTalentNewList, bool isLoading) {
    if (isLoading) {
        activityIndicatorView->startAnimating();
        collectionView->setHidden(true);
        return;
    }
    activityIndicatorView->stopAnimating();
    collectionView->setHidden(false);
    // Runs once the list is visible again, as the counterpart of hiding it for the spinner.
    resetScroll();
}

void UsersTalentNewViewController::showListError(UsersTalentNewList list, const std::string& message) {
    // An empty text leaves the rows and any earlier error as they are.
    if (message.empty()) {
        return;
    }
    // From here on numberOfSections, numberOfItems and cellKind all answer for a single error
    // cell. Video and competition rows are kept behind it, while the task rows are dropped.
    errorMessage = message;
    if (list == UsersTalentNewList::tasks) {
        listTask.clear();
    }
    collectionView->reloadData();
}

// The flag blocks requestNextPage and also takes away the footer's height, so clearing it brings
// back both the next request and the room for the spinner.
void UsersTalentNewViewController::setRequestLoadMore(bool requestLoadMore) {
    isRequestLoadMore = requestLoadMore;
}

// Replaces `list` with the answer's rows and returns true, or empties it and shows the refusal. On
// true the caller still has to redraw, because only the refused path reloads here; the callers do
// it through holdLoadMore or directly.
template <class Answer, class Entry>
bool UsersTalentNewViewController::takeFirstPage(const Answer& answer, std::vector<Entry>& list) {
    collectionView->setContentOffset({0, 0}, false);
    resetScroll();
    if (!accepted(answer)) {
        // The optional is filled even when the text is empty, so a refusal without a message still
        // shows the error cell.
        errorMessage = answer.status ? answer.status->messageClient : std::string();
        list.clear();
        currentPage = 1;
        perPage = 0;
        totalPage = 0;
        collectionView->reloadData();
        return false;
    }
    // Cleared together with the new rows, since a leftover error would hide them behind the error
    // cell.
    errorMessage.reset();
    // An accepted answer without data gives an empty list, which is drawn as the empty cell and
    // not as an error.
    list = answer.data.value_or(std::vector<Entry>{});
    readPaging(answer, currentPage, perPage, totalPage);
    return true;
}

// Adds a further page to `list` and redraws it. The rows must be in place before the reload,
// because the counts are read from the list.
template <class Answer, class Entry>
void UsersTalentNewViewController::takeMorePage(const Answer& answer, std::vector<Entry>& list) {
    // A refused page leaves rows and paging untouched: after page 2 of 3 was refused,
    // `currentPage` is still 1 and the next request asks for page 2 again.
    if (!accepted(answer)) {
        collectionView->reloadData();
        // The footer pointer is the one last handed out by viewForSupplementaryElement; it may be
        // empty when no footer was shown or it has gone.
        if (auto* footer = loadingView.get(); footer && footer->loadingIndicatorView.get()) {
            footer->loadingIndicatorView.get()->stopAnimating();
        }
        return;
    }
    errorMessage.reset();
    resetScroll();
    const auto more = answer.data.value_or(std::vector<Entry>{});
    list.insert(list.end(), more.begin(), more.end());
    readPaging(answer, currentPage, perPage, totalPage);
    // Only tasks carry the checked mark, so the badge is worked out again for them alone, over the
    // old and the new rows together.
    if constexpr (std::is_same_v<Entry, UsersTalentNewTaskEntityModel>) {
        recomputeHasNew();
    }
    collectionView->reloadData();
}

// Redraws a first page while the flag is up. Laying out its last row calls requestNextPage, which
// would otherwise fetch page 2 before the user has scrolled.
void UsersTalentNewViewController::holdLoadMore() {
    isRequestLoadMore = true;
    collectionView->reloadData();
    // Held weakly, so the delayed block neither keeps the screen alive nor touches it after it has
    // gone.
    platform::WeakRef<UsersTalentNewViewController> self(this);
    platform::RunLoop::main().asyncAfter(kLoadMoreHold, [self] {
        if (auto* screen = self.get()) {
            screen->isRequestLoadMore = false;
        }
    });
}

void UsersTalentNewViewController::recomputeHasNew() {
    // One unchecked task is enough for the badge; an empty list gives false and removes it.
    isHaveNew = std::any_of(listTask.begin(), listTask.end(), [](const auto& task) { return !task.checked; });
    refreshTaskBadge();
}

void UsersTalentNewViewController::displayMyVideos(const VideoTalentEntity& answer) {
    // A refused page needs no hold: it has already been drawn as the error cell, which starts no
    // paging.
    if (takeFirstPage(answer, listVideo)) {
        holdLoadMore();
    }
}

void UsersTalentNewViewController::displayMoreMyVideos(const VideoTalentEntity& answer) {
    takeMorePage(answer, listVideo);
}

void UsersTalentNewViewController::displayMyCompetitions(const UsersTalentNewCompetitionEntity& answer) {
    if (takeFirstPage(answer, listCompetition)) {
        holdLoadMore();
    }
}

void UsersTalentNewViewController::displayMoreMyCompetitions(const UsersTalentNewCompetitionEntity& answer) {
    takeMorePage(answer, listCompetition);
}

void UsersTalentNewViewController::displayMyTasks(const UsersTalentNewTaskEntity& answer) {
    if (!takeFirstPage(answer, listTask)) {
        return;
    }
    // Comes after takeFirstPage because it reads the rows that were just stored.
    recomputeHasNew();
    // With 6 tasks and 3 pages, page 2 is requested straight away; with 10 tasks, or a single
    // page, the usual hold follows.
    if (listTask.size() < kTasksPerScreen && totalPage >= 2) {
        // A short first page cannot be scrolled to its end: the next one is asked for at once.
        collectionView->reloadData();
        if (presenter) {
            presenter->getMyTasks(currentPage + 1, perPage, true);
        }
        return;
    }
    holdLoadMore();
}

void UsersTalentNewViewController::displayMoreMyTasks(const UsersTalentNewTaskEntity& answer) {
    takeMorePage(answer, listTask);
}

// Every tap sends the acknowledgement, on closing as well as on opening, and it does not wait for
// the answer before the section changes.
void UsersTalentNewViewController::sectionTapGesture(int section) {
    if (presenter) {
        presenter->checkTasks();
    }
    // Sections are remembered by their index, and a second tap removes the index again: tapping 0,
    // 2, 0 leaves only 2 expanded.
    if (isExpanded(section)) {
        selectedSection.erase(std::remove(selectedSection.begin(), selectedSection.end(), section),
                              selectedSection.end());
    } else {
        selectedSection.push_back(section);
    }
    collectionView->reloadData();
}

void UsersTalentNewViewController::sectionButtonTapped(platform::UIButton* sender) {
    if (sender) {
        // The tag is the section index written when the header was last configured.
        sectionTapGesture(sender->tag());
    }
}

void UsersTalentNewViewController::displayTaskChecker(const UserTalentNewTaskCheckerEntity& answer) {
    // A refused acknowledgement changes nothing, so the badges stay until a later one is accepted.
    if (!accepted(answer)) {
        return;
    }
    isHaveNew = false;
    refreshTaskBadge();
    // The acknowledgement covers all tasks at once, so every loaded row is marked; this hides the
    // badge in each header and lets recomputeHasNew agree later.
    for (auto& task : listTask) {
        task.checked = true;
    }
    collectionView->reloadData();
}

void UsersTalentNewViewController::showErrorMessageTaskChecker(const std::string& message) {
    std::printf("showErrorMessageTaskChecker %s\n", message.c_str());
}

// The counts here and in numberOfItems have to match what cellKind returns, since the cells index
// the lists by position. An error reduces every tab to one section.
int UsersTalentNewViewController::numberOfSections(platform::UICollectionView&) {
    if (errorMessage) {
        return 1;
    }
    switch (shownList()) {
    case UsersTalentNewList::videos:
        return 1;
    case UsersTalentNewList::competitions:
        // Section 0 holds only the heading and section 1 the competitions.
        return 2;
    case UsersTalentNewList::tasks:
        // Each task is a section of its own; with no tasks one section remains for the empty cell.
        return std::max<int>(1, static_cast<int>(listTask.size()));
    }
    return 1;
}

int UsersTalentNewViewController::numberOfItems(platform::UICollectionView&, int section) {
    if (errorMessage) {
        return 1;
    }
    switch (shownList()) {
    case UsersTalentNewList::videos:
        // The minimum of 1 makes room for the empty cell: 0 videos give 1 item, 5 videos give 5.
        return std::max<int>(1, static_cast<int>(listVideo.size()));
    case UsersTalentNewList::competitions:
        return section == 0 ? 1 : std::max<int>(1, static_cast<int>(listCompetition.size()));
    case UsersTalentNewList::tasks:
        if (listTask.empty()) {
            return 1;
        }
        // A collapsed section has no items, so just its header is visible.
        if (!isExpanded(section) || static_cast<std::size_t>(section) >= listTask.size()) {
            return 0;
        }
        return static_cast<int>(
            listTask[static_cast<std::size_t>(section)].tasks.value_or(std::vector<std::string>{}).size());
    }
    return 0;
}

namespace {

// The single rule for what stands at a position; cells, sizes, taps and paging all go through it
// and therefore agree. The error comes first because it replaces every list, and the competition
// heading stays even when there are no competitions.
ProfileCellKind cellKind(const UsersTalentNewViewController& screen, platform::IndexPath at) {
    if (screen.errorMessage) {
        return ProfileCellKind::error;
    }
    switch (screen.selectedTab) {
    case 1:
        if (at.section == 0) {
            return ProfileCellKind::competitionHeading;
        }
        return screen.listCompetition.empty() ? ProfileCellKind::empty : ProfileCellKind::competition;
    case 2:
        return screen.listTask.empty() ? ProfileCellKind::empty : ProfileCellKind::task;
    default:
        return screen.listVideo.empty() ? ProfileCellKind::empty : ProfileCellKind::video;
    }
}

const char* emptyText(int selectedTab) {
    return selectedTab == 1 ? "No Competitions" : selectedTab == 2 ? "No Tasks" : "No Videos";
}

// Gives an empty text for a position outside the tasks or their lines. Both the cell and its
// height use it, so the measured text is the drawn text.
std::string taskLine(const UsersTalentNewViewController& screen, platform::IndexPath at) {
    if (at.section < 0 || static_cast<std::size_t>(at.section) >= screen.listTask.size()) {
        return {};
    }
    const auto& lines = screen.listTask[static_cast<std::size_t>(at.section)].tasks;
    if (!lines || at.item < 0 || static_cast<std::size_t>(at.item) >= lines->size()) {
        return {};
    }
    return (*lines)[static_cast<std::size_t>(at.item)];
}

} // namespace

// The lists are indexed without a further check here: cellKind has ruled out an empty list, and
// numberOfItems keeps the item below its size.
std::shared_ptr<platform::UICollectionViewCell>
UsersTalentNewViewController::cellForItem(platform::UICollectionView& cv, platform::IndexPath at) {
    switch (cellKind(*this, at)) {
    case ProfileCellKind::error: {
        auto cell = dequeue<EmptyTalentSearchNewCollectionViewCell>(cv, kEmptyCell, at);
        cell->topLabel->setText("Ooops, something went wrong");
        cell->botLabel->setText(errorMessage.value_or(""));
        return cell;
    }
    case ProfileCellKind::empty: {
        auto cell = dequeue<EmptyTalentSearchNewCollectionViewCell>(cv, kEmptyCell, at);
        cell->topLabel->setText(emptyText(selectedTab));
        // Cleared because error and empty cells share one reusable class, and a reused cell may
        // still carry an error text.
        cell->botLabel->setText("");
        return cell;
    }
    case ProfileCellKind::video: {
        auto cell = dequeue<UsersTalentNewVideoCollectionViewCell>(cv, kVideoCell, at);
        const auto& video = listVideo[static_cast<std::size_t>(at.item)];
        cell->videoImage->layer()->setCornerRadius(10);
        cell->videoImage->layer()->setMasksToBounds(true);
        cell->UserNameLabel->setText(video.author.displayName);
        cell->titleNameLabel->setNumberOfLines(2);
        cell->titleNameLabel->setText(video.title);
        cell->totalViewLabel->setText(video.views);
        // The placeholder is passed along for the time until the thumbnail has loaded.
        kits::imagecache::setImage(*cell->videoImage, video.thumbnail,
                                   platform::UIImage::named("placeholder_landscape"));
        return cell;
    }
    case ProfileCellKind::competitionHeading:
        return cv.dequeueReusableCell(kCompetitionHeadingCell, at);
    case ProfileCellKind::competition: {
        auto cell = dequeue<UsersTalentNewCompetitionCollectionViewCell>(cv, kCompetitionCell, at);
        cell->show(listCompetition[static_cast<std::size_t>(at.item)]);
        return cell;
    }
    case ProfileCellKind::task: {
        auto cell = dequeue<UsersTalentNewTaskCollectionViewCell>(cv, kTaskCell, at);
        cell->taskLabel->setText(taskLine(*this, at));
        return cell;
    }
    }
    // Reached for no named kind, since each case above returns.
    return cv.dequeueReusableCell(kEmptyCell, at);
}

std::shared_ptr<platform::UICollectionReusableView>
UsersTalentNewViewController::viewForSupplementaryElement(platform::UICollectionView& cv,
                                                          const std::string& kind, platform::IndexPath at) {
    const bool tasksShown = selectedTab == 2 && !errorMessage && !listTask.empty();
    const bool lastTaskSection = tasksShown && static_cast<std::size_t>(at.section) + 1 == listTask.size();
    // Tasks start their paging here and not in willDisplayCell, because a collapsed last section
    // has no cell to display. Its header and footer both pass this point; the flag set by the
    // first call stops the second.
    if (lastTaskSection) {
        requestNextPage();
    }
    if (kind == Flow::elementKindSectionFooter) {
        auto footer = std::static_pointer_cast<LoadingCollectionReusableView>(
            cv.dequeueReusableSupplementaryView(kind, kLoadingFooter, at));
        footer->setBackgroundColor(platform::UIColor::clear());
        if (auto* spinner = footer->loadingIndicatorView.get()) {
            // Centres the 20 point spinner now that the footer has its width: a width of 375 gives
            // x = 177.5.
            spinner->setFrame({footer->bounds().size.width / 2 - 10, 17, 20, 20});
            // It turns only while further pages remain; on the last page it stops and so hides.
            currentPage < totalPage ? spinner->startAnimating() : spinner->stopAnimating();
        }
        // Remembered so that takeMorePage can stop this spinner when a page is refused.
        loadingView = footer.get();
        return footer;
    }
    auto header = std::static_pointer_cast<UsersTalentNewTaskHeaderCollectionViewCell>(
        cv.dequeueReusableSupplementaryView(kind, kTaskHeaderCell, at));
    if (!tasksShown || static_cast<std::size_t>(at.section) >= listTask.size()) {
        // Headers are reused, so one without a task is blanked and hidden; the other path shows
        // the header and its button again.
        header->sectionTitleLabel->setText("");
        header->sectionBtn->setHidden(true);
        header->setHidden(true);
        return header;
    }
    const auto& task = listTask[static_cast<std::size_t>(at.section)];
    header->sectionTitleLabel->setText(task.title);
    // Carries the section index to sectionButtonTapped and has to be rewritten on each reuse.
    header->sectionBtn->setTag(at.section);
    header->sectionBtn->addTarget(this, &UsersTalentNewViewController::sectionButtonTapped,
                                  platform::touchUpInside);
    header->sectionBtn->setHidden(false);
    header->badgeImage->setHidden(task.checked);
    header->arrowView->setImage(
        platform::UIImage::named(isExpanded(at.section) ? "ic_arrow_up" : "ic_arrow_down"));
    header->setHidden(false);
    return header;
}

std::optional<platform::CGSize> UsersTalentNewViewController::sizeForItem(platform::UICollectionView&,
                                                                          platform::IndexPath at) {
    const double width = screenWidth();
    switch (cellKind(*this, at)) {
    case ProfileCellKind::error:
    case ProfileCellKind::empty:
        return platform::CGSize{width, 160};
    case ProfileCellKind::video: {
        // The 45 is the left and right inset plus the gap between two columns, 15 each. On a width
        // of 375 a cell is 165 wide and, at the ratio of 161 to 300, about 307 high.
        const double cellWidth = (width - 45) / 2;
        return platform::CGSize{cellWidth, cellWidth / 161 * 300};
    }
    case ProfileCellKind::competitionHeading:
        return platform::CGSize{width, 60};
    case ProfileCellKind::competition:
        return platform::CGSize{
            width - 10, textHeight(listCompetition[static_cast<std::size_t>(at.item)].competition.title,
                                   0.6 * width, "OpenSans-SemiBold", 16) +
                            64};
    case ProfileCellKind::task:
        // Measured at the width less 30 points, so a long line makes its cell taller instead of
        // being cut off.
        return platform::CGSize{width,
                                textHeight(taskLine(*this, at), width - 30, "OpenSans-SemiBold", 14) + 20};
    }
    return std::nullopt;
}

std::optional<platform::UIEdgeInsets>
UsersTalentNewViewController::insetForSection(platform::UICollectionView&, int) {
    if (shownList() == UsersTalentNewList::videos) {
        // The side insets of 15 and the spacing of 15 below belong to the two-column width in
        // sizeForItem; changing one alone can break the pair of columns.
        return platform::UIEdgeInsets{10, 15, 20, 15};
    }
    return platform::UIEdgeInsets{0, 0, 0, 0};
}

std::optional<platform::CGFloat>
UsersTalentNewViewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return shownList() == UsersTalentNewList::videos ? 15 : 0;
}

std::optional<platform::CGFloat>
UsersTalentNewViewController::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    return shownList() == UsersTalentNewList::videos ? 15 : 0;
}

std::optional<platform::CGSize>
UsersTalentNewViewController::referenceSizeForHeader(platform::UICollectionView&, int section) {
    // Only task sections have a header. The size check also covers the section that stands in for
    // an empty task list.
    if (selectedTab != 2 || errorMessage || static_cast<std::size_t>(section) >= listTask.size()) {
        return platform::CGSize{0, 0};
    }
    const double width = screenWidth();
    return platform::CGSize{width, textHeight(listTask[static_cast<std::size_t>(section)].title, width - 68,
                                              "OpenSans-SemiBold", 14) +
                                       20};
}

std::optional<platform::CGSize>
UsersTalentNewViewController::referenceSizeForFooter(platform::UICollectionView& cv, int section) {
    // No footer takes up room during a request, during the hold after a first page or behind an
    // error.
    if (isRequestLoadMore || errorMessage) {
        return platform::CGSize{0, 0};
    }
    // Only the last section gets a footer: 0 for videos, 1 for competitions and, with 7 tasks, 6.
    // An empty task list uses section 0.
    int last = 0;
    switch (shownList()) {
    case UsersTalentNewList::videos:
        last = 0;
        break;
    case UsersTalentNewList::competitions:
        last = 1;
        break;
    case UsersTalentNewList::tasks:
        last = std::max<int>(0, static_cast<int>(listTask.size()) - 1);
        break;
    }
    if (section != last) {
        return platform::CGSize{0, 0};
    }
    return platform::CGSize{cv.bounds().size.width, 55};
}

void UsersTalentNewViewController::didSelectItem(platform::UICollectionView&, platform::IndexPath at) {
    switch (cellKind(*this, at)) {
    case ProfileCellKind::video: {
        const auto& video = listVideo[static_cast<std::size_t>(at.item)];
        // Logged before the feed is opened, and also when there is no presenter to open it.
        AnalyticManager::shared().logZapContentClicked(
            std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id),
            video.title, std::to_string(video.competition.competitionID), video.competition.title,
            "myprofile-myvideos");
        if (presenter) {
            // The whole loaded list goes along with the tapped position, so the feed can start
            // there.
            presenter->openVideos(listVideo, static_cast<std::size_t>(at.item));
        }
        return;
    }
    case ProfileCellKind::competition:
        if (presenter) {
            presenter->openCompetition(
                listCompetition[static_cast<std::size_t>(at.item)].competition.competitionID);
        }
        return;
    case ProfileCellKind::task:
        std::printf("Task Index Row %d selected\n", at.item);
        return;
    // Error and empty cells and the competition heading do not react to a tap.
    default:
        return;
    }
}

void UsersTalentNewViewController::willDisplayCell(platform::UICollectionView&,
                                                   platform::UICollectionViewCell&, platform::IndexPath at) {
    const auto kind = cellKind(*this, at);
    // The last loaded row coming into view asks for the next page: with 100 videos that is item
    // 99. The kind is checked first, so an error or empty cell never starts paging.
    if (kind == ProfileCellKind::video && static_cast<std::size_t>(at.item) + 1 == listVideo.size()) {
        requestNextPage();
    } else if (kind == ProfileCellKind::competition &&
               static_cast<std::size_t>(at.item) + 1 == listCompetition.size()) {
        requestNextPage();
    }
}

} // namespace orvo
