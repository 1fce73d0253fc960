/*
 * Builds and drives the My List page: a sort field, a table of programmes and a related row,
 * stacked in one scroll view. Loading the view creates the presenters and sends both requests;
 * their answers come back through the view methods, which update the table height and lay the page
 * out again. Rows are read from the presenter's state each time, so the page holds no list of its
 * own. The table does not scroll itself, so its height, the related row's position and the scroll
 * content size must change together, which `layoutContent` does.
 */
#include "Classes/UI/More/MyList/MyListViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/More/MyList/CellMyListViewController.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/StatusBarBackdrop.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace orvo {

using platform::CGFloat;
using platform::UIColor;

namespace {

constexpr CGFloat kSortTop = 12;
constexpr CGFloat kSortHeight = 36;
// The sort field with 12 points above and below it: 12 + 36 + 12 = 60.
constexpr CGFloat kTableTop = kSortTop + kSortHeight + 12;

// Serves as the nib's builder: it creates the views in code and fills the outlets of the screen
// that loads it. For an owner of another class the views are still returned, but no outlet is set.
std::vector<std::shared_ptr<platform::UIView>> makeMyListViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    const CGFloat width = bounds.size.width;
    auto scroll = std::make_shared<platform::UIScrollView>(bounds);
    scroll->setBackgroundColor(palette::darkGrey);
    scroll->setAccessibilityIdentifier("mylist.scroll");
    auto sort = std::make_shared<platform::UITextField>();
    // Keeps 16 points free at the right edge: on a width of 390 the field starts at 214 and ends
    // at 374.
    sort->setFrame({width - 160 - 16, kSortTop, 160, kSortHeight});
    sort->setText("Sort by");
    sort->setTextColor(UIColor::white());
    sort->setBackgroundColor(palette::surfaceGrey);
    sort->setAccessibilityIdentifier("list.sort");
    // Starts with no height; layoutContent sets it once the row count or a failure is known.
    auto table = std::make_shared<platform::UITableView>(platform::CGRect{0, kTableTop, width, 0});
    table->setBackgroundColor(palette::darkGrey);
    table->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    table->setAccessibilityIdentifier("list.table");
    auto related = std::make_shared<SliderCollectionView>(
        platform::CGRect{0, kTableTop, width, MyListViewController::kRelatedHeight});
    related->setAccessibilityIdentifier("mylist.related");
    scroll->addSubview(sort);
    scroll->addSubview(table);
    scroll->addSubview(related);
    if (auto* screen = dynamic_cast<MyListViewController*>(owner)) {
        screen->scrollView = scroll;
        // The outlet is weak, so the field lives on only because the scroll view holds it as a
        // subview.
        screen->sortBy = sort.get();
        screen->tableView = table;
        screen->relatedView = related;
    }
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    root->addSubview(scroll);
    return {root};
}

} // namespace

MyListViewController::MyListViewController() : platform::UIViewController("MyListViewController") {
    emptyDataSetSource_ =
        std::make_shared<FixedEmptyDataSetSource>(notFoundContent(palette::placeholderGrey, 27, 20));
    emptyDataSet = std::make_shared<EmptyDataSetView>();
    // Gets a bare pointer; ownership of the source stays with `emptyDataSetSource_`.
    emptyDataSet->setSource(emptyDataSetSource_.get());
    // The builder is registered under the nib name by the first instance, and later ones find it
    // there. This has to happen before the view is loaded.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeMyListViews);
    }
}

// Defined here because the header only forward-declares the presenters, and a unique_ptr needs the
// complete type to delete its object.
MyListViewController::~MyListViewController() = default;

void MyListViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    platform::AnalyticsService::shared().setScreenName("account/my-list",
                                                       std::string("mylistviewcontroller"));
    // Must come before the table gets its data source below, since the rows are read through the
    // presenter.
    presenter = std::make_unique<MyListPresenter>(this);
    presenter->getBookmark();
    relatedPresenter = ModuleBuilder::createRelatedPresenter(this);
    relatedPresenter->getRelated(0);
    if (auto* sort = sortBy.get()) {
        sort->setDelegate(this);
        sort->setHidden(false);
    }
    dropDown.backgroundColor = palette::darkGrey;
    dropDown.textColor = UIColor::white();
    dropDown.shadowColor = UIColor::clear();
    if (relatedView) {
        relatedView->lblTitle->setText("Related");
        relatedView->typeAnalytic = TypeAnalytic::account;
        relatedView->delegate = this;
    }
    if (tableView) {
        tableView->setDataSource(this);
        tableView->setDelegate(this);
        tableView->registerClass<CellMyListViewController>(CellMyListViewController::reuseIdentifier);
        tableView->reloadData();
    }
    // Gives the page a first arrangement before any list has arrived: with a table height of 0 the
    // related row sits directly under the sort field, at 60.
    layoutContent();
}

void MyListViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    showStatusBarBackdropWithoutPillars();
    // Done on each appearance and not once at load, so the bar is set up again on return from a
    // pushed screen.
    setupNavigationBar(*this, "My List", false, TypeAnalytic::mytList);
}

void MyListViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    auto* root = view().get();
    // When the scroll view is itself the root there is no parent area to fit it into, so its frame
    // is left alone.
    if (root == nullptr || !scrollView || root == scrollView.get()) {
        return;
    }
    const auto insets = root->safeAreaInsets();
    const auto size = root->bounds().size;
    // With a height of 844 and insets of 47 and 34 the scroll view gets 763. The lower bound of 0
    // prevents a negative height when the insets exceed the view.
    scrollView->setFrame(
        {0, insets.top, size.width, std::max(0.0, size.height - insets.top - insets.bottom)});
}

void MyListViewController::doClickBack() {
    if (auto* navigation = navigationController()) {
        // Goes back to the first screen of the stack, not just one step.
        navigation->popToRootViewController(true);
    }
}

void MyListViewController::push(std::shared_ptr<platform::UIViewController> screen) {
    if (auto* navigation = navigationController(); navigation != nullptr && screen) {
        navigation->pushViewController(std::move(screen), true);
    }
}

// The table at its full height (it does not scroll itself), the related row under it.
void MyListViewController::layoutContent() {
    if (!tableView || !relatedView || !scrollView) {
        return;
    }
    auto frame = tableView->frame();
    frame.size.height = tableViewHeight_;
    tableView->setFrame(frame);
    auto relatedFrame = relatedView->frame();
    // After a failure the table is 350 high, so the related row starts at 60 + 350 = 410 and the
    // content ends at 410 + 220 = 630.
    relatedFrame.origin.y = kTableTop + tableViewHeight_;
    relatedView->setFrame(relatedFrame);
    scrollView->setContentSize({frame.size.width, relatedFrame.origin.y + relatedFrame.size.height});
    // Refreshes the placeholder only if it is already attached, because the table under it may
    // have a new size. The first showing is left to bookmarkFailed.
    if (emptyDataSet->superview() != nullptr) {
        emptyDataSet->reload(*tableView, tableView->numberOfRows(0));
    }
}

void MyListViewController::startLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    showLoadingIndicator(*this, true, false);
}

void MyListViewController::finishLoading() {
    platform::UIApplication::shared().setNetworkActivityIndicatorVisible(false);
    showLoadingIndicator(*this, false, false);
}

void MyListViewController::showFailure(const std::string& message) {
    showToast(*this, message);
}

// Needs the presenter, which exists only from viewDidLoad on. The reference points into the
// presenter's state, so don't keep it across a new answer.
const std::vector<MyListDataModel>& MyListViewController::programmes() const {
    return presenter->state().programmes();
}

// Ignores the model it is given: the presenter has already stored the same list, and the height
// must match the rows the table will read from there.
void MyListViewController::showBookmark(const MyListModel&) {
    tableViewHeight_ = static_cast<CGFloat>(programmes().size()) * CellMyListViewController::kHeight;
    if (tableView) {
        // The table is as tall as all its rows, so the outer scroll view does the scrolling. An
        // empty list gives height 0 and lets the related row move up.
        tableView->setScrollEnabled(false);
        tableView->setBounces(false);
        tableView->reloadData();
    }
    if (scrollView) {
        scrollView->setBounces(false);
    }
    layoutContent();
}

void MyListViewController::bookmarkFailed() {
    // Makes room for the placeholder. The layout has to run before the reload below, so that the
    // placeholder meets the table at its new height.
    tableViewHeight_ = kFailedTableHeight;
    layoutContent();
    if (tableView) {
        emptyDataSet->reload(*tableView, tableView->numberOfRows(0));
    }
}

void MyListViewController::showRelated(const RecommendationModel& model) {
    if (!relatedView) {
        return;
    }
    relatedView->relatedContentModel = model;
    // An answer of 22 suggestions reveals the button; with 21, or without data, it is not touched.
    if (model.data && model.data->size() >= kShowMoreFrom) {
        relatedView->showMoreButton->setHidden(false);
    }
    // The reload waits for a later turn of the main loop, by which time the row may be gone, hence
    // the weak reference.
    platform::RunLoop::main().async([row = platform::WeakRef<SliderCollectionView>(relatedView.get())] {
        if (auto* shown = row.get()) {
            shown->collectionView->reloadData();
        }
    });
}

