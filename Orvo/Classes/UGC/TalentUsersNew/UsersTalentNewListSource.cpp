/*
 * Draws the own profile's collection view from the presenter's state and reports taps, scrolling
 * and the end of the list back. Each callback reads the state afresh through shown(), and
 * cellKind() turns state and position into one kind that content, size, selection and paging
 * share. The section and item counts must agree with that kind, because the row lookups rely on
 * them. Videos fill one section, competitions a heading section plus a row section, and tasks one
 * collapsible section each. An error message replaces the rows of whichever list is shown.
 * attach() has to run before the view asks for cells.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewListSource.hpp"

#include "Classes/UGC/TalentUsersNew/UsersTalentNewCells.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Cells/EmptyTalentSearchNewCollectionViewCell.hpp"
#include "ScreenKit/Cells/UsersTalentNewVideoCollectionViewCell.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orvo {

namespace {

using Flow = platform::UICollectionViewFlowLayout;

constexpr const char* kEmptyCell = "EmptyTalentSearchNewCollectionViewCell";
constexpr const char* kVideoCell = "UsersTalentNewVideoCollectionViewCell";
constexpr const char* kCompetitionHeadingCell = "UsersNewCompetitionHeaderCollectionViewCell";
constexpr const char* kCompetitionCell = "UsersTalentNewCompetitionCollectionViewCell";
constexpr const char* kTaskHeaderCell = "UsersTalentNewTaskHeaderCollectionViewCell";
constexpr const char* kTaskCell = "UsersTalentNewTaskCollectionViewCell";
constexpr const char* kLoadingFooter = "LoadingCollectionReusableView";

// What the cell-for-item rule gives at one position; the size follows the same kind.
enum class ProfileCellKind { error, empty, video, competitionHeading, competition, task };

double screenWidth() {
    return platform::UIScreen::main().bounds().size.width;
}

// The height a label of `width` needs for `text` in `font` at `size`, on as many lines as it takes.
double textHeight(const std::string& text, double width, const char* font, double size) {
    platform::UILabel label;
    // A font that cannot be found by name falls back to the system font of the same size, so a
    // height still comes out.
    label.setFont(platform::UIFont::named(font, size).value_or(platform::UIFont::systemFont(size)));
    // Zero lifts the line limit; with the default of one line, long texts would be measured as a
    // single line.
    label.setNumberOfLines(0);
    label.setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    label.setText(text);
    // The 10000 is only a generous ceiling for the height; the width is the real constraint.
    return label.sizeThatFits({width, 10000}).height;
}

template <class Cell>
std::shared_ptr<Cell> dequeue(platform::UICollectionView& cv, const char* identifier,
                              platform::IndexPath at) {
    // The cast is unchecked, so the identifier must be the one attach() registered for this same
    // Cell class.
    return std::static_pointer_cast<Cell>(cv.dequeueReusableCell(identifier, at));
}

// Decides what stands at a position. The error comes first, so it hides rows that are still held
// in the state. The video, competition and task kinds are given only when their list has rows,
// which is what lets callers index the list by position.
ProfileCellKind cellKind(const UsersTalentNewState& state, platform::IndexPath at) {
    if (state.errorMessage) {
        return ProfileCellKind::error;
    }
    switch (state.shownList()) {
    case UsersTalentNewList::competitions:
        // Section 0 is the heading even when there are no competitions, so the empty cell then
        // appears in section 1 below it.
        if (at.section == 0) {
            return ProfileCellKind::competitionHeading;
        }
        return state.listCompetition.empty() ? ProfileCellKind::empty : ProfileCellKind::competition;
    case UsersTalentNewList::tasks:
        // Empty means that there are no tasks at all; a task without lines just has a section with
        // no items.
        return state.listTask.empty() ? ProfileCellKind::empty : ProfileCellKind::task;
    case UsersTalentNewList::videos:
        break;
    }
    return state.listVideo.empty() ? ProfileCellKind::empty : ProfileCellKind::video;
}

const char* emptyText(UsersTalentNewList list) {
    return list == UsersTalentNewList::competitions ? "No Competitions"
           : list == UsersTalentNewList::tasks      ? "No Tasks"
                                                    : "No Videos";
}

// The section picks the task and the item picks the line within it. A position outside either
// range, or a task without lines, gives an empty text. Negative values are tested before the cast,
// since as std::size_t they would turn into huge numbers.
std::string taskLine(const UsersTalentNewState& state, platform::IndexPath at) {
    if (at.section < 0 || static_cast<std::size_t>(at.section) >= state.listTask.size()) {
        return {};
    }
    const auto& lines = state.listTask[static_cast<std::size_t>(at.section)].tasks;
    if (!lines || at.item < 0 || static_cast<std::size_t>(at.item) >= lines->size()) {
        return {};
    }
    return (*lines)[static_cast<std::size_t>(at.item)];
}

} // namespace

UsersTalentNewListSource::UsersTalentNewListSource(std::weak_ptr<UsersTalentNewPresenter> presenter,
                                                   std::function<void(platform::UIScrollView&)> scrolled)
    : presenter_(std::move(presenter)), scrolled_(std::move(scrolled)) {}

// Gives the presenter's live state, or the untouched fresh_ once the presenter is gone, so
// callbacks need no null check. The lock ends on return: the reference counts on another owner
// keeping the presenter alive while it is read.
const UsersTalentNewState& UsersTalentNewListSource::shown() const {
    if (auto presenter = presenter_.lock()) {
        return presenter->state();
    }
    return fresh_;
}

// The collection view gets a plain pointer to this object, so the owner has to keep the source
// alive for as long as the list is in use.
void UsersTalentNewListSource::attach(platform::UICollectionView& cv) {
    cv.registerClass<EmptyTalentSearchNewCollectionViewCell>(kEmptyCell);
    cv.registerClass<UsersTalentNewVideoCollectionViewCell>(kVideoCell);
    cv.registerClass<UsersNewCompetitionHeaderCollectionViewCell>(kCompetitionHeadingCell);
    cv.registerClass<UsersTalentNewCompetitionCollectionViewCell>(kCompetitionCell);
    cv.registerClass<UsersTalentNewTaskCollectionViewCell>(kTaskCell);
    cv.registerClass<UsersTalentNewTaskHeaderCollectionViewCell>(kTaskHeaderCell);
    cv.registerSupplementaryClass<UsersTalentNewTaskHeaderCollectionViewCell>(Flow::elementKindSectionHeader,
                                                                              kTaskHeaderCell);
    // The footer is built by a factory because it needs a spinner inside. The footer's view tree
    // keeps the spinner alive; loadingIndicatorView merely points to it.
    cv.registerSupplementary(
        [] {
            auto footer = std::make_shared<LoadingCollectionReusableView>();
            auto spinner = std::make_shared<platform::UIActivityIndicatorView>();
            spinner->setColor(palette::red);
            spinner->setHidesWhenStopped(true);
            // The x of 0 is provisional: the footer's width is not known yet, and
            // viewForSupplementaryElement centres the spinner later.
            spinner->setFrame({0, 17, 20, 20});
            footer->addSubview(spinner);
            footer->loadingIndicatorView = spinner.get();
            return footer;
        },
        Flow::elementKindSectionFooter, kLoadingFooter);
    cv.setDataSource(this);
    cv.setDelegate(this);
}

void UsersTalentNewListSource::stopFooterSpinner() {
    // loadingView_ is the footer handed out last. It is held weakly, so nothing happens when that
    // footer is gone or was never made.
    if (auto* footer = loadingView_.get(); footer && footer->loadingIndicatorView.get()) {
        footer->loadingIndicatorView.get()->stopAnimating();
    }
}

int UsersTalentNewListSource::numberOfSections(platform::UICollectionView&) {
    const auto& state = shown();
    if (state.errorMessage) {
        return 1;
    }
    switch (state.shownList()) {
    case UsersTalentNewList::videos:
        return 1;
    case UsersTalentNewList::competitions:
        return 2;
    case UsersTalentNewList::tasks:
        // One section per task, but at least one to carry the empty cell: no tasks give 1, four
        // tasks give 4.
        return std::max<int>(1, static_cast<int>(state.listTask.size()));
    }
    return 1;
}

// An empty list still reports one item, which cellKind() turns into the empty cell. In the tasks
// list a collapsed section reports 0 and keeps only its header, while an expanded one reports its
// lines, so a task with three lines gives 3.
int UsersTalentNewListSource::numberOfItems(platform::UICollectionView&, int section) {
    const auto& state = shown();
    if (state.errorMessage) {
        return 1;
    }
    switch (state.shownList()) {
    case UsersTalentNewList::videos:
        return std::max<int>(1, static_cast<int>(state.listVideo.size()));
    case UsersTalentNewList::competitions:
        return section == 0 ? 1 : std::max<int>(1, static_cast<int>(state.listCompetition.size()));
    case UsersTalentNewList::tasks:
        if (state.listTask.empty()) {
            return 1;
        }
        // Expansion is remembered by section index, so the index is also checked against the
        // present list before it is used.
        if (!state.isExpanded(section) || static_cast<std::size_t>(section) >= state.listTask.size()) {
            return 0;
        }
        return static_cast<int>(state.listTask[static_cast<std::size_t>(section)]
                                    .tasks.value_or(std::vector<std::string>{})
                                    .size());
    }
    return 0;
}

std::shared_ptr<platform::UICollectionViewCell>
UsersTalentNewListSource::cellForItem(platform::UICollectionView& cv, platform::IndexPath at) {
    const auto& state = shown();
    switch (cellKind(state, at)) {
    case ProfileCellKind::error: {
        auto cell = dequeue<EmptyTalentSearchNewCollectionViewCell>(cv, kEmptyCell, at);
        cell->topLabel->setText("Ooops, something went wrong");
        cell->botLabel->setText(state.errorMessage.value_or(""));
        return cell;
    }
    case ProfileCellKind::empty: {
        auto cell = dequeue<EmptyTalentSearchNewCollectionViewCell>(cv, kEmptyCell, at);
        cell->topLabel->setText(emptyText(state.shownList()));
        // Cells are reused and the error case shares this class, so an old error text has to be
        // wiped.
        cell->botLabel->setText("");
        return cell;
    }
    case ProfileCellKind::video: {
        auto cell = dequeue<UsersTalentNewVideoCollectionViewCell>(cv, kVideoCell, at);
        // The index holds because numberOfItems reports listVideo.size() rows and cellKind() has
        // ruled out an empty list. The view must therefore be reloaded whenever the rows change.
        const auto& video = state.listVideo[static_cast<std::size_t>(at.item)];
        cell->videoImage->layer()->setCornerRadius(10);
        // The corner radius cuts the picture itself only when the layer clips its content.
        cell->videoImage->layer()->setMasksToBounds(true);
        cell->UserNameLabel->setText(video.author.displayName);
        cell->titleNameLabel->setNumberOfLines(2);
        cell->titleNameLabel->setText(video.title);
        cell->totalViewLabel->setText(video.views);
        kits::imagecache::setImage(*cell->videoImage, video.thumbnail,
                                   platform::UIImage::named("placeholder_landscape"));
        return cell;
    }
    case ProfileCellKind::competitionHeading:
        return cv.dequeueReusableCell(kCompetitionHeadingCell, at);
    case ProfileCellKind::competition: {
        auto cell = dequeue<UsersTalentNewCompetitionCollectionViewCell>(cv, kCompetitionCell, at);
        cell->show(state.listCompetition[static_cast<std::size_t>(at.item)]);
        return cell;
    }
    case ProfileCellKind::task: {
        auto cell = dequeue<UsersTalentNewTaskCollectionViewCell>(cv, kTaskCell, at);
        cell->taskLabel->setText(taskLine(state, at));
        return cell;
    }
    }
    // The kinds above all return; this covers a value outside the enum.
    return cv.dequeueReusableCell(kEmptyCell, at);
}

std::shared_ptr<platform::UICollectionReusableView>
UsersTalentNewListSource::viewForSupplementaryElement(platform::UICollectionView& cv, const std::string& kind,
                                                      platform::IndexPath at) {
    const auto& state = shown();
    // Headers get content only under this condition, which also keeps the paging trigger below
    // away from the other lists.
    const bool tasksShown =
        state.shownList() == UsersTalentNewList::tasks && !state.errorMessage && !state.listTask.empty();
    const bool lastTaskSection =
        tasksShown && static_cast<std::size_t>(at.section) + 1 == state.listTask.size();
    // Tasks ask for the next page from here and not from willDisplayCell, because a collapsed last
    // section has no cells to display. With five tasks the trigger is section 4. Header and footer
    // can both come through here; the first call raises isRequestLoadMore in the presenter, and
    // that stops a second request.
    if (lastTaskSection) {
        if (auto presenter = presenter_.lock()) {
            presenter->listEndReached();
        }
    }
    if (kind == Flow::elementKindSectionFooter) {
        auto footer = std::static_pointer_cast<LoadingCollectionReusableView>(
            cv.dequeueReusableSupplementaryView(kind, kLoadingFooter, at));
        footer->setBackgroundColor(platform::UIColor::clear());
        if (auto* spinner = footer->loadingIndicatorView.get()) {
            // Centres the 20-point spinner: a footer 375 wide puts its left edge at 187.5 - 10 =
            // 177.5.
            spinner->setFrame({footer->bounds().size.width / 2 - 10, 17, 20, 20});
            // Spins while a further page exists, the same comparison that listEndReached() uses. A
            // reused footer may be in either state, so both cases are set.
            state.currentPage < state.totalPage ? spinner->startAnimating() : spinner->stopAnimating();
        }
        loadingView_ = footer.get();
        return footer;
    }
    // Kinds other than the footer are served as the task header.
    auto header = std::static_pointer_cast<UsersTalentNewTaskHeaderCollectionViewCell>(
        cv.dequeueReusableSupplementaryView(kind, kTaskHeaderCell, at));
    // With no task for the section the header is blanked and hidden. Headers are reused, so the
    // path below has to show both the button and the header again.
    if (!tasksShown || static_cast<std::size_t>(at.section) >= state.listTask.size()) {
        header->sectionTitleLabel->setText("");
        header->sectionBtn->setHidden(true);
        header->setHidden(true);
        return header;
    }
    const auto& task = state.listTask[static_cast<std::size_t>(at.section)];
    header->sectionTitleLabel->setText(task.title);
    // The tag carries the section number to sectionButtonTapped, so it must be renewed each time
    // the header is reused.
    header->sectionBtn->setTag(at.section);
    header->sectionBtn->addTarget(this, &UsersTalentNewListSource::sectionButtonTapped,
                                  platform::touchUpInside);
    header->sectionBtn->setHidden(false);
    // The badge marks a task not yet checked, the same flag recomputeHasNew() uses for the badge
    // on the tab.
    header->badgeImage->setHidden(task.checked);
    header->arrowView->setImage(
        platform::UIImage::named(state.isExpanded(at.section) ? "ic_arrow_up" : "ic_arrow_down"));
    header->setHidden(false);
    return header;
}

std::optional<platform::CGSize> UsersTalentNewListSource::sizeForItem(platform::UICollectionView&,
                                                                      platform::IndexPath at) {
    const auto& state = shown();
    const double width = screenWidth();
    switch (cellKind(state, at)) {
    case ProfileCellKind::error:
    case ProfileCellKind::empty:
        return platform::CGSize{width, 160};
    case ProfileCellKind::video: {
        // The 45 is the left and right inset and the gap between two columns, 15 each, so it must
        // change together with insetForSection and the interitem spacing. A 375-point screen gives
        // (375 - 45) / 2 = 165 wide and 165 / 161 * 300, about 307, high.
        const double cellWidth = (width - 45) / 2;
        return platform::CGSize{cellWidth, cellWidth / 161 * 300};
    }
    case ProfileCellKind::competitionHeading:
        return platform::CGSize{width, 60};
    case ProfileCellKind::competition:
        // The title is measured at 0.6 of the screen width, 225 of 375 points, and 64 is added for
        // the rest, so a title that wraps makes the cell taller.
        return platform::CGSize{
            width - 10, textHeight(state.listCompetition[static_cast<std::size_t>(at.item)].competition.title,
                                   0.6 * width, "OpenSans-SemiBold", 16) +
                            64};
    case ProfileCellKind::task:
        // Measures the same text that cellForItem shows, at 345 points on a 375-point screen, plus
        // 20 of padding.
        return platform::CGSize{width,
                                textHeight(taskLine(state, at), width - 30, "OpenSans-SemiBold", 14) + 20};
    }
    return std::nullopt;
}

std::optional<platform::UIEdgeInsets> UsersTalentNewListSource::insetForSection(platform::UICollectionView&,
                                                                                int) {
    const auto& state = shown();
    if (state.shownList() == UsersTalentNewList::videos) {
        // The side insets of 15 are part of the 45 in sizeForItem.
        return platform::UIEdgeInsets{10, 15, 20, 15};
    }
    return platform::UIEdgeInsets{0, 0, 0, 0};
}

std::optional<platform::CGFloat>
UsersTalentNewListSource::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    const auto& state = shown();
    return state.shownList() == UsersTalentNewList::videos ? 15 : 0;
}

std::optional<platform::CGFloat>
UsersTalentNewListSource::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    const auto& state = shown();
    return state.shownList() == UsersTalentNewList::videos ? 15 : 0;
}

std::optional<platform::CGSize> UsersTalentNewListSource::referenceSizeForHeader(platform::UICollectionView&,
                                                                                 int section) {
    const auto& state = shown();
    // The size check also covers an empty task list, where section 0 exists just for the empty
    // cell and gets no header.
    if (state.shownList() != UsersTalentNewList::tasks || state.errorMessage ||
        static_cast<std::size_t>(section) >= state.listTask.size()) {
        return platform::CGSize{0, 0};
    }
    const double width = screenWidth();
    // The title gets the screen width less 68, so 307 of 375 points, and the header grows with the
    // lines it needs.
    return platform::CGSize{width, textHeight(state.listTask[static_cast<std::size_t>(section)].title,
                                              width - 68, "OpenSans-SemiBold", 14) +
                                       20};
}

std::optional<platform::CGSize>
UsersTalentNewListSource::referenceSizeForFooter(platform::UICollectionView& cv, int section) {
    const auto& state = shown();
    // The footer takes no room while the load-more flag is up or an error is shown. The presenter
    // lowers the flag before it redraws a further page, so the footer can return with the new
    // rows.
    if (state.isRequestLoadMore || state.errorMessage) {
        return platform::CGSize{0, 0};
    }
    // Only the last section carries the footer. For competitions that is the row section, 1; for
    // four tasks it is 3, and for none it is held at 0.
    int last = 0;
    switch (state.shownList()) {
    case UsersTalentNewList::videos:
        last = 0;
        break;
    case UsersTalentNewList::competitions:
        last = 1;
        break;
    case UsersTalentNewList::tasks:
        last = std::max<int>(0, static_cast<int>(state.listTask.size()) - 1);
        break;
    }
    if (section != last) {
        return platform::CGSize{0, 0};
    }
    return platform::CGSize{cv.bounds().size.width, 55};
}

void UsersTalentNewListSource::didSelectItem(platform::UICollectionView&, platform::IndexPath at) {
    // Going through cellKind() keeps the error, empty and heading cells from reacting, although
    // they can be tapped like rows.
    switch (cellKind(shown(), at)) {
    case ProfileCellKind::video:
        if (auto presenter = presenter_.lock()) {
            presenter->videoTapped(static_cast<std::size_t>(at.item));
        }
        return;
    case ProfileCellKind::competition:
        if (auto presenter = presenter_.lock()) {
            presenter->competitionTapped(static_cast<std::size_t>(at.item));
        }
        return;
    case ProfileCellKind::task:
        std::printf("Task Index Row %d selected\n", at.item);
        return;
    default:
        return;
    }
}

// Asks for the next page when the last video or competition comes on screen, item 19 of 20 rows.
// The heading cell has its own kind, so its item 0 is not mistaken for a row. Tasks are handled in
// viewForSupplementaryElement.
void UsersTalentNewListSource::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                                               platform::IndexPath at) {
    const auto& state = shown();
    const auto kind = cellKind(state, at);
    if (kind == ProfileCellKind::video && static_cast<std::size_t>(at.item) + 1 == state.listVideo.size()) {
        if (auto presenter = presenter_.lock()) {
            presenter->listEndReached();
        }
    } else if (kind == ProfileCellKind::competition &&
               static_cast<std::size_t>(at.item) + 1 == state.listCompetition.size()) {
        if (auto presenter = presenter_.lock()) {
            presenter->listEndReached();
        }
    }
}

void UsersTalentNewListSource::sectionButtonTapped(platform::UIButton* sender) {
    if (auto presenter = presenter_.lock(); presenter && sender) {
        // The tag is the section number stored when the header was configured.
        presenter->sectionTapped(sender->tag());
    }
}

void UsersTalentNewListSource::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (scrolled_) {
        scrolled_(scrollView);
    }
}

} // namespace orvo
