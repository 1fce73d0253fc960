#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/PresentSeasonPicker.hpp"
#include "Classes/CustomView/LibraryAlturaCell.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/CustomView/ShowMoreCell.hpp"
#include "Classes/CustomView/StateViewNibs.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListAnswers.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "Core/Storage/BookmarkManager.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/LocalizedString.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"

#include <charconv>
#include <utility>

namespace orvo {

using namespace platform;

namespace {

constexpr double kHeightMargin = 60;
constexpr const char* kSectionHeaderId = "SeasonSectionView";
constexpr const char* kCellId = "RectangleMediumCardCell";
constexpr const char* kCellMoreId = "ShowMoreCell";
constexpr const char* kCellLibraryAltura = "LibraryAlturaCell";
constexpr const char* kLoadingCellId = "LoadingTableViewCell";

std::string localized(const std::string& text) {
    return localizedString(Bundle::main(), text, text);
}

// The stored season as a number; nothing when the text is not a whole number.
std::optional<std::int64_t> seasonNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

RectangleMediumViewController::RectangleMediumViewController()
    : UIViewController("RectangleMediumViewController") {
    registerPlainScreenNib(nibName());
    registerRectangleMediumCardCellNib();
    registerShowMoreCellNib();
    registerLibraryAlturaCellNib();
    registerSeasonSectionViewNib();
    if (!UINib::exists("LoadingTableViewCell")) {
        registerStateViewNibs();
    }
}

RectangleMediumViewController::~RectangleMediumViewController() = default;

void RectangleMediumViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const auto style = typePage == TypePage::search ? UITableViewStyle::grouped : UITableViewStyle::plain;
    tableView_ = std::make_shared<UITableView>(view()->bounds(), style);
    tableView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    tableView_->setAccessibilityIdentifier("cardList.table");
    view()->setBackgroundColor(setBackgroundColor);
    view()->addSubview(tableView_);
    setUpTableView();

    platform::WeakRef<RectangleMediumViewController> self(this);
    bookmarkObserver_ = NotificationCenter::defaultCenter().addObserver(
        BookmarkManager::kRequestAllBookmarkSuccessNotification, [self](const Notification&) {
            if (auto* list = self.get()) {
                list->reloadTableView();
            }
        });
    if (const auto stored = Defaults::get(DefaultsKeys::isShowAltura)) {
        showAltura = *stored;
    }

    answers_ = std::make_shared<CardListAnswers>(this);
    bookmarkAnswers_ = std::make_shared<CardListAnswers>(this);
    mylistPresenter_ = ModuleBuilder::createMyListPresenter(bookmarkAnswers_.get());
    episodePresenter_ = ModuleBuilder::createEpisodePresenter(answers_.get());
    extrasPresenter_ = ModuleBuilder::createExtrasPresenter(answers_.get());
    clipPresenter_ = ModuleBuilder::createClipPresenter(answers_.get());

    if (!typeCell || *typeCell == TypeCell::foto) {
        return;
    }
    if (typePage == TypePage::search) {
        episodeLast = extrasLast = clipsLast = true;
        BookmarkManager::shared().requestAllBookmark();
        return;
    }
    requestNextProgramPage();
    mylistPresenter_->getBookmarkPageById(programId);
}

void RectangleMediumViewController::setUpTableView() {
    auto& table = *tableView_;
    table.setContentInset({0, 0, 20, 0});
    for (const char* cell : {kCellId, kCellMoreId, kCellLibraryAltura, kLoadingCellId}) {
        table.registerNib(UINib(cell), cell);
    }
    table.setRowHeight(UITableView::automaticDimension);
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    table.setBackgroundColor(setBackgroundColor);
    table.setScrollEnabled(isScrollEnabled);
    table.setDataSource(this);
    table.setDelegate(this);
    header_ =
        std::dynamic_pointer_cast<SeasonSectionView>(UINib(kSectionHeaderId).instantiate(nullptr).at(0));
}

void RectangleMediumViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    const double height = measuredHeight();
    auto* host = delegate.get();
    if (height > 0 && host) {
        host->updateContentHeight(height);
    }
}

double RectangleMediumViewController::measuredHeight() const {
    if (!typeCell || *typeCell == TypeCell::foto) {
        return 0;
    }
    return *typeCell == TypeCell::episode  ? episodeContentHeight
           : *typeCell == TypeCell::extras ? extrasContentHeight
                                           : clipContentHeight;
}

// ---- What the list holds

