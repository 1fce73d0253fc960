/*
 * Runs the root container, which shows one pillar's view controller at a time inside mainView.
 * Child controllers are created on first use and kept, so returning to a pillar finds the same
 * object. Pill taps, the news notification and setSelectedPillarGames lead to selectPillar, which
 * swaps the child and records activePillar_, while selectPill moves only the highlight. One top
 * constraint carries the space for both the pill bar and the upload bar. The games pillar has no
 * child: it opens a URL through the application instead.
 */
#include "App/Pillar/PillarViewController.hpp"
#include "App/Routing/PushRegistration.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarNib.hpp"
#include "App/Pillar/PillarPillCollectionViewCell.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Explore/ExploreSearchViewController.hpp"
#include "Classes/UI/Radio/FennoWebViewController.hpp"
#include "Classes/UI/Trending/TrendingWebViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "Extension/ScreenSizeUtil.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIBezierPath.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>

namespace orvo {

namespace {
// Equal to the height the upload bar is given in the nib; change both together.
constexpr double kUploadBarHeight = 35;
// Serves as nib name and reuse identifier, so it must match the name the cell registers itself
// under.
constexpr const char* kPillCell = "PillarPillCollectionViewCell";
} // namespace

// Both nibs are registered here so that their names are known when the view loads. Each
// registration skips an existing name, so creating a second container is fine.
PillarViewController::PillarViewController() : BaseViewController("PillarViewController") {
    registerPillarNib();
    PillarPillCollectionViewCell::registerNib();
}

PillarViewController::~PillarViewController() = default;

// The upload bar counts as shown only while a status exists, reads exactly "ready", and nothing is
// playing.
bool PillarViewController::uploadShown() const {
    return statusVideo && statusVideo->status == "ready" && !isPlaying;
}

// Moves the highlight without touching the content; a caller that wants the pillar itself to
// change must also call selectPillar, as didChangePilarToNews does.
void PillarViewController::setSelectedCollection(int index) {
    selectedCollection_ = index;
    selectPill(index, platform::scrollPositionCenteredHorizontally);
}

void PillarViewController::setSelectedPillarGames(PillarType type) {
    selectedPillarGames_ = type;
    selectPillar(type);
}

// Sets the content's top from two independent parts. With the upload bar shown, a hidden pill bar
// gives 35 and a visible one gives mainViewTopConstraintConstant + 35; without it the results are
// 0 and the plain constant.
void PillarViewController::setPillarHidden(bool hidden) {
    isPillarHidden_ = hidden;
    double offset = uploadShown() ? kUploadBarHeight : 0;
    if (mainViewTopConstraint) {
        mainViewTopConstraint->setConstant(hidden ? offset : mainViewTopConstraintConstant + offset);
    }
    if (pillarView) {
        pillarView->setHidden(hidden);
    }
}

// Uses the same sums as setPillarHidden but takes the upload bar as shown without asking
// uploadShown(), so the caller decides when that holds.
void PillarViewController::adjustTopForUploadBar() {
    if (mainViewTopConstraint) {
        mainViewTopConstraint->setConstant(
            isPillarHidden_ ? kUploadBarHeight : mainViewTopConstraintConstant + kUploadBarHeight);
    }
}

const std::shared_ptr<TabBarViewController>& PillarViewController::videoVc() {
    if (!videoVc_) {
        videoVc_ = std::make_shared<TabBarViewController>();
    }
    return videoVc_;
}

// The flags set here are only the starting state: didChangePilarToNews changes isTrending on this
// same kept object.
const std::shared_ptr<TrendingWebViewController>& PillarViewController::newsVc() {
    if (!newsVc_) {
        newsVc_ = std::make_shared<TrendingWebViewController>();
        newsVc_->isTrending = true;
        newsVc_->isHiddenNav = true;
    }
    return newsVc_;
}

const std::shared_ptr<FennoWebViewController>& PillarViewController::radioVc() {
    if (!radioVc_) {
        radioVc_ = std::make_shared<FennoWebViewController>(
            WebPageOpening{.urlLink = radioWebBase(), .isHiddenNav = true});
    }
    return radioVc_;
}

const std::shared_ptr<TabBarTalentViewController>& PillarViewController::ugcVc() {
    if (!ugcVc_) {
        ugcVc_ = std::make_shared<TabBarTalentViewController>();
    }
    return ugcVc_;
}

// Creates the child if it doesn't exist yet. Null means the pillar has no controller to embed,
// which is the case for games.
std::shared_ptr<platform::UIViewController> PillarViewController::childFor(PillarType type) {
    switch (type) {
    case PillarType::video:
        return videoVc();
    case PillarType::news:
        return newsVc();
    case PillarType::radio:
        return radioVc();
    case PillarType::ugc:
        return ugcVc();
    case PillarType::games:
        return nullptr;
    }
    return nullptr;
}

// Takes the current child out, then puts the new one in. Choosing the pillar that is already
// active goes through the same steps, which viewWillAppear uses to attach it again.
void PillarViewController::selectPillar(PillarType type) {
    // Puts the radio page back to its start on leaving, so a search page isn't what the user
    // returns to. It also runs when radio is selected again.
    if (activePillar_ == PillarType::radio) {
        radioVc()->loadRadioPage(radioWebBase());
    }
    if (auto current = childFor(activePillar_)) {
        // UIKit's removal order: willMove(nullptr) is called by hand, then the view is removed,
        // and removeFromParent sends didMove itself.
        current->willMove(nullptr);
        // On the first call the child may have just been created; the check avoids loading its
        // view merely to remove it.
        if (current->isViewLoaded()) {
            current->view()->removeFromSuperview();
        }
        current->removeFromParent();
    }
    if (type == PillarType::games) {
        if (!platform::URL::parse(gamesWebUrl())) {
            return;
        }
        // Games never becomes the active pillar: the highlight goes back and the nested call
        // restores the child removed above. That call must not meet games again, which holds
        // because games returns before the assignment to activePillar_ at the end.
        selectPill(static_cast<int>(activePillar_), platform::scrollPositionLeft);
        selectPillar(activePillar_);
        platform::UIApplication::shared().open(gamesWebUrl());
        return;
    }
    auto child = childFor(type);
    auto& childView = child->view();
    if (mainView) {
        childView->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The view has to be in mainView's tree before the constraints below are activated, as
        // they need a common ancestor.
        mainView->addSubview(childView);
    }
    addChild(child);
    // addChild sends willMove on its own, but UIKit leaves didMove to the container.
    child->didMove(this);
    if (mainView) {
        // Tied to all four edges of mainView, so the child follows when the top constraint moves.
        childView->topAnchor().constraint(mainView->topAnchor())->setActive(true);
        childView->leadingAnchor().constraint(mainView->leadingAnchor())->setActive(true);
        childView->trailingAnchor().constraint(mainView->trailingAnchor())->setActive(true);
        childView->bottomAnchor().constraint(mainView->bottomAnchor())->setActive(true);
    }
    // Recorded last, because the removal above needs the previous pillar.
    activePillar_ = type;
}

// Does nothing until the collection view exists. The selection isn't animated.
void PillarViewController::selectPill(int index, unsigned scrollPosition) {
    if (pillColView) {
        pillColView->selectItem(platform::IndexPath::forItem(index, 0), false, scrollPosition);
    }
}

// Sends the search tap to whichever pillar is active, as each has its own kind of search: a web
// page, a tab, a notification or a pushed screen.
void PillarViewController::searchButtonTapped() {
    std::cout << "tap" << std::endl;
    switch (activePillar_) {
    case PillarType::news:
        newsVc()->loadNewsSearch();
        break;
    case PillarType::radio:
        radioVc()->loadRadioPage(radioWebBase() + "/search");
        break;
    case PillarType::ugc:
        ugcVc()->setSelectedIndex(3);
        break;
    case PillarType::games:
        platform::NotificationCenter::defaultCenter().post(kOpenSearchGames);
        break;
    case PillarType::video: {
        auto search = std::make_shared<ExploreSearchViewController>();
        search->genreId = 0;
        search->searchKeyword = "";
        auto* navigation =
            dynamic_cast<platform::UINavigationController*>(videoVc()->selectedViewController());
        // The search screen needs the navigation controller of the selected video tab; if that tab
        // has none, nothing is pushed.
        if (navigation) {
            // The fade is added before an unanimated push, so it takes the place of the standard
            // slide.
            addViewTransition(*navigation, "fade", 0.3);
            navigation->pushViewController(search, false);
        }
        break;
    }
    }
}

// Switches to news, handing over the link before selectPillar loads or shows the view. A link of
// "home" selects trending and leaves urlLink alone; another link is stored and turns trending off.
// With no link, both keep their earlier values.
void PillarViewController::didChangePilarToNews(const platform::Notification& notification) {
    setSelectedCollection(1);
    auto& news = newsVc();
    if (notification.userInfo) {
        if (auto link = notification.userInfo->string("link")) {
            news->isFromActionClick = true;
            if (*link == "home") {
                news->isTrending = true;
            } else {
                news->urlLink = *link;
                news->isTrending = false;
            }
        }
    }
    news->isHiddenNav = true;
    setSelectedCollection(1);
    selectPillar(PillarType::news);
}

void PillarViewController::setupView() {
    auto grey = palette::darkGrey;
    view()->setBackgroundColor(grey);
    for (auto* part : {mainView.get(), searchRowView.get(), pillRowView.get()}) {
        if (part) {
            part->setBackgroundColor(grey);
        }
    }
    if (pillarView) {
        pillarView->setBackgroundColor(platform::UIColor::clear());
        dropShadow(*pillarView->layer(), platform::UIColor::black(), 1, 1, 1, 10, 0);
    }
    if (mainViewTopConstraint) {
        // Replaces the constant the nib gave this constraint, so the member decides the layout
        // from here on.
        mainViewTopConstraint->setConstant(mainViewTopConstraintConstant);
    }
    if (searchButton) {
        searchButton->setBackgroundColor(platform::UIColor::white(216.0 / 255, 0.19));
        searchButton->layer()->setCornerRadius(12);
    }
    if (searchLabel) {
        auto font = platform::UIFont::named("OpenSans-SemiBold", 10);
        searchLabel->setFont(font ? *font : platform::UIFont::systemFont(10));
        searchLabel->setTextColor(platform::UIColor::white(150.0 / 255));
    }
    if (pillRowView) {
        pillRowView->setClipsToBounds(true);
        roundCorners(*pillRowView.get(), platform::bottomLeft | platform::bottomRight, 20);
    }
    if (pillColView) {
        pillColView->setBackgroundColor(platform::UIColor::clear());
        // Must happen before the first cellForItem call, which dequeues by this identifier.
        pillColView->registerNib(platform::UINib(kPillCell), kPillCell);
    }
}

void PillarViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupView();
    auto& center = platform::NotificationCenter::defaultCenter();
    // The handler captures a weak reference, so it neither keeps the controller alive nor calls
    // one that is gone.
    platform::WeakRef<PillarViewController> self(this);
    observers_.push_back(
        center.addObserver(kUpdateChangePilarToNews, [self](const platform::Notification& note) {
            if (self) {
                self->didChangePilarToNews(note);
            }
        }));
    center.post(kScreenCapturedDidChange);
}

