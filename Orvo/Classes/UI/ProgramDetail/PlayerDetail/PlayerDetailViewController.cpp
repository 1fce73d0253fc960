#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/AppDelegate.hpp"
#include "App/Base/PlainScreenNib.hpp"
#include "App/Helpers/AlertHelpers.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateRouter.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>

namespace orvo {

namespace {

// The player sits at the top of the page in 16:9.
constexpr double kPlayerAspect = 9.0 / 16.0;
// The player's height in portrait after a full-screen tap.
constexpr double kPortraitPlayerHeight = 260;
constexpr double kDescriptionHeight = 120;
constexpr double kDescriptionAnimation = 0.5;
// The tab container's height until its list reports its own, and the delay before it follows.
constexpr double kPagerInitialHeight = 300;
constexpr double kPagerHeightDelay = 0.3;
constexpr double kMenuHeight = 45;
// More related programmes than this show the "more" button.
constexpr std::size_t kRelatedShownWithoutMore = 21;
// The related row: its title bar over one row of poster cards.
constexpr double kPlayerRelatedRowHeight = 200;
constexpr double kIconSize = 24;
constexpr const char* kSignInMessage = "\nto access this feature.";

const platform::UIColor kDarkGrey = platform::UIColor::rgb255(26, 26, 26);
const platform::UIColor kTabGrey = platform::UIColor::rgb255(40, 40, 40);
const platform::UIColor kInListBlue = platform::UIColor::rgb255(0, 121, 255);

// The page's icons, in the catalogue when the app has not put them there.
void registerIcons() {
    for (const char* name : {"ic_new_like", "ic_new_dislike", "ic_new_rate", "ic_my_list", "ic_add_playlist",
                             "ic_share", "ic_download", "ic_arrow_down"}) {
        if (!platform::UIImage::named(name)) {
            platform::UIImage::registerNamed(name, {kIconSize, kIconSize});
        }
    }
}

std::shared_ptr<platform::UIImageView> icon(const char* name) {
    auto image = std::make_shared<platform::UIImageView>(platform::UIImage::named(name));
    image->widthAnchor().constraint(kIconSize)->setActive(true);
    image->heightAnchor().constraint(kIconSize)->setActive(true);
    return image;
}

std::shared_ptr<platform::UILabel> label(const std::string& text, double size) {
    auto result = std::make_shared<platform::UILabel>();
    result->setText(text);
    result->setTextColor(platform::UIColor::white());
    result->setFont(platform::UIFont::systemFont(size));
    return result;
}

// The kind code a list page's kind is picked with: 1 episode, 2 extras, 3 clip.
int kindCode(PlayerDetailViewController::TypeCell kind) {
    using TypeCell = PlayerDetailViewController::TypeCell;
    switch (kind) {
    case TypeCell::episode:
        return 1;
    case TypeCell::extras:
        return 2;
    case TypeCell::clip:
        return 3;
    case TypeCell::foto:
        break;
    }
    return 0;
}

PlayerDetailViewController::TypeCell typeCellOf(PlayerDetailKind kind) {
    using TypeCell = PlayerDetailViewController::TypeCell;
    switch (kind) {
    case PlayerDetailKind::episode:
        return TypeCell::episode;
    case PlayerDetailKind::extras:
        return TypeCell::extras;
    case PlayerDetailKind::clip:
        break;
    }
    return TypeCell::clip;
}

template <class Item> std::vector<std::optional<std::int64_t>> idsOf(const std::vector<Item>& items) {
    std::vector<std::optional<std::int64_t>> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

} // namespace

PlayerDetailViewController::PlayerDetailViewController()
    : platform::UIViewController("PlayerDetailViewController"),
      FPlayerVC(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
}

void PlayerDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The stored rating and my-list state speak of the item on screen: this one's are not known yet.
    Defaults::set(DefaultsKeys::isProgramRated, std::string());
    Defaults::set(DefaultsKeys::isBookmarked, std::string());
    widhtScreen = platform::UIScreen::main().bounds().size.width;
    registerIcons();
    embedPlayer();
    buildPage();
    refreshBookmarkImage();
    requestOpeningContent();
}

void PlayerDetailViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* app = AppDelegate::current(); app && app->pillarVc) {
        app->pillarVc->setPillarHidden(true);
    }
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void PlayerDetailViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void PlayerDetailViewController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    fitScrollContent();
}

