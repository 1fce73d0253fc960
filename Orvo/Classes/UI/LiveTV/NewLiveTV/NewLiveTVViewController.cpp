/*
 * Lays out the player, the tab strip, the day strip and the programme table, and fills the lists
 * from the presenter's state. Taps go to the presenter first, and lists are reloaded only when it
 * accepts them. A schedule answer is a signal to read the state again, while a link goes directly
 * to the embedded player. Schedule and error answers are queued on the main run loop with weak
 * references, so a page that is gone by then is skipped. Full screen changes the stored heights,
 * from which layoutAreas derives the frames.
 */
#include "Classes/UI/LiveTV/NewLiveTV/NewLiveTVViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/ItemContentLiveTVCell.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/ItemDateLiveTVCell.hpp"
#include "Classes/UI/LiveTV/NewLiveTV/ItemLiveTVCell.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <utility>

namespace orvo {

namespace {

using platform::CGRect;

constexpr auto kBackground = platform::UIColor::rgb255(40, 40, 40);

// The strip starts with an empty frame: layoutAreas sizes it, and setupView adds the delegate,
// data source and cell class.
std::shared_ptr<platform::UICollectionView> horizontalStrip(const char* identifier) {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    auto strip = std::make_shared<platform::UICollectionView>(CGRect{}, layout);
    strip->setBackgroundColor(kBackground);
    strip->setAccessibilityIdentifier(identifier);
    return strip;
}

// Reads the device's orientation, not the shape of the page. Any value but the two landscape ones,
// such as lying flat, counts as not landscape.
bool isLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

// The player module is created with the page, so it is there when setupView embeds it. The nib is
// registered under the name given to the base class, ahead of the view's loading.
NewLiveTVViewController::NewLiveTVViewController()
    : platform::UIViewController("NewLiveTVViewController"),
      FPlayerVC_(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
}

void NewLiveTVViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Must come before loadChannel: the answers reload the strips and the table, which exist only
    // once setupView has run.
    setupView();
    if (presenter) {
        presenter->loadChannel(dataTV_.front());
    }
}

void NewLiveTVViewController::setupView() {
    auto* root = view().get();
    root->setBackgroundColor(kBackground);

    // The programmes go under the player and the strips, so a row scrolled up passes behind them.
    containerEpgTableView_ = std::make_shared<platform::UITableView>();
    containerEpgTableView_->setDelegate(this);
    containerEpgTableView_->setDataSource(this);
    containerEpgTableView_->registerClass<ItemContentLiveTVCell>(ItemContentLiveTVCell::reuseIdentifier);
    containerEpgTableView_->setRowHeight(64);
    containerEpgTableView_->setBackgroundColor(kBackground);
    containerEpgTableView_->setAccessibilityIdentifier("newLiveTV.programmes");
    containerEpgTableView_->setClipsToBounds(true);
    root->addSubview(containerEpgTableView_);

    FPlayerView_ = std::make_shared<platform::UIView>();
    FPlayerView_->setBackgroundColor(platform::UIColor::black());
    FPlayerView_->setAccessibilityIdentifier("newLiveTV.player");
    root->addSubview(FPlayerView_);

    containerTvCollectionView_ = horizontalStrip("newLiveTV.tabs");
    containerTvCollectionView_->setDelegate(this);
    containerTvCollectionView_->setDataSource(this);
    containerTvCollectionView_->registerClass<ItemLiveTVCell>(ItemLiveTVCell::reuseIdentifier);
    root->addSubview(containerTvCollectionView_);

    containerDateCollectionView_ = horizontalStrip("newLiveTV.days");
    containerDateCollectionView_->setDelegate(this);
    containerDateCollectionView_->setDataSource(this);
    containerDateCollectionView_->registerClass<ItemDateLiveTVCell>(ItemDateLiveTVCell::reuseIdentifier);
    root->addSubview(containerDateCollectionView_);

    // Sizes FPlayerView_ before the player's view copies its bounds below.
    layoutAreas();

    // UIKit's containment order: addChild before the child's view is added, didMove after it.
    addChild(FPlayerVC_);
    FPlayerVC_->embed(this, {.kind = NPlayerType::liveTv});
    FPlayerVC_->view()->setFrame(FPlayerView_->bounds());
    // Lets the player's view follow FPlayerView_ when layoutAreas gives it another height later.
    FPlayerVC_->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    FPlayerView_->addSubview(FPlayerVC_->view());
    FPlayerVC_->didMove(this);
    // Measured once and kept as the player's landscape height: a page loaded upright on a screen
    // 390 wide gets a player 390 high when turned.
    widthScreen_ = platform::UIScreen::main().bounds().size.width;
}

// Stacks the areas downwards from the safe area, each at its stored height, and leaves the rest to
// the table. With a top inset of 47 and heights of 260, 47 and 65, the player starts at 47, the
// tabs at 307, the days at 354 and the table at 419.
void NewLiveTVViewController::layoutAreas() {
    // Nothing can be placed before setupView has built the areas; the player's view stands for all
    // of them.
    if (!FPlayerView_) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    double y = view()->safeAreaInsets().top;
    FPlayerView_->setFrame(CGRect{0, y, width, FPlayerViewHeight_});
    y += FPlayerViewHeight_;
    containerTvCollectionView_->setFrame(CGRect{0, y, width, containerTvHeight_});
    y += containerTvHeight_;
    containerDateCollectionView_->setFrame(CGRect{0, y, width, containerDateHeight_});
    y += containerDateHeight_;
    // In landscape the player can use up the whole height: 390 - (20 + 390) would be -20, so the
    // table gets 0 instead of a negative height.
    containerEpgTableView_->setFrame(CGRect{0, y, width, std::max(0.0, bounds.size.height - y)});
}

void NewLiveTVViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // Bounds and safe area are not final in viewDidLoad, so the frames are worked out again after
    // each layout pass.
    layoutAreas();
}

void NewLiveTVViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // These bars belong to the surrounding containers, not to this page, so they are set at each
    // appearance instead of once at load. Any of the containers may be absent.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

// Both arguments are ignored: applySchedule reads the presenter's state when it runs, and so shows
// what the state holds by then.
void NewLiveTVViewController::showSchedule(const NewLiveTVEntityModel&, NewLiveTVChannelFlags) {
    platform::WeakRef<NewLiveTVViewController> self(this);
    platform::RunLoop::main().async([self] {
        if (self) {
            self->applySchedule();
        }
    });
}

// The static empty list gives callers a valid reference when there is no schedule. Otherwise the
// reference points into the presenter's state, so it must not be kept until a later answer
// replaces the schedule.
const std::vector<NewLiveTVDatum>& NewLiveTVViewController::days() const {
    static const std::vector<NewLiveTVDatum> none;
    const auto* schedule = presenter ? presenter->state().schedule.value() : nullptr;
    return schedule ? schedule->data : none;
}

void NewLiveTVViewController::applySchedule() {
    containerTvCollectionView_->reloadData();
    containerDateCollectionView_->reloadData();
    platform::WeakRef<NewLiveTVViewController> self(this);
    const auto& shown = days();
    for (std::size_t day = 0; day < shown.size(); ++day) {
        if (shown[day].active) {
            const int item = static_cast<int>(day);
            // Queued so that it runs after this method has returned, and so after the final reload
            // of the day strip below.
            platform::RunLoop::main().async([self, item] {
                if (self) {
                    self->containerDateCollectionView_->scrollToItem(
                        platform::IndexPath{0, item}, platform::scrollPositionCenteredHorizontally, true);
                }
            });
            // Reloaded only for an active day: without one the presenter keeps the programmes
            // already shown, and the rows still match them.
            containerEpgTableView_->reloadData();
        }
    }
    containerDateCollectionView_->reloadData();
    for (const auto& day : shown) {
        for (std::size_t row = 0; row < day.epg.size(); ++row) {
            if (!day.epg[row].live.value_or(false)) {
                continue;
            }
            const int liveRow = static_cast<int>(row);
            // Queued twice over, so the table scrolls after the day scrolls queued above. The
            // state may have changed by then, which is why the row is checked again against
            // playingMarks.
            platform::RunLoop::main().async([self, liveRow] {
                platform::RunLoop::main().async([self, liveRow] {
                    if (self && liveRow < static_cast<int>(self->presenter->state().playingMarks.size())) {
                        self->scrollRowToMiddle(liveRow);
                    }
                });
            });
        }
    }
}