// Every appearance attaches the active child again and ends with the pill bar hidden; code that
// wants the bar visible has to call setPillarHidden(false) later.
void PillarViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    selectPill(0, platform::scrollPositionLeft);
    selectPillar(activePillar_);
    setPillarHidden(true);
}

void PillarViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Gives null if no shared_ptr owns the controller, and then it isn't added as an upload host.
    if (auto self = std::dynamic_pointer_cast<PillarViewController>(weak_from_this().lock())) {
        UploadService::shared().addHost(self);
    }
}

// Undoes viewDidAppear and stops the timer, so a container off screen gets no more of its ticks.
// The timer is held weakly, hence the lock.
void PillarViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    UploadService::shared().removeHost(*this);
    if (auto poll = timer.lock()) {
        poll->invalidate();
    }
}

int PillarViewController::numberOfItems(platform::UICollectionView& collectionView, int section) {
    (void)collectionView, (void)section;
    // Must equal the number of pillars, since item indexes 0 to 4 are turned into raw values.
    return 5;
}

std::shared_ptr<platform::UICollectionViewCell>
PillarViewController::cellForItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) {
    auto cell = collectionView.dequeueReusableCell(kPillCell, indexPath);
    if (auto pill = std::dynamic_pointer_cast<PillarPillCollectionViewCell>(cell)) {
        // Set before configure(), which reads it; a reused cell would otherwise show its former
        // pillar.
        pill->pillar = pillarType(indexPath.item);
        pill->configure();
        pill->activePillar = activePillar_;
    }
    return cell;
}