// The scrolling area reaches the bottom of the page column (and 16 points more).
void PlayerDetailViewController::fitScrollContent() {
    if (scrollView && !scrollView->subviews().empty()) {
        const auto content = scrollView->subviews().front()->frame();
        scrollView->setContentSize({content.size.width, content.origin.y + content.size.height + 16});
    }
}

void PlayerDetailViewController::embedPlayer() {
    auto& root = *view();
    root.setBackgroundColor(kTabGrey);
    const double width = root.bounds().size.width;
    playerView = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, width * kPlayerAspect});
    playerView->setAccessibilityIdentifier("playerDetail.player");
    playerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(playerView);
    auto& guide = root.safeAreaLayoutGuide();
    playerView->topAnchor().constraint(guide.topAnchor())->setActive(true);
    playerView->leadingAnchor().constraint(guide.leadingAnchor())->setActive(true);
    playerView->trailingAnchor().constraint(guide.trailingAnchor())->setActive(true);
    playerHeightView = playerView->heightAnchor().constraint(width * kPlayerAspect);
    playerHeightView->setActive(true);
    addChild(FPlayerVC);
    FPlayerVC->view()->setFrame(playerView->bounds());
    FPlayerVC->view()->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                                           platform::UIViewAutoresizing::flexibleHeight);
    playerView->addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
    FPlayerVC->delegate = this;
}

void PlayerDetailViewController::buildPage() {
    auto& root = *view();
    scrollView = std::make_shared<platform::UIScrollView>();
    scrollView->setAccessibilityIdentifier("playerDetail.scroll");
    scrollView->setBackgroundColor(kDarkGrey);
    scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(scrollView);
    scrollView->topAnchor().constraint(playerView->bottomAnchor())->setActive(true);
    scrollView->leadingAnchor().constraint(root.leadingAnchor())->setActive(true);
    scrollView->trailingAnchor().constraint(root.trailingAnchor())->setActive(true);
    scrollView->bottomAnchor().constraint(root.bottomAnchor())->setActive(true);

    auto page = std::make_shared<platform::UIStackView>();
    page->setAxis(platform::UILayoutConstraintAxis::vertical);
    page->setSpacing(12);
    page->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView->addSubview(page);
    page->topAnchor().constraint(scrollView->topAnchor(), 16)->setActive(true);
    page->leadingAnchor().constraint(scrollView->leadingAnchor(), 16)->setActive(true);
    page->widthAnchor().constraint(root.bounds().size.width - 32)->setActive(true);

    titlePlayer = label("", 16);
    titlePlayer->setFont(platform::UIFont::boldSystemFont(16));
    titlePlayer->setAccessibilityIdentifier("playerDetail.title");
    page->addArrangedSubview(titlePlayer);
    buildDescription(*page);
    buildActionRow(*page);
    loadingIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    loadingIndicator->setAccessibilityIdentifier("playerDetail.loading");
    page->addArrangedSubview(loadingIndicator);
    buildTabs(*page);
    buildRelated(*page);
    // What the screen has left below the page stays empty.
    page->addArrangedSubview(std::make_shared<platform::UIView>());
}