namespace {

// What a kind's presenter shows, or an empty list before the presenter exists.
template <class Presenter> const auto& shownOf(const std::unique_ptr<Presenter>& presenter) {
    using Items = decltype(presenter->state().shown.items);
    static const Items none;
    return presenter ? presenter->state().shown.items : none;
}

template <class Presenter>
std::optional<std::string> imagePathOf(const std::unique_ptr<Presenter>& presenter) {
    if (!presenter || !presenter->state().shown.latest) {
        return std::nullopt;
    }
    return presenter->state().shown.latest->meta.imagePath;
}

} // namespace

const std::vector<DataEpisode>& RectangleMediumViewController::episodeData() const {
    return shownOf(episodePresenter_);
}

const std::vector<DataExtras>& RectangleMediumViewController::extrasData() const {
    return shownOf(extrasPresenter_);
}

const std::vector<DataClip>& RectangleMediumViewController::clipData() const {
    return shownOf(clipPresenter_);
}

std::size_t RectangleMediumViewController::currentCount() const {
    if (!typeCell) {
        return 0;
    }
    switch (*typeCell) {
    case TypeCell::episode:
        return episodeData().size();
    case TypeCell::extras:
        return extrasData().size();
    case TypeCell::clip:
        return clipData().size();
    case TypeCell::foto:
        return 0;
    }
    return 0;
}

bool RectangleMediumViewController::currentLast() const {
    if (!typeCell) {
        return true;
    }
    switch (*typeCell) {
    case TypeCell::episode:
        return episodeLast;
    case TypeCell::extras:
        return extrasLast;
    case TypeCell::clip:
        return clipsLast;
    case TypeCell::foto:
        return true;
    }
    return true;
}