// The row's middle at the table's middle, as far as the table scrolls; moved to the top of a row
// there (the one it cuts, else the next) so that the first row in view is whole under the day
// strip, unless that would put the row itself out of view.
void NewLiveTVViewController::scrollRowToMiddle(int row) {
    auto& table = *containerEpgTableView_;
    const auto rect = table.rectForRow(platform::IndexPath{0, row});
    const double height = table.bounds().size.height;
    const double lowest = table.minimumContentOffset().y;
    const double highest = table.maximumContentOffset().y;
    // With 20 rows of 64 in a table 400 high and no insets, offsets run from 0 to 880. Row 10
    // gives 640 + 32 - 200 = 472, which needs no clamping.
    double y = std::clamp(rect.origin.y + rect.size.height / 2 - height / 2, lowest, highest);
    // An offset qualifies only if the table can rest there and the target row is wholly in view.
    const auto shows = [&](double offset) {
        return offset >= lowest && offset <= highest && rect.origin.y >= offset &&
               rect.origin.y + rect.size.height <= offset + height;
    };
    // Finds the first row whose bottom lies below the offset. For 472 that is row 7, from 448 to
    // 512; row 10 still fits between 448 and 848, so the offset becomes 448.
    for (int first = 0; first < table.numberOfRows(0); ++first) {
        const auto top = table.rectForRow(platform::IndexPath{0, first});
        if (top.origin.y + top.size.height > y) {
            if (top.origin.y != y) {
                const double next = top.origin.y + top.size.height;
                // The current offset is the last resort. Row 19 is clamped to 880, which cuts row
                // 13 (832 to 896): from 832 the view would end at 1232, short of row 19's end at
                // 1280, and 896 is beyond the highest offset, so 880 stays.
                y = shows(top.origin.y) ? top.origin.y : shows(next) ? next : y;
            }
            break;
        }
    }
    table.setContentOffset({table.contentOffset().x, y}, true);
}

void NewLiveTVViewController::showError(const std::string& message) {
    platform::WeakRef<NewLiveTVViewController> self(this);
    // The message is captured by copy, since the caller's string may be gone when the block runs.
    platform::RunLoop::main().async([self, message] {
        if (self) {
            showAlert(*self.get(), std::nullopt, message, "OK");
        }
    });
}

void NewLiveTVViewController::playLink(bool live, const std::string& title,
                                       std::optional<std::int64_t> contentId, const GetLinkModel& link) {
    FPlayerVC_->nameItem(contentId);
    FPlayerVC_->playLink(link, live ? NPlayerType::liveTv : NPlayerType::catchup, std::string());
    // Only a recording sets a title; a live link leaves the player's title untouched.
    if (!live) {
        FPlayerVC_->showTitle(title);
    }
}

void NewLiveTVViewController::playerDidTapBack() {
    dismiss(true);
}

void NewLiveTVViewController::playerDidTapFullscreen() {
    layoutForOrientation();
}

// Landscape gives the player the stored screen width as height and collapses both strips to 0;
// otherwise 260, 47 and 65 return. The heights are stored, so layoutAreas must run last to apply
// them, and later layout passes keep to them.
void NewLiveTVViewController::layoutForOrientation() {
    const bool landscape = isLandscape();
    FPlayerViewHeight_ = landscape ? widthScreen_ : 260;
    containerTvHeight_ = landscape ? 0 : 47;
    containerDateHeight_ = landscape ? 0 : 65;
    containerEpgTableView_->setHidden(landscape);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(landscape);
    }
    layoutAreas();
}

void NewLiveTVViewController::selectTab(int index) {
    if (presenter && presenter->selectTab(index)) {
        // Only the tab mark is redrawn now; the days and programmes follow through showSchedule
        // when the answer arrives.
        containerTvCollectionView_->reloadData();
    }
}

void NewLiveTVViewController::selectDay(int index) {
    if (!presenter || !presenter->selectDay(index)) {
        return;
    }
    platform::WeakRef<NewLiveTVViewController> self(this);
    // Queued so that the strip scrolls after the reload below.
    platform::RunLoop::main().async([self, index] {
        if (self) {
            self->containerDateCollectionView_->scrollToItem(
                platform::IndexPath{0, index}, platform::scrollPositionCenteredHorizontally, true);
        }
    });
    containerDateCollectionView_->reloadData();
    containerEpgTableView_->reloadData();
}

void NewLiveTVViewController::selectProgramme(int row) {
    if (presenter && presenter->selectProgramme(row)) {
        // Moves the playing mark at once; the recording starts later, when its link arrives in
        // playLink.
        containerEpgTableView_->reloadData();
    }
}

std::string NewLiveTVViewController::shareText(int row) const {
    // One arm is a temporary, so the conditional yields a copy of the list in either case, and the
    // reference keeps that copy alive to the end of the method.
    const auto& programmes = presenter ? presenter->state().programmes : std::vector<NewLiveTVEpg>{};
    if (row < 0 || row >= static_cast<int>(programmes.size())) {
        return {};
    }
    const auto& programme = programmes[static_cast<std::size_t>(row)];
    // Only a flag that is present and false means past; programmes on air and upcoming ones both
    // get the live wording.
    const bool past = programme.live.has_value() && !*programme.live;
    return std::string(past ? "Catch Up TV - " : "Live TV - ") + std::string(rawValue(programme.channel)) +
           " : " + programme.title + "\n" + programme.shareLink;
}