void PlayerDetailViewController::buildDescription(platform::UIStackView& page) {
    descriptionView = std::make_shared<platform::UIStackView>();
    descriptionView->setAxis(platform::UILayoutConstraintAxis::horizontal);
    descriptionView->setSpacing(8);
    descriptionView->addArrangedSubview(label("Description", 13));
    imageDesc = icon("ic_arrow_down");
    descriptionView->addArrangedSubview(imageDesc);
    // The rest of the row stays empty (and takes the tap too).
    descriptionView->addArrangedSubview(std::make_shared<platform::UIView>());
    descriptionView->setAccessibilityIdentifier("playerDetail.descriptionRow");
    auto toggle = std::make_shared<platform::UITapGestureRecognizer>();
    toggle->addAction(
        [self = platform::WeakRef<PlayerDetailViewController>(this)](platform::UIGestureRecognizer&) {
            if (auto* screen = self.get()) {
                screen->expandView();
            }
        });
    descriptionView->addGestureRecognizer(toggle);
    page.addArrangedSubview(descriptionView);

    descriptionOpenView = std::make_shared<platform::UIView>();
    descriptionOpenView->setBackgroundColor(kDarkGrey);
    descriptionOpenView->setClipsToBounds(true);
    descriptionOpenView->setTranslatesAutoresizingMaskIntoConstraints(false);
    descriptionLabel = label("", 13);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setPreferredMaxLayoutWidth(view()->bounds().size.width - 32);
    descriptionLabel->setAccessibilityIdentifier("playerDetail.description");
    descriptionLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    descriptionOpenView->addSubview(descriptionLabel);
    descriptionLabel->topAnchor().constraint(descriptionOpenView->topAnchor())->setActive(true);
    descriptionLabel->leadingAnchor().constraint(descriptionOpenView->leadingAnchor())->setActive(true);
    descriptionLabel->trailingAnchor().constraint(descriptionOpenView->trailingAnchor())->setActive(true);
    descHeightOpenView = descriptionOpenView->heightAnchor().constraint(kDescriptionHeight);
    descHeightOpenView->setPriority(750);
    descHeightOpenView->setActive(true);
    viewConstraint = descriptionOpenView->heightAnchor().constraint(0.0);
    page.addArrangedSubview(descriptionOpenView);
}

void PlayerDetailViewController::buildActionRow(platform::UIStackView& page) {
    auto row = std::make_shared<platform::UIStackView>();
    row->setAxis(platform::UILayoutConstraintAxis::horizontal);
    row->setDistribution(platform::UIStackViewDistribution::fillEqually);
    struct Item {
        std::shared_ptr<platform::UIStackView>* view;
        std::shared_ptr<platform::UIImageView>* image;
        const char* icon;
        const char* title;
        const char* identifier;
        void (PlayerDetailViewController::*action)();
    };
    std::shared_ptr<platform::UIImageView> shareImage, downloadImage;
    const Item items[] = {
        {&ratedView, &imageRate, "ic_new_rate", "Rate", "playerDetail.rate",
         &PlayerDetailViewController::setRate},
        {&myListView, &bookmarkImage, "ic_add_playlist", "My List", "playerDetail.myList",
         &PlayerDetailViewController::addBookmark},
        {&shareView, &shareImage, "ic_share", "Share", "playerDetail.share",
         &PlayerDetailViewController::shareUrl},
        {&downloadView, &downloadImage, "ic_download", "Download", "playerDetail.download", nullptr},
    };
    for (const auto& item : items) {
        auto action = std::make_shared<platform::UIStackView>();
        action->setAxis(platform::UILayoutConstraintAxis::vertical);
        action->setAlignment(platform::UIStackViewAlignment::center);
        action->setSpacing(4);
        *item.image = icon(item.icon);
        action->addArrangedSubview(*item.image);
        action->addArrangedSubview(label(item.title, 11));
        action->setAccessibilityIdentifier(item.identifier);
        if (item.action) {
            auto tap = std::make_shared<platform::UITapGestureRecognizer>();
            tap->addAction([self = platform::WeakRef<PlayerDetailViewController>(this),
                            act = item.action](platform::UIGestureRecognizer&) {
                if (auto* screen = self.get()) {
                    (screen->*act)();
                }
            });
            action->addGestureRecognizer(tap);
        }
        *item.view = action;
        row->addArrangedSubview(action);
    }
    page.addArrangedSubview(row);
}

void PlayerDetailViewController::buildTabs(platform::UIStackView& page) {
    pagerTab = std::make_shared<platform::UIView>();
    pagerTab->setAccessibilityIdentifier("playerDetail.tabs");
    pagerTab->setTranslatesAutoresizingMaskIntoConstraints(false);
    pagerTabHeight = pagerTab->heightAnchor().constraint(kPagerInitialHeight);
    pagerTabHeight->setActive(true);
    page.addArrangedSubview(pagerTab);
}