std::optional<RectangleMediumItem> RectangleMediumViewController::itemAt(std::size_t row) const {
    if (!typeCell || row >= currentCount()) {
        return std::nullopt;
    }
    switch (*typeCell) {
    case TypeCell::episode:
        return Item::of(episodeData()[row]);
    case TypeCell::extras:
        return Item::of(extrasData()[row]);
    case TypeCell::clip:
        return Item::of(clipData()[row]);
    case TypeCell::foto:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> RectangleMediumViewController::imagePath() const {
    switch (typeCell.value_or(TypeCell::foto)) {
    case TypeCell::episode:
        return imagePathOf(episodePresenter_);
    case TypeCell::extras:
        return imagePathOf(extrasPresenter_);
    case TypeCell::clip:
        return imagePathOf(clipPresenter_);
    case TypeCell::foto:
        break;
    }
    return std::nullopt;
}

std::string RectangleMediumViewController::imageAddress(const Item& item) const {
    return imagePath().value_or("-") + "400" + item.landscapeImage.value_or("-");
}

std::string RectangleMediumViewController::typeWord() const {
    switch (typeCell.value_or(TypeCell::foto)) {
    case TypeCell::episode:
        return "episode";
    case TypeCell::extras:
        return "extra";
    case TypeCell::clip:
        return "clip";
    case TypeCell::foto:
        break;
    }
    return "";
}

// ---- Rows and header

int RectangleMediumViewController::numberOfRows(UITableView&, int) {
    if (!typeCell || *typeCell == TypeCell::foto) {
        return 0;
    }
    return static_cast<int>(currentCount()) + (currentLast() ? 0 : 1);
}

std::shared_ptr<UITableViewCell> RectangleMediumViewController::cellForRow(UITableView& tableView,
                                                                           IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (row == currentCount()) {
        return extraRow(tableView, indexPath.row());
    }
    auto cell = tableView.dequeueReusableCell(kCellId, indexPath);
    cell->contentView()->setBackgroundColor(setBackgroundColor);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
    if (auto* card = dynamic_cast<RectangleMediumCardCell*>(cell.get())) {
        configureCard(*card, row);
    }
    return cell;
}

void RectangleMediumViewController::configureCard(RectangleMediumCardCell& cell, std::size_t row) {
    const auto item = itemAt(row);
    if (!item) {
        return;
    }
    if (auto* image = cell.cardImage.get()) {
        kits::imagecache::setImage(*image, imageAddress(*item), UIImage::named("placeholder_landscape"));
    }
    if (auto* title = cell.titleLabel.get()) {
        title->setText(item->title.value_or(""));
    }
    if (typeCell == TypeCell::episode) {
        if (auto* season = cell.seasonLabel.get()) {
            season->setHidden(false);
            season->setText("S" + std::to_string(item->season.value_or(1)) + ":E" +
                            std::to_string(item->episode.value_or(1)));
        }
        if (auto* desc = cell.descLabel.get()) {
            desc->setText(item->summary.value_or(""));
        }
        if (auto* download = cell.downloadButton.get()) {
            download->setHidden(false);
        }
    } else if (auto* season = cell.seasonLabel.get()) {
        season->setHidden(true);
    }
    const int tag = static_cast<int>(row);
    if (auto* bookmark = cell.addPlaylistButton.get()) {
        bookmark->setTag(tag);
        bookmark->removeTarget(this);
        bookmark->addTarget(this, &RectangleMediumViewController::addPlaylistActionWithSender, touchUpInside);
    }
    updateBookmarkButton(item->id.value_or(0), cell);
    if (auto* share = cell.shareButton.get()) {
        share->setTag(tag);
        share->removeTarget(this);
        share->addTarget(this, &RectangleMediumViewController::shareActionWithSender, touchUpInside);
    }
}

std::shared_ptr<UITableViewCell> RectangleMediumViewController::extraRow(UITableView& tableView, int row) {
    const IndexPath path = IndexPath::forRow(row, 0);
    if (typePage == TypePage::search) {
        auto cell = tableView.dequeueReusableCell(kLoadingCellId, path);
        if (auto* loading = dynamic_cast<LoadingTableViewCell*>(cell.get())) {
            if (auto* indicator = loading->loadingIndicatorView.get()) {
                indicator->startAnimating();
            }
        }
        return cell;
    }
    if (currentCount() == 0) {
        auto cell = tableView.dequeueReusableCell(kCellId, path);
        cell->contentView()->setBackgroundColor(setBackgroundColor);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
        return cell;
    }
    if (typeCell == TypeCell::episode && isShowAlturaView) {
        auto cell = tableView.dequeueReusableCell(kCellLibraryAltura, path);
        cell->contentView()->setBackgroundColor(setBackgroundColor);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
        if (auto* altura = dynamic_cast<LibraryAlturaCell*>(cell.get())) {
            if (auto* button = altura->button.get()) {
                button->setTag(row);
                button->removeTarget(this);
                button->addTarget(this, &RectangleMediumViewController::goToWebWithSender, touchUpInside);
            }
        }
        return cell;
    }
    auto cell = tableView.dequeueReusableCell(kCellMoreId, path);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
    cell->contentView()->setBackgroundColor(setBackgroundColor);
    if (auto* more = dynamic_cast<ShowMoreCell*>(cell.get())) {
        if (auto* button = more->showMoreButton.get()) {
            button->setTag(row);
            button->removeTarget(this);
            button->addTarget(this, &RectangleMediumViewController::showMoreActionWithSender, touchUpInside);
        }
    }
    return cell;
}

// Each kind of row is as high as its interface file lays it out.
std::optional<CGFloat> RectangleMediumViewController::heightForRow(UITableView&, IndexPath indexPath) {
    if (static_cast<std::size_t>(indexPath.row()) != currentCount() || currentCount() == 0) {
        return typePage == TypePage::search && currentCount() == 0 ? 44 : RectangleMediumCardCell::kRowHeight;
    }
    if (typePage == TypePage::search) {
        return 44;
    }
    if (typeCell == TypeCell::episode && isShowAlturaView) {
        return LibraryAlturaCell::kRowHeight;
    }
    return ShowMoreCell::kRowHeight;
}

std::optional<CGFloat> RectangleMediumViewController::heightForHeader(UITableView&, int) {
    if (typePage == TypePage::other && sectionIsHidden) {
        return 0;
    }
    return 50;
}

std::string RectangleMediumViewController::seasonTitle() const {
    return "Season " + std::to_string(selectedSeason);
}

std::shared_ptr<UIView> RectangleMediumViewController::viewForHeader(UITableView&, int) {
    if (!header_ || (typePage == TypePage::other && sectionIsHidden)) {
        return nullptr;
    }
    if (auto* content = header_->contentView.get()) {
        content->setBackgroundColor(setBackgroundColor);
    }
    if (typePage == TypePage::other) {
        if (auto* button = header_->titleButton.get()) {
            button->setTitle(seasonTitle());
            button->removeTarget(this);
            button->addTarget(this, &RectangleMediumViewController::seasonButtonPressed, touchUpInside);
        }
    } else {
        configureSearchHeader(*header_, 1);
    }
    return header_;
}

void RectangleMediumViewController::configureSearchHeader(SeasonSectionView& header, int state) {
    if (auto* button = header.titleButton.get()) {
        button->setBackgroundColor(setBackgroundColor);
        button->setImage(nullptr);
    }
    const bool noType = !typeCell || *typeCell == TypeCell::foto;
    const bool empty = !noType && currentCount() == 0;
    switch (state) {
    case 1:
        if (!currentKeyword) {
            header.stopLoading(std::string());
        } else {
            header.stopLoading(empty ? localized("No Result") : "Search Result");
        }
        return;
    case 0:
        if (empty) {
            header.startLoading(localized("Searching..."));
        }
        return;
    case 2:
        if (empty) {
            header.startLoading(localized("No Result"));
        }
        return;
    default:
        return;
    }
}

void RectangleMediumViewController::reloadTableView() {
    if (tableView_) {
        tableView_->reloadData();
    }
}

// ---- Presenter reports

void RectangleMediumViewController::startLoading() {
    isRequesting = true;
    if (typePage == TypePage::search && header_) {
        configureSearchHeader(*header_, 0);
    }
}

void RectangleMediumViewController::stopLoading() {
    isRequesting = false;
}

void RectangleMediumViewController::showErrorMessage(const std::string& message) {
    if (message != "Bookmark list not found") {
        return;
    }
    myListEpisode.clear();
    myListExtra.clear();
    myListClip.clear();
    reloadTableView();
}

void RectangleMediumViewController::showLoginRequired() {
    if (auto* host = delegate.get()) {
        host->showLoginRequired();
    }
}

void RectangleMediumViewController::showFailed() {
    switch (typeCell.value_or(TypeCell::foto)) {
    case TypeCell::episode:
        episodeLast = true;
        break;
    case TypeCell::extras:
        extrasLast = true;
        break;
    case TypeCell::clip:
        clipsLast = true;
        break;
    case TypeCell::foto:
        break;
    }
    reloadTableView();
    if (typePage == TypePage::search && header_) {
        configureSearchHeader(*header_, 2);
    }
}

template <class Model>
void RectangleMediumViewController::programPageShown(const Model& model, bool& last, int kindCode) {
    const auto& items = model.data;
    if (kindCode == 0) {
        const auto& pagination = model.meta.pagination;
        if (pagination && pagination->total &&
            *pagination->total == static_cast<std::int64_t>(currentCount())) {
            if (showAltura) {
                isShowAlturaView = true;
                last = false;
            } else {
                last = true;
            }
        }
    } else if (!items || items->size() < static_cast<std::size_t>(kProgramPageLength)) {
        last = true;
    }
    if (auto* host = delegate.get()) {
        host->didReloadList(kindCode);
    }
    reloadTableView();
    refreshContentHeight();
}

void RectangleMediumViewController::showEpisode(const EpisodeModel& model) {
    if (typePage != TypePage::other || typeCell != TypeCell::episode) {
        return;
    }
    programPageShown(model, episodeLast, 0);
}

void RectangleMediumViewController::showExtras(const ExtrasModel& model) {
    if (typePage != TypePage::other || typeCell != TypeCell::extras) {
        return;
    }
    programPageShown(model, extrasLast, 1);
}

void RectangleMediumViewController::showClip(const ClipModel& model) {
    if (typePage != TypePage::other || typeCell != TypeCell::clip) {
        return;
    }
    programPageShown(model, clipsLast, 2);
}

// ---- Programme pages: paging and seasons

void RectangleMediumViewController::requestNextProgramPage() {
    if (!typeCell || typePage != TypePage::other) {
        return;
    }
    switch (*typeCell) {
    case TypeCell::episode:
        episodePresenter_->getEpisode(programId, selectedSeason, episodePresenter_->state().shown.page + 1,
                                      kProgramPageLength);
        return;
    case TypeCell::extras:
        extrasPresenter_->getExtras(programId, extrasPresenter_->state().shown.page + 1, kProgramPageLength);
        return;
    case TypeCell::clip:
        clipPresenter_->getClip(programId, clipPresenter_->state().shown.page + 1, kProgramPageLength);
        return;
    case TypeCell::foto:
        return;
    }
}

void RectangleMediumViewController::setCurrentMore() {
    switch (typeCell.value_or(TypeCell::foto)) {
    case TypeCell::episode:
        episodeMore = true;
        return;
    case TypeCell::extras:
        extrasMore = true;
        return;
    case TypeCell::clip:
        clipsMore = true;
        return;
    case TypeCell::foto:
        return;
    }
}

void RectangleMediumViewController::showMoreActionWithSender(UIButton* sender) {
    if (sender && static_cast<std::size_t>(sender->tag()) == currentCount() && !isRequesting) {
        requestNextProgramPage();
        setCurrentMore();
    }
    logShowMore();
}

void RectangleMediumViewController::didSelectRow(UITableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (row == currentCount()) {
        if (typePage != TypePage::other || isRequesting) {
            return;
        }
        if (typeCell == TypeCell::episode && showAltura) {
            return;
        }
        requestNextProgramPage();
        setCurrentMore();
        return;
    }
    const auto item = itemAt(row);
    if (!item) {
        return;
    }
    RectangleMediumContent content;
    content.id = item->id.value_or(0);
    content.imageUrl = imageAddress(*item);
    const bool clip = typeCell == TypeCell::clip;
    switch (*typeCell) {
    case TypeCell::episode:
        content.kind = 1;
        content.displayTitle = "S" + std::to_string(item->season.value_or(1)) + ":E" +
                               std::to_string(item->episode.value_or(1)) + " " + item->title.value_or("");
        break;
    case TypeCell::extras:
        content.kind = 2;
        content.displayTitle = item->title.value_or("");
        break;
    case TypeCell::clip:
        content.kind = 3;
        content.displayTitle = item->title.value_or("N/A");
        break;
    case TypeCell::foto:
        return;
    }
    content.title = item->title;
    content.spare = clip ? "N/A" : "";
    content.programTitle = item->programTitle.value_or(clip ? "N/A" : "");
    content.programId = std::to_string(item->programID.value_or(0));
    content.typeAnalytic = typeAnalytic;
    if (auto* host = delegate.get()) {
        host->openContent(content);
    }
    logItemTapped(*item);
}

void RectangleMediumViewController::seasonButtonPressed() {
    if (isRequesting) {
        return;
    }
    seasonListener_ = presentSeasonPicker(*this, programId, typeAnalytic, programTitle,
                                          [self = platform::WeakRef<RectangleMediumViewController>(this)] {
                                              if (auto* list = self.get()) {
                                                  list->didSelectCalendarItem();
                                              }
                                          });
}

void RectangleMediumViewController::didSelectCalendarItem() {
    reloadSelectedSeason();
}

void RectangleMediumViewController::renewAnswers() {
    answers_ = std::make_shared<CardListAnswers>(this);
    episodePresenter_->setView(answers_.get());
    extrasPresenter_->setView(answers_.get());
    clipPresenter_->setView(answers_.get());
    isRequesting = false;
}

void RectangleMediumViewController::reloadSelectedSeason() {
    const auto stored = Defaults::get(DefaultsKeys::selectedSeason);
    if (!stored) {
        return;
    }
    const auto season = seasonNumber(*stored);
    if (!season) {
        return;
    }
    episodeLast = false;
    isShowAlturaView = false;
    selectedSeason = *season;
    if (!episodePresenter_) {
        return;
    }
    episodePresenter_->startOver();
    renewAnswers();
    episodePresenter_->getEpisode(programId, selectedSeason, 1, kProgramPageLength);
    if (auto* host = delegate.get()) {
        host->didSelectSeason(selectedSeason);
    }
    logSeasonChosen();
}

// ---- Content height

void RectangleMediumViewController::refreshContentHeight() {
    if (!typeCell || *typeCell == TypeCell::foto) {
        return;
    }
    if (heightReport_) {
        heightReport_->invalidate();
    }
    platform::WeakRef<RectangleMediumViewController> self(this);
    heightReport_ = RunLoop::main().scheduleTimer(kDelayedStep, false, [self](Timer&) {
        auto* list = self.get();
        if (!list) {
            return;
        }
        const double height = list->measureContentHeight() + kHeightMargin;
        switch (*list->typeCell) {
        case TypeCell::episode:
            list->episodeContentHeight = height;
            break;
        case TypeCell::extras:
            list->extrasContentHeight = height;
            break;
        case TypeCell::clip:
            list->clipContentHeight = height;
            break;
        case TypeCell::foto:
            return;
        }
        if (auto* host = list->delegate.get()) {
            host->updateContentHeight(height);
        }
    });
}

double RectangleMediumViewController::measureContentHeight() {
    reloadTableView();
    tableView_->layoutIfNeeded();
    const auto inset = tableView_->contentInset();
    return tableView_->contentSize().height + inset.top + inset.bottom;
}

} // namespace orvo
