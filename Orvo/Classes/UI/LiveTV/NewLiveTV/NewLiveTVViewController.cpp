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

std::shared_ptr<platform::UICollectionView> horizontalStrip(const char* identifier) {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    auto strip = std::make_shared<platform::UICollectionView>(CGRect{}, layout);
    strip->setBackgroundColor(kBackground);
    strip->setAccessibilityIdentifier(identifier);
    return strip;
}

bool isLandscape() {
    const auto orientation = platform::UIDevice::current().orientation();
    return orientation == platform::UIDeviceOrientation::landscapeLeft ||
           orientation == platform::UIDeviceOrientation::landscapeRight;
}

} // namespace

NewLiveTVViewController::NewLiveTVViewController()
    : platform::UIViewController("NewLiveTVViewController"), FPlayerVC(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
}

void NewLiveTVViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupView();
    if (presenter) {
        presenter->loadChannel(firstChannel);
    }
}

void NewLiveTVViewController::setupView() {
    auto* root = view().get();
    root->setBackgroundColor(kBackground);

    // The programmes go under the player and the strips, so a row scrolled up passes behind them.
    containerEpgTableView = std::make_shared<platform::UITableView>();
    containerEpgTableView->setDelegate(this);
    containerEpgTableView->setDataSource(this);
    containerEpgTableView->registerClass<ItemContentLiveTVCell>(ItemContentLiveTVCell::reuseIdentifier);
    containerEpgTableView->setRowHeight(64);
    containerEpgTableView->setBackgroundColor(kBackground);
    containerEpgTableView->setAccessibilityIdentifier("newLiveTV.programmes");
    containerEpgTableView->setClipsToBounds(true);
    root->addSubview(containerEpgTableView);

    FPlayerView = std::make_shared<platform::UIView>();
    FPlayerView->setBackgroundColor(platform::UIColor::black());
    FPlayerView->setAccessibilityIdentifier("newLiveTV.player");
    root->addSubview(FPlayerView);

    containerTvCollectionView = horizontalStrip("newLiveTV.tabs");
    containerTvCollectionView->setDelegate(this);
    containerTvCollectionView->setDataSource(this);
    containerTvCollectionView->registerClass<ItemLiveTVCell>(ItemLiveTVCell::reuseIdentifier);
    root->addSubview(containerTvCollectionView);

    containerDateCollectionView = horizontalStrip("newLiveTV.days");
    containerDateCollectionView->setDelegate(this);
    containerDateCollectionView->setDataSource(this);
    containerDateCollectionView->registerClass<ItemDateLiveTVCell>(ItemDateLiveTVCell::reuseIdentifier);
    root->addSubview(containerDateCollectionView);

    layoutAreas();

    addChild(FPlayerVC);
    FPlayerVC->embed(this, {.kind = NPlayerType::liveTv});
    FPlayerVC->view()->setFrame(FPlayerView->bounds());
    FPlayerVC->view()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    FPlayerView->addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
    widthScreen = platform::UIScreen::main().bounds().size.width;
}

void NewLiveTVViewController::layoutAreas() {
    if (!FPlayerView) {
        return;
    }
    const auto bounds = view()->bounds();
    const double width = bounds.size.width;
    double y = view()->safeAreaInsets().top;
    FPlayerView->setFrame(CGRect{0, y, width, FPlayerViewHeight});
    y += FPlayerViewHeight;
    containerTvCollectionView->setFrame(CGRect{0, y, width, containerTvHeight});
    y += containerTvHeight;
    containerDateCollectionView->setFrame(CGRect{0, y, width, containerDateHeight});
    y += containerDateHeight;
    containerEpgTableView->setFrame(CGRect{0, y, width, std::max(0.0, bounds.size.height - y)});
}

void NewLiveTVViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutAreas();
}

void NewLiveTVViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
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

void NewLiveTVViewController::showSchedule(const NewLiveTVEntityModel& schedule,
                                           NewLiveTVChannelFlags channelFlags) {
    platform::WeakRef<NewLiveTVViewController> self(this);
    platform::RunLoop::main().async([self, schedule, channelFlags] {
        if (self) {
            self->applySchedule(schedule, channelFlags);
        }
    });
}