void PlayerDetailViewController::buildRelated(platform::UIStackView& page) {
    relatedProgramView = std::make_shared<SliderCollectionView>(
        platform::CGRect{0, 0, view()->bounds().size.width, kPlayerRelatedRowHeight});
    relatedProgramView->setAccessibilityIdentifier("playerDetail.related");
    relatedProgramViewHeight = relatedProgramView->heightAnchor().constraint(kPlayerRelatedRowHeight);
    relatedProgramViewHeight->setActive(true);
    relatedProgramView->lblTitle->setText("Related Program");
    relatedProgramView->typeAnalytic = typeAnalytic.value_or(TypeAnalytic::other);
    relatedProgramView->delegate = this;
    relatedProgramView->setTintColor(platform::UIColor::black());
    page.addArrangedSubview(relatedProgramView);
}

void PlayerDetailViewController::requestOpeningContent() {
    if (!presenter) {
        return;
    }
    const std::int64_t item = id.value_or(0);
    const std::string type = contentType.value_or("");
    if (!isFromActionCLick.value_or(false)) {
        presenter->fetchProgramDetail(programID.value_or(0));
        presenter->getRelated(programID.value_or(0), 1, 10);
    }
    presenter->getRate(item, type);
    presenter->getBookmarkPageBy(item, type);
    if (type == "episode") {
        presenter->getEpisode(item);
    } else if (type == "extra") {
        presenter->getExtras(item);
    } else if (type == "clip") {
        presenter->getClip(item);
    }
    if (id && *id == 0) {
        FPlayerVC->playUrl(urlString, std::string());
    } else if (type == "episode" || type == "program") {
        presenter->getLink(PlayerDetailKind::episode, item);
    } else if (type == "extra") {
        presenter->getLink(PlayerDetailKind::extras, item);
    } else if (type == "clip") {
        presenter->getLink(PlayerDetailKind::clip, item);
    }
}

void PlayerDetailViewController::showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) {
    showDetail(state);
}

void PlayerDetailViewController::showExtrasDetail(const LoadState<ExtrasDetailModel>& state) {
    showDetail(state);
}

void PlayerDetailViewController::showClipDetail(const LoadState<ClipDetailModel>& state) {
    showDetail(state);
}

template <class Model> void PlayerDetailViewController::showDetail(const LoadState<Model>& state) {
    if (state.isLoading()) {
        loadingIndicator->startAnimating();
        return;
    }
    loadingIndicator->stopAnimating();
    // A failure shows nothing more: the page keeps what it showed.
    const auto* model = state.value();
    if (!model) {
        return;
    }
    titlePlayer->setText(model->data.title);
    FPlayerVC->titlePlayer->setText(model->data.title);
    descriptionLabel->setText(model->data.summary);
    userShare = model->data.shareLink;
    if (isFromActionCLick.value_or(false) && presenter) {
        programID = model->data.programID;
        presenter->fetchProgramDetail(programID.value_or(0));
        presenter->getRelated(programID.value_or(0), 1, 10);
    }
}

void PlayerDetailViewController::showLink(PlayerDetailKind kind, const GetLinkModel& link) {
    FPlayerVC->playLink(link, NPlayerType::vod, clusterName.value_or(""));
    playingType = kind;
    id = link.data ? link.data->id.value_or(0) : 0;
    updateNextPrevButtons(typeCellOf(kind), id);
}

void PlayerDetailViewController::showProgramInfo(const ProgramDetailModel& model) {
    programDetailModel = model;
    if (model.data && model.data->category == "movie") {
        episodeTabIsHidden = true;
    }
    if (!presenter) {
        return;
    }
    const std::int64_t programme = programID.value_or(0);
    presenter->getEpisodeList(programme, 1, 1, 1);
    presenter->getExtrasList(programme, 1, 1);
    presenter->getClipList(programme, 1, 1);
}