void PillarViewController::didSelectItem(platform::UICollectionView& collectionView,
                                         platform::IndexPath indexPath) {
    (void)collectionView;
    selectPillar(pillarType(indexPath.item).value_or(PillarType::video));
}

std::optional<platform::CGSize> PillarViewController::sizeForItem(platform::UICollectionView& collectionView,
                                                                  platform::IndexPath indexPath) {
    (void)collectionView, (void)indexPath;
    return pillSize(ScreenSizeUtil::widthClass());
}

// The width class is used as an index, so its values must run from 0 to 3 in the order of the
// table: value 2 gives 68 by 21. The height matches the pill in the cell's nib.
platform::CGSize PillarViewController::pillSize(ScreenWidthClass widthClass) {
    static constexpr double widths[] = {60, 60, 68, 70};
    return platform::CGSize{widths[static_cast<int>(widthClass)], 21};
}

void PillarViewController::doRegister() {
    pushRegistration(*this);
}

void PillarViewController::doLoginWithFirstUrl(const std::string& url) {
    // Stored before the login screen is pushed, so it is there when the login reports back to this
    // delegate. Without a navigation controller the URL is still kept, but no login appears.
    wkwebviewURL = url;
    auto login = ModuleBuilder::createLoginNewModule();
    login->delegate = this;
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(login, true);
    }
}

} // namespace orvo