void NewLiveTVViewController::applySchedule(const NewLiveTVEntityModel& schedule,
                                            NewLiveTVChannelFlags channelFlags) {
    isActiveBorderTV.assign(channelFlags.begin(), channelFlags.end());
    containerTvCollectionView->reloadData();
    dateData = schedule.data;
    containerDateCollectionView->reloadData();
    activeDates.clear();
    platform::WeakRef<NewLiveTVViewController> self(this);
    for (std::size_t day = 0; day < dateData.size(); ++day) {
        activeDates.push_back(dateData[day].active);
        if (dateData[day].active) {
            const int item = static_cast<int>(day);
            platform::RunLoop::main().async([self, item] {
                if (self) {
                    self->containerDateCollectionView->scrollToItem(
                        platform::IndexPath{0, item}, platform::scrollPositionCenteredHorizontally, true);
                }
            });
            epgData = dateData[day].epg;
            tempEpgData = epgData;
            containerEpgTableView->reloadData();
        }
    }
    containerDateCollectionView->reloadData();
    for (const auto& day : dateData) {
        for (std::size_t row = 0; row < day.epg.size(); ++row) {
            if (!day.epg[row].live.value_or(false)) {
                continue;
            }
            const int liveRow = static_cast<int>(row);
            platform::RunLoop::main().async([self, liveRow] {
                platform::RunLoop::main().async([self, liveRow] {
                    if (self && liveRow < static_cast<int>(self->tempEpgData.size())) {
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
    auto& table = *containerEpgTableView;
    const auto rect = table.rectForRow(platform::IndexPath{0, row});
    const double height = table.bounds().size.height;
    const double lowest = table.minimumContentOffset().y;
    const double highest = table.maximumContentOffset().y;
    double y = std::clamp(rect.origin.y + rect.size.height / 2 - height / 2, lowest, highest);
    const auto shows = [&](double offset) {
        return offset >= lowest && offset <= highest && rect.origin.y >= offset &&
               rect.origin.y + rect.size.height <= offset + height;
    };
    for (int first = 0; first < table.numberOfRows(0); ++first) {
        const auto top = table.rectForRow(platform::IndexPath{0, first});
        if (top.origin.y + top.size.height > y) {
            if (top.origin.y != y) {
                const double next = top.origin.y + top.size.height;
                y = shows(top.origin.y) ? top.origin.y : shows(next) ? next : y;
            }
            break;
        }
    }
    table.setContentOffset({table.contentOffset().x, y}, true);
}

void NewLiveTVViewController::showError(const std::string& message) {
    platform::WeakRef<NewLiveTVViewController> self(this);
    platform::RunLoop::main().async([self, message] {
        if (self) {
            showAlert(*self.get(), std::nullopt, message, "OK");
        }
    });
}

void NewLiveTVViewController::playLink(bool live, const std::string& title,
                                       std::optional<std::int64_t> contentId, const GetLinkModel& link) {
    FPlayerVC->nameItem(contentId);
    FPlayerVC->playLink(link, live ? NPlayerType::liveTv : NPlayerType::catchup, std::string());
    if (!live) {
        FPlayerVC->showTitle(title);
    }
}

void NewLiveTVViewController::playerDidTapBack() {
    dismiss(true);
}

void NewLiveTVViewController::playerDidTapFullscreen() {
    layoutForOrientation();
}

void NewLiveTVViewController::layoutForOrientation() {
    const bool landscape = isLandscape();
    FPlayerViewHeight = landscape ? widthScreen : 260;
    containerTvHeight = landscape ? 0 : 47;
    containerDateHeight = landscape ? 0 : 65;
    containerEpgTableView->setHidden(landscape);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(landscape);
    }
    layoutAreas();
}

void NewLiveTVViewController::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(dataTV.size())) {
        return;
    }
    if (presenter) {
        presenter->loadChannel(dataTV[static_cast<std::size_t>(index)]);
    }
    isActiveBorderTV.assign(dataTV.size(), false);
    isActiveBorderTV[static_cast<std::size_t>(index)] = true;
    containerTvCollectionView->reloadData();
}

void NewLiveTVViewController::selectDay(int index) {
    if (index < 0 || index >= static_cast<int>(dateData.size())) {
        return;
    }
    activeDates.assign(activeDates.size(), false);
    if (index < static_cast<int>(activeDates.size())) {
        activeDates[static_cast<std::size_t>(index)] = true;
    }
    platform::WeakRef<NewLiveTVViewController> self(this);
    platform::RunLoop::main().async([self, index] {
        if (self) {
            self->containerDateCollectionView->scrollToItem(
                platform::IndexPath{0, index}, platform::scrollPositionCenteredHorizontally, true);
        }
    });
    containerDateCollectionView->reloadData();
    epgData = dateData[static_cast<std::size_t>(index)].epg;
    tempEpgData = epgData;
    containerEpgTableView->reloadData();
}

void NewLiveTVViewController::selectProgramme(int row) {
    if (row < 0 || row >= static_cast<int>(tempEpgData.size())) {
        return;
    }
    for (std::size_t i = 0; i < tempEpgData.size(); ++i) {
        if (tempEpgData[i].live) {
            tempEpgData[i].live = static_cast<int>(i) == row;
        }
    }
    if (presenter && row < static_cast<int>(epgData.size())) {
        const auto& programme = epgData[static_cast<std::size_t>(row)];
        presenter->getCatchUpLink(programme.id, programme.title);
    }
    containerEpgTableView->reloadData();
}

std::string NewLiveTVViewController::shareText(int row) const {
    if (row < 0 || row >= static_cast<int>(epgData.size())) {
        return {};
    }
    const auto& programme = epgData[static_cast<std::size_t>(row)];
    const bool past = programme.live.has_value() && !*programme.live;
    return std::string(past ? "Catch Up TV - " : "Live TV - ") + std::string(rawValue(programme.channel)) +
           " : " + programme.title + "\n" + programme.shareLink;
}

void NewLiveTVViewController::shareProgramme(int row) {
    if (row < 0 || row >= static_cast<int>(epgData.size())) {
        return;
    }
    present(std::make_shared<platform::UIActivityViewController>(std::vector<std::string>{shareText(row)}),
            true);
}

void NewLiveTVViewController::togglePlayPause(int row) {
    if (row < 0 || row >= static_cast<int>(tempEpgData.size()) ||
        !tempEpgData[static_cast<std::size_t>(row)].live.value_or(false)) {
        return;
    }
    if (isPlayPlayer) {
        FPlayerVC->pauseContent();
        isPlayPlayer = false;
    } else {
        FPlayerVC->startPlayback();
        isPlayPlayer = true;
    }
}

int NewLiveTVViewController::numberOfItems(platform::UICollectionView& collectionView, int) {
    if (&collectionView == containerTvCollectionView.get()) {
        return static_cast<int>(dataTV.size());
    }
    return static_cast<int>(dateData.size());
}

std::shared_ptr<platform::UICollectionViewCell>
NewLiveTVViewController::cellForItem(platform::UICollectionView& collectionView,
                                     platform::IndexPath indexPath) {
    const auto item = static_cast<std::size_t>(indexPath.item);
    if (&collectionView == containerTvCollectionView.get()) {
        auto cell = collectionView.dequeueReusableCell(ItemLiveTVCell::reuseIdentifier, indexPath);
        if (auto* tab = dynamic_cast<ItemLiveTVCell*>(cell.get()); tab && item < dataTV.size()) {
            tab->configure(dataTV[item], item < isActiveBorderTV.size() && isActiveBorderTV[item]);
        }
        return cell;
    }
    auto cell = collectionView.dequeueReusableCell(ItemDateLiveTVCell::reuseIdentifier, indexPath);
    if (auto* day = dynamic_cast<ItemDateLiveTVCell*>(cell.get()); day && item < dateData.size()) {
        day->configure(dateData[item], item < activeDates.size() && activeDates[item]);
    }
    return cell;
}

void NewLiveTVViewController::didSelectItem(platform::UICollectionView& collectionView,
                                            platform::IndexPath indexPath) {
    if (&collectionView == containerTvCollectionView.get()) {
        selectTab(indexPath.item);
    } else {
        selectDay(indexPath.item);
    }
}

std::optional<platform::CGSize>
NewLiveTVViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    if (&collectionView == containerTvCollectionView.get()) {
        const double width = collectionView.bounds().size.width / static_cast<double>(dataTV.size()) - 8;
        return platform::CGSize{width, 46};
    }
    return platform::CGSize{50, 65};
}

int NewLiveTVViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(tempEpgData.size());
}

std::shared_ptr<platform::UITableViewCell>
NewLiveTVViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(ItemContentLiveTVCell::reuseIdentifier, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (auto* content = dynamic_cast<ItemContentLiveTVCell*>(cell.get());
        content && row < epgData.size() && row < tempEpgData.size()) {
        content->configure(epgData[row], tempEpgData[row].live);
        content->id = indexPath.row();
        content->delegate = this;
    }
    return cell;
}

void NewLiveTVViewController::didSelectRow(platform::UITableView&, platform::IndexPath indexPath) {
    selectProgramme(indexPath.row());
}

} // namespace orvo