void PlayerDetailViewController::showEpisodeList(const EpisodeModel& model) {
    if (!model.data || model.data->empty()) {
        episodeTabIsHidden = true;
    }
    const auto* programme =
        programDetailModel && programDetailModel->data ? &*programDetailModel->data : nullptr;
    Defaults::set(DefaultsKeys::isShowAltura, programme ? programme->showAlturaDisclaimer : std::nullopt);
    collectTab();
}

void PlayerDetailViewController::showExtrasList(const ExtrasModel& model) {
    if (!model.data || model.data->empty()) {
        extrasTabIsHidden = true;
    }
    collectTab();
}

void PlayerDetailViewController::showClipList(const ClipModel& model) {
    if (!model.data || model.data->empty()) {
        clipsTabIsHidden = true;
    }
    collectTab();
}

void PlayerDetailViewController::setTabHidden(PlayerDetailKind kind) {
    switch (kind) {
    case PlayerDetailKind::episode:
        episodeTabIsHidden = true;
        return;
    case PlayerDetailKind::extras:
        extrasTabIsHidden = true;
        return;
    case PlayerDetailKind::clip:
        clipsTabIsHidden = true;
        return;
    }
}

void PlayerDetailViewController::collectTab() {
    tabCount += 1;
    if (tabCount != 3) {
        return;
    }
    struct Kind {
        bool hidden;
        TypeCell typeCell;
        const char* word;
        const char* title;
    };
    const Kind kinds[] = {{episodeTabIsHidden, TypeCell::episode, "episode", "Episode"},
                          {extrasTabIsHidden, TypeCell::extras, "extra", "Extras"},
                          {clipsTabIsHidden, TypeCell::clip, "clip", "Clips"}};
    for (const auto& kind : kinds) {
        if (kind.hidden) {
            continue;
        }
        auto list = ModuleBuilder::createRectangleMediumModule();
        list->typeAnalytic = typeAnalytic.value_or(TypeAnalytic::other);
        list->isScrollEnabled = false;
        list->programId = programID.value_or(0);
        list->delegate = this;
        list->typeCell = kind.typeCell;
        if (kind.typeCell == TypeCell::episode) {
            list->cellHeight = 200;
            list->sectionIsHidden = false;
        } else if (kind.typeCell == TypeCell::extras) {
            list->descIsHidden = true;
        }
        tabTitle.emplace_back(kind.word);
        pagerTabs.emplace_back(kind.title);
        pagerPages.push_back(list);
    }
    if (pagerPages.size() == 1) {
        pagerTabs.emplace_back();
        pagerPages.push_back(std::make_shared<platform::UIViewController>());
    }
    if (pagerPages.empty()) {
        pagerTab->setHidden(true);
        pagerTabHeight->setConstant(0);
        return;
    }
    buildPagingMenu();
}

void PlayerDetailViewController::buildPagingMenu() {
    pagerTab->setBackgroundColor(kTabGrey);
    PagingMenuOptions options;
    options.backgroundColor = kTabGrey;
    options.selectedBackgroundColor = platform::UIColor::clear();
    options.indicatorColor = platform::UIColor::red();
    options.textColor = platform::UIColor::gray();
    options.selectedTextColor = platform::UIColor::white();
    options.font =
        platform::UIFont::named("OpenSans-SemiBold", 11).value_or(platform::UIFont::systemFont(11));
    options.menuHeight = kMenuHeight;
    pager = std::make_shared<PagingMenuView>(options);
    pager->setTranslatesAutoresizingMaskIntoConstraints(false);
    pagerTab->addSubview(pager);
    pager->topAnchor().constraint(pagerTab->topAnchor())->setActive(true);
    pager->leadingAnchor().constraint(pagerTab->leadingAnchor())->setActive(true);
    pager->trailingAnchor().constraint(pagerTab->trailingAnchor())->setActive(true);
    pager->bottomAnchor().constraint(pagerTab->bottomAnchor())->setActive(true);
    const std::string type = contentType.value_or("");
    const char* wanted = type == "episode" ? "Episode"
                         : type == "extra" ? "Extras"
                         : type == "clip"  ? "Clips"
                                           : nullptr;
    if (wanted) {
        tabSelected = 0;
        for (std::size_t i = 0; i < pagerTabs.size(); ++i) {
            if (pagerTabs[i] == wanted) {
                tabSelected = static_cast<std::int64_t>(i);
                break;
            }
        }
    }
    pager->build(*this, pagerTabs, pagerPages, static_cast<std::size_t>(tabSelected.value_or(0)));
    pager->moveToPage(static_cast<std::size_t>(tabSelected.value_or(0)));
    pager->reloadMenu();
    // A tab shown takes its own list's height.
    pager->didMoveToPage = [self = platform::WeakRef<PlayerDetailViewController>(this)](std::size_t) {
        if (auto* screen = self.get()) {
            screen->updateContentHeight(screen->tabPagerContentHeight);
        }
    };
    view()->setNeedsLayout();
}