void NewLiveTVViewController::shareProgramme(int row) {
    // shareText answers a row outside the list with an empty text; checking here as well keeps the
    // share sheet from opening for it.
    if (!presenter || row < 0 || row >= static_cast<int>(presenter->state().programmes.size())) {
        return;
    }
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{shareText(row)}),
            true);
}

void NewLiveTVViewController::togglePlayPause(int row) {
    // The presenter flips the state first and the player is then brought in line. No value means
    // the row is not the one marked as playing, and the player is left alone.
    const auto playing = presenter ? presenter->togglePlaying(row) : std::nullopt;
    if (!playing) {
        return;
    }
    if (*playing) {
        FPlayerVC_->startPlayback();
    } else {
        FPlayerVC_->pauseContent();
    }
}

int NewLiveTVViewController::numberOfItems(platform::UICollectionView& collectionView, int) {
    // Both strips share this data source and are told apart by address; any view other than the
    // tab strip is treated as the day strip.
    if (&collectionView == containerTvCollectionView_.get()) {
        return static_cast<int>(dataTV_.size());
    }
    return static_cast<int>(days().size());
}

std::shared_ptr<platform::UICollectionViewCell>
NewLiveTVViewController::cellForItem(platform::UICollectionView& collectionView,
                                     platform::IndexPath indexPath) {
    const auto item = static_cast<std::size_t>(indexPath.item);
    if (&collectionView == containerTvCollectionView_.get()) {
        auto cell = collectionView.dequeueReusableCell(ItemLiveTVCell::reuseIdentifier, indexPath);
        if (auto* tab = dynamic_cast<ItemLiveTVCell*>(cell.get()); tab && item < dataTV_.size()) {
            tab->configure(dataTV_[item], presenter && item < presenter->state().channel.size() &&
                                              presenter->state().channel[item]);
        }
        return cell;
    }
    auto cell = collectionView.dequeueReusableCell(ItemDateLiveTVCell::reuseIdentifier, indexPath);
    const auto& shown = days();
    if (auto* day = dynamic_cast<ItemDateLiveTVCell*>(cell.get()); day && item < shown.size()) {
        // The presenter needs no null check here: days() is empty without one, so `item <
        // shown.size()` has already failed.
        const auto& marked = presenter->state().markedDays;
        day->configure(shown[item], item < marked.size() && marked[item]);
    }
    return cell;
}

void NewLiveTVViewController::didSelectItem(platform::UICollectionView& collectionView,
                                            platform::IndexPath indexPath) {
    if (&collectionView == containerTvCollectionView_.get()) {
        selectTab(indexPath.item);
    } else {
        selectDay(indexPath.item);
    }
}

std::optional<platform::CGSize>
NewLiveTVViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    if (&collectionView == containerTvCollectionView_.get()) {
        // Shares the width equally, less 8 per tab: four tabs in a strip 390 wide get 97.5 - 8 =
        // 89.5 each. The item heights, 46 here and 65 for days, fit the upright strip heights of
        // 47 and 65.
        const double width = collectionView.bounds().size.width / static_cast<double>(dataTV_.size()) - 8;
        return platform::CGSize{width, 46};
    }
    return platform::CGSize{50, 65};
}

int NewLiveTVViewController::numberOfRows(platform::UITableView&, int) {
    // Counts the marks, which showDay keeps as many as the programmes.
    return presenter ? static_cast<int>(presenter->state().playingMarks.size()) : 0;
}

std::shared_ptr<platform::UITableViewCell>
NewLiveTVViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(ItemContentLiveTVCell::reuseIdentifier, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row());
    const auto* state = presenter ? &presenter->state() : nullptr;
    if (auto* content = dynamic_cast<ItemContentLiveTVCell*>(cell.get());
        content && state && row < state->programmes.size() && row < state->playingMarks.size()) {
        // A dequeued cell may have served another row, so its content, row number and delegate are
        // all set again here.
        content->configure(state->programmes[row], state->playingMarks[row]);
        content->id = indexPath.row();
        content->delegate = this;
    }
    return cell;
}

void NewLiveTVViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    selectProgramme(indexPath.row());
}

} // namespace orvo