void MyListViewController::refreshMyList() {
    // Asks for the plain list, whichever sort was chosen before.
    presenter->getBookmark();
}

int MyListViewController::numberOfRows(platform::UITableView&, int) {
    // A table may ask for its rows before the presenter exists; it then gets 0.
    return presenter ? static_cast<int>(programmes().size()) : 0;
}

std::shared_ptr<platform::UITableViewCell> MyListViewController::cellForRow(platform::UITableView& table,
                                                                            platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(CellMyListViewController::reuseIdentifier, indexPath);
    auto* row = dynamic_cast<CellMyListViewController*>(cell.get());
    const auto index = static_cast<std::size_t>(indexPath.row());
    // Covers a cell of another class and a row beyond the current list; the cell is then returned
    // unfilled. A negative row becomes a huge index in the cast and is caught too.
    if (row == nullptr || index >= programmes().size()) {
        return cell;
    }
    const auto& programme = programmes()[index];
    const auto& list = presenter->state().list;
    const std::string base = list && list->meta && list->meta->imagePath ? *list->meta->imagePath : "-";
    // The address is prefix, "400" and image joined without separators: "img/" and "/a.jpg" give
    // "img/400/a.jpg". Any slash must therefore come from the answer itself.
    kits::imagecache::setImage(*row->ivThumbnail.get(), base + "400" + programme.portraitImage,
                               platform::UIImage::named("placeholder_landscape"));
    row->titleLbl->setText(programme.programTitle);
    row->titleDescription->setText(std::to_string(programme.totalContent) + " Video");
    return cell;
}

std::optional<CGFloat> MyListViewController::heightForRow(platform::UITableView&, platform::IndexPath) {
    return CellMyListViewController::kHeight;
}

std::optional<CGFloat> MyListViewController::heightForHeader(platform::UITableView&, int) {
    // Leaves the header practically no height, as `tableViewHeight_` counts rows only and a real
    // header would push the last row out of the frame.
    return 0.01;
}

void MyListViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row());
    if (index >= programmes().size()) {
        return;
    }
    // Copied, so the id and title stay valid even if the kept list is replaced while the next
    // screen opens.
    const MyListDataModel programme = programmes()[index];
    if (programme.totalContent != 0) {
        // Passes this screen along as MyListViewProtocol, through which the detail screen can call
        // refreshMyList.
        push(std::make_shared<MyListDetailViewController>(
            MyListDetailInput{programme.programId, programme.programTitle}, this));
        AnalyticManager::shared().logAccountMylistProgramClicked();
    } else {
        push(ModuleBuilder::createProgramDetailModule(programme.programId, TypeAnalytic::account));
    }
}

// The sort field works as a button: returning false keeps it from being edited, and the menu opens
// instead. Any other field may be edited as usual.
bool MyListViewController::textFieldShouldBeginEditing(platform::UITextField& field) {
    auto* sort = sortBy.get();
    if (&field != sort) {
        return true;
    }
    dropDown.anchorView = sort;
    // Moves the menu down by the field's own height, so it opens below the field and does not
    // cover it.
    dropDown.bottomOffset = {0, sort->frame().size.height};
    // "A-Z" is also compared by name in both sortChosen methods, so the three places must change
    // together.
    dropDown.dataSource = {"A-Z", "Latest Post"};
    dropDown.selectionAction =
        [self = platform::WeakRef<MyListViewController>(this)](std::size_t, const std::string& item) {
            if (auto* screen = self.get()) {
                screen->sortChosen(item);
            }
        };
    dropDown.show();
    AnalyticManager::shared().logAccountMylistFilterClicked();
    return false;
}

void MyListViewController::sortChosen(const std::string& item) {
    if (auto* sort = sortBy.get()) {
        // Shows the choice at once, without waiting for the sorted list to arrive.
        sort->setText(item);
    }
    presenter->sortChosen(item);
    // Decides only which event is logged; the presenter makes its own choice of request from the
    // same text.
    if (item == "A-Z") {
        AnalyticManager::shared().logAccountMylistFilterAscClicked();
    } else {
        AnalyticManager::shared().logAccountMylistFilterLatestPostClicked();
    }
}

} // namespace orvo