double PlayerDetailViewController::shownListHeight(double reported) const {
    if (!pager || pager->currentIndex() >= pagerPages.size()) {
        return reported;
    }
    const auto* list =
        dynamic_cast<const RectangleMediumViewController*>(pagerPages[pager->currentIndex()].get());
    if (list == nullptr || !list->typeCell) {
        return reported;
    }
    double measured = 0;
    switch (*list->typeCell) {
    case TypeCell::episode:
        measured = list->episodeContentHeight;
        break;
    case TypeCell::extras:
        measured = list->extrasContentHeight;
        break;
    case TypeCell::clip:
        measured = list->clipContentHeight;
        break;
    case TypeCell::foto:
        break;
    }
    return measured > 0 ? measured : reported;
}

void PlayerDetailViewController::updateContentHeight(double height) {
    // All three lists report their heights here; the tab area follows the list shown.
    tabPagerContentHeight = shownListHeight(height);
    platform::RunLoop::main().asyncAfter(
        kPagerHeightDelay, [self = platform::WeakRef<PlayerDetailViewController>(this)] {
            auto* screen = self.get();
            if (!screen) {
                return;
            }
            // The list's height below the tab row.
            screen->pagerTabHeight->setConstant(screen->tabPagerContentHeight + kMenuHeight);
            screen->view()->setNeedsLayout();
            screen->view()->layoutIfNeeded();
            // The page column grows with its list, so that what follows stays within reach: the
            // column measures its rows by their frames, which the pass above has just set.
            if (auto* column = screen->pagerTab ? screen->pagerTab->superview() : nullptr) {
                column->invalidateIntrinsicContentSize();
                column->setNeedsLayout();
            }
            screen->view()->setNeedsLayout();
            screen->view()->layoutIfNeeded();
            // The column takes its new height within that pass, after the screen's own
            // layout call-back has read it: the scrolling area follows it here.
            screen->fitScrollContent();
            screen->view()->setNeedsDisplay();
        });
}

void PlayerDetailViewController::showRelatedPrograms(const RecommendationModel& model) {
    relatedContentModel = model;
    relatedProgramView->relatedContentModel = model;
    if (model.data && model.data->size() > kRelatedShownWithoutMore) {
        relatedProgramView->showMoreButton->setHidden(false);
    }
    platform::RunLoop::main().async([self = platform::WeakRef<PlayerDetailViewController>(this)] {
        if (auto* page = self.get()) {
            page->relatedProgramView->collectionView->reloadData();
            page->view()->setNeedsLayout();
        }
    });
}

void PlayerDetailViewController::showLoginRequired() {
    showCustomDialog(*this, kSignInMessage);
}

void PlayerDetailViewController::didSelectContent(std::optional<std::int64_t> itemId, int kind,
                                                  const std::string&, const std::string&, const std::string&,
                                                  const std::string&, TypeAnalytic) {
    playContent(itemId.value_or(0), kind);
}

void PlayerDetailViewController::didSelectSeason(std::int64_t) {}

void PlayerDetailViewController::didReloadList(int kind) {
    switch (kind) {
    case 0:
        updateNextPrevButtons(TypeCell::episode, id);
        return;
    case 1:
        updateNextPrevButtons(TypeCell::extras, id);
        return;
    case 2:
        updateNextPrevButtons(TypeCell::clip, id);
        return;
    default:
        return;
    }
}

std::optional<PlayerDetailViewController::ListPlace>
PlayerDetailViewController::placeOf(TypeCell kind, std::optional<std::int64_t> itemId) const {
    for (const auto& page : pagerPages) {
        const auto* list = dynamic_cast<const RectangleMediumViewController*>(page.get());
        if (!list || list->typeCell != kind) {
            continue;
        }
        ListPlace place;
        switch (kind) {
        case TypeCell::episode:
            place.ids = idsOf(list->episodeData);
            break;
        case TypeCell::extras:
            place.ids = idsOf(list->extrasData);
            break;
        case TypeCell::clip:
            place.ids = idsOf(list->clipData);
            break;
        case TypeCell::foto:
            return std::nullopt;
        }
        for (place.index = 0; place.index < place.ids.size(); ++place.index) {
            if (place.ids[place.index] == itemId) {
                return place;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void PlayerDetailViewController::updateNextPrevButtons(TypeCell kind, std::optional<std::int64_t> itemId) {
    const auto place = placeOf(kind, itemId);
    if (!place) {
        return;
    }
    const std::size_t count = place->ids.size();
    if (count < 2) {
        FPlayerVC->showNextPrevButtons(false, false);
        return;
    }
    FPlayerVC->showNextPrevButtons(place->index != count - 1, place->index != 0);
}

void PlayerDetailViewController::playContent(std::int64_t itemId, int code) {
    FPlayerVC->endPlaybackSession();
    FPlayerVC->loadingActivity->startAnimating();
    if (!presenter) {
        return;
    }
    switch (code) {
    case 1:
        presenter->getLink(PlayerDetailKind::episode, itemId);
        presenter->getEpisode(itemId);
        return;
    case 2:
        presenter->getLink(PlayerDetailKind::extras, itemId);
        presenter->getExtras(itemId);
        return;
    case 3:
        presenter->getLink(PlayerDetailKind::clip, itemId);
        presenter->getClip(itemId);
        return;
    default:
        return;
    }
}

void PlayerDetailViewController::playNext() {
    const auto kind = typeCellOf(playingType);
    const auto place = placeOf(kind, id);
    if (place && place->index + 1 < place->ids.size()) {
        playContent(place->ids[place->index + 1].value_or(0), kindCode(kind));
    }
}

void PlayerDetailViewController::playPrevious() {
    const auto kind = typeCellOf(playingType);
    const auto place = placeOf(kind, id);
    if (place && place->index > 0) {
        playContent(place->ids[place->index - 1].value_or(0), kindCode(kind));
    }
}

void PlayerDetailViewController::playerDidTapNext() {
    playNext();
}

void PlayerDetailViewController::playerDidTapPrev() {
    playPrevious();
}

void PlayerDetailViewController::playerDidTapBack() {
    FPlayerVC->endPlaybackSession();
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    } else {
        dismiss(true);
    }
}

void PlayerDetailViewController::playerDidTapFullscreen() {
    const auto orientation = platform::UIDevice::current().orientation();
    const bool landscape = orientation == platform::UIDeviceOrientation::landscapeLeft ||
                           orientation == platform::UIDeviceOrientation::landscapeRight;
    playerHeightView->setConstant(landscape ? widhtScreen : kPortraitPlayerHeight);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    FPlayerVC->btnBackPlayer->setHidden(landscape);
    sendFullscreenEvent();
}

void PlayerDetailViewController::setRate() {
    if (!ProfileStore::isSignedIn()) {
        showCustomDialog(*this, kSignInMessage);
        return;
    }
    const auto stored = Defaults::get(DefaultsKeys::isProgramRated);
    if (stored == "LIKE" || stored == "DISLIKE") {
        if (presenter) {
            presenter->rate(id.value_or(0), contentType.value_or(""), "INDIFFERENT");
        }
        return;
    }
    openRateScreen();
}

void PlayerDetailViewController::openRateScreen() {
    // The rate screen stores the new rating and calls didChangeRate when it closes.
    RateInput input;
    input.programId = id;
    input.contentType = contentType;
    input.delegate = this;
    auto screen = RateRouter::createModule(std::move(input));
    screen->setModalPresentationStyle(platform::UIModalPresentationStyle::overFullScreen);
    present(screen, false);
}

void PlayerDetailViewController::didChangeRate() {
    refreshRateImage();
}

void PlayerDetailViewController::showRateStatus(const RateModel& model) {
    applyRate(model);
}

void PlayerDetailViewController::showRateResult(const RateModel& model) {
    applyRate(model);
}

void PlayerDetailViewController::applyRate(const RateModel& model) {
    if (model.data && model.data->empty()) {
        return;
    }
    if (model.data && model.data->front().status) {
        Defaults::set(DefaultsKeys::isProgramRated, *model.data->front().status);
    } else {
        Defaults::remove(DefaultsKeys::isProgramRated);
    }
    refreshRateImage();
}

void PlayerDetailViewController::refreshRateImage() {
    setRateImage(Defaults::get(DefaultsKeys::isProgramRated).value_or(""));
}

void PlayerDetailViewController::setRateImage(const std::string& status) {
    const char* name = status == "LIKE"      ? "ic_new_like"
                       : status == "DISLIKE" ? "ic_new_dislike"
                                             : "ic_new_rate";
    imageRate->setImage(platform::UIImage::named(name));
    imageRate->setNeedsLayout();
}

void PlayerDetailViewController::refreshBookmarkImage() {
    const bool inList = Defaults::get(DefaultsKeys::isBookmarked) == "add";
    const auto image = platform::UIImage::named(inList ? "ic_my_list" : "ic_add_playlist");
    bookmarkImage->setImage(image ? image->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate)
                                  : nullptr);
    bookmarkImage->setTintColor(inList ? kInListBlue : platform::UIColor::white());
    bookmarkImage->setNeedsLayout();
}

void PlayerDetailViewController::addBookmark() {
    if (!presenter) {
        return;
    }
    const auto stored = Defaults::get(DefaultsKeys::isBookmarked);
    if (stored && (stored->empty() || *stored == "remove")) {
        presenter->addBookmarkPage(id.value_or(0), contentType.value_or(""));
    } else {
        presenter->removeBookmarkPage(id.value_or(0), contentType.value_or(""));
    }
}

void PlayerDetailViewController::shareUrl() {
    auto sheet = std::make_shared<platform::UIActivityViewController>(
        std::vector<std::string>{userShare.value_or("")});
    present(sheet, true);
}

void PlayerDetailViewController::expandView() {
    if (animationRunning) {
        return;
    }
    const bool open = descriptionOpenView->frame().size.height != 0;
    viewConstraint->setActive(open);
    animationRunning = true;
    imageDesc->setTransform(
        imageDesc->transform().concatenating(platform::CGAffineTransform::makeRotation(std::numbers::pi)));
    platform::UIView::animate(
        kDescriptionAnimation,
        [self = platform::WeakRef<PlayerDetailViewController>(this)] {
            if (auto* screen = self.get()) {
                screen->descHeightOpenView->setConstant(kDescriptionHeight);
                screen->view()->layoutIfNeeded();
            }
        },
        [self = platform::WeakRef<PlayerDetailViewController>(this)](bool) {
            if (auto* screen = self.get()) {
                screen->animationRunning = false;
            }
        });
    sendFullscreenEvent();
}

void PlayerDetailViewController::sendFullscreenEvent() {
    const auto profile = ProfileStore::read();
    const std::int64_t user = profile && profile->data ? profile->data->id : 0;
    const std::string title = titleString.value_or("");
    AnalyticManager::shared().logHomepageProgramFullscreenClicked(
        std::to_string(user), std::to_string(programID.value_or(0)), title, contentType.value_or(""),
        std::to_string(id.value_or(0)), title, "N/A", "N/A", "N/A");
}

} // namespace orvo
