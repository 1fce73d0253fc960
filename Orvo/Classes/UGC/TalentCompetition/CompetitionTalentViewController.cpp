/*
 * Shows the competition groups as one scrolling list and reports the user's actions to the
 * presenter and router. A fold goes to the presenter, which calls `drawLists`, and that rebuilds
 * the headers and cards from the given state. A join comes back through `drawJoinStep`, which
 * opens the upload popup; the gallery and preview callbacks then lead to `didConfirmUpload` and,
 * through a last step, to `handOverUpload`. `setupView` must run before the presenter is asked to
 * load.
 */
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <string>
#include <utility>

namespace orvo {

namespace {

constexpr double kListTop = 44;
constexpr double kHeaderHeight = 30;
constexpr double kCardHeight = 154;
constexpr double kCardSpacing = 8;

platform::UIColor listBackground() {
    return platform::UIColor(0.1, 0.1, 0.1, 1);
}

} // namespace

CompetitionTalentViewController::CompetitionTalentViewController()
    : platform::UIViewController("CompetitionTalentViewController") {
    registerTitledScreenNib(nibName(), "Competitions");
}

void CompetitionTalentViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // Builds the views first: `loadCompetitionLists` draws straight away, and `drawLists` ignores
    // a call made before `colView` exists.
    setupView();
    if (presenter)
        presenter->loadCompetitionLists();
}

void CompetitionTalentViewController::setupView() {
    auto& root = *view();
    root.setBackgroundColor(listBackground());
    // Runs before `mainView` and the spinner are added; later it would hide them too.
    for (const auto& child : root.subviews())
        child->setHidden(true); // the nib's title: the groups take its place
    const auto bounds = root.bounds();
    mainView = std::make_shared<platform::UIView>(
        platform::CGRect{0, kListTop, bounds.size.width, bounds.size.height - kListTop});
    mainView->setBackgroundColor(root.backgroundColor());
    colView = std::make_shared<platform::UIScrollView>(mainView->bounds());
    colView->setAccessibilityIdentifier("competition.list");
    colView->setBackgroundColor(root.backgroundColor());
    mainView->addSubview(colView);
    lockZoom(*colView);
    root.addSubview(mainView);
    activityView = std::make_shared<platform::UIActivityIndicatorView>();
    activityView->setAccessibilityIdentifier("competition.loading");
    activityView->setHidesWhenStopped(true);
    activityView->setColor(palette::red);
    activityView->setFrame({bounds.size.width / 2 - 10, bounds.size.height / 2 - 10, 20, 20});
    // Added after `mainView`, so the spinner lies above it, and to the root, so hiding `colView`
    // does not hide it.
    root.addSubview(activityView);
    activityView->startAnimating();
}

void CompetitionTalentViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(false);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void CompetitionTalentViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void CompetitionTalentViewController::drawLists(const CompetitionTalentState& state) {
    if (!colView)
        return;
    const int pending = state.pendingLists();
    // One pending group hides the whole list, so the groups appear together and not one by one.
    colView->setHidden(pending > 0);
    if (pending > 0)
        activityView->startAnimating();
    else
        activityView->stopAnimating();
    drawCards(state);
}

void CompetitionTalentViewController::drawCards(const CompetitionTalentState& state) {
    // Walks a copy, because each removal changes the list of subviews.
    for (const auto& part : std::vector(colView->subviews()))
        part->removeFromSuperview();
    const double width = colView->bounds().size.width;
    // Two columns with three gaps of 8 points: a width of 390 gives cards 183 wide at x 8 and 199,
    // the second ending at 382.
    const double cardWidth = (width - 24) * 0.5;
    double y = 0;
    for (ComListType type : kAllComListTypes) {
        const int section = static_cast<int>(type);
        auto header =
            std::make_shared<ComItemCollectionReusableView>(platform::CGRect{0, y, width, kHeaderHeight});
        header->setAccessibilityIdentifier("competition.header." + std::to_string(section));
        header->configure(type, state.isExpanded(type));
        header->delegate = this;
        colView->addSubview(header);
        y += kHeaderHeight + kCardSpacing;
        // Zero for a folded, failed or still loading group, which then takes up just its header. A
        // count above zero means `competitions` returned a list, so the loop may dereference it.
        const std::size_t count = state.cardCount(type);
        for (std::size_t item = 0; item < count; ++item) {
            const double x = item % 2 == 0 ? kCardSpacing : kCardSpacing * 2 + cardWidth;
            auto card =
                std::make_shared<ComItemCollectionViewCell>(platform::CGRect{x, y, cardWidth, kCardHeight});
            card->setAccessibilityIdentifier("competition.card." + std::to_string(section) + "." +
                                             std::to_string(item));
            card->setComType(type);
            card->setCom((*state.competitions(type))[item]);
            card->delegate = this;
            auto tap = std::make_shared<platform::UITapGestureRecognizer>();
            platform::WeakRef<CompetitionTalentViewController> self = this;
            // Captures the position and not the model; `didSelectItem` looks the competition up
            // again when the tap comes.
            tap->addAction([self, section, item](platform::UIGestureRecognizer&) {
                if (auto* screen = self.get())
                    screen->didSelectItem(static_cast<std::size_t>(section), item);
            });
            card->addGestureRecognizer(tap);
            colView->addSubview(card);
            // A row ends after its right card or after the last card: three cards close rows at
            // items 1 and 2, adding 2 * 162 = 324 points.
            if (item % 2 == 1 || item + 1 == count)
                y += kCardHeight + kCardSpacing;
        }
    }
    // With all three groups folded the height is 3 * 38 = 114 points.
    colView->setContentSize({width, y});
}

void CompetitionTalentViewController::headerTapped(ComListType type, bool isOpen) {
    // The screen keeps no fold of its own: the presenter stores it, and its redraw replaces the
    // tapped header with one showing the new arrow.
    if (presenter)
        presenter->setExpanded(type, isOpen);
}

void CompetitionTalentViewController::didSelectItem(std::size_t section, std::size_t item) {
    const auto type = comListType(static_cast<int>(section));
    if (!type)
        return;
    // Checks the position against the current state, since the lists may have changed after the
    // card was drawn. Only a card that still resolves is logged and opened.
    const auto* shown = presenter ? presenter->state().competitions(*type) : nullptr;
    if (!shown || item >= shown->size())
        return;
    AnalyticManager::shared().logZapCompetitionBannerClicked();
    if (presenter->router)
        presenter->router->pushDetail((*shown)[item]);
}

void CompetitionTalentViewController::leaderboardTapped(std::int64_t competitionId) {
    if (presenter && presenter->router)
        presenter->router->pushDetailById(competitionId);
}

void CompetitionTalentViewController::joinTapped(std::int64_t competitionId) {
    if (ProfileStore::isSignedIn()) {
        if (presenter)
            presenter->join(competitionId);
    } else {
        showCustomDialog(*this, "\nto access this feature.");
    }
    // Logged after both branches, so a join tap by a signed-out user counts too.
    AnalyticManager::shared().logZapUploadVideoCompetitionClicked(std::to_string(competitionId), "N/A",
                                                                  "upload-competition-list");
}

void CompetitionTalentViewController::drawJoinStep(const CompetitionJoin::Step& step) {
    switch (step.kind) {
    case CompetitionJoin::Step::Kind::openUpload:
        // The field keeps the popup beyond this call; a later `openUpload` step replaces it.
        popupUpload = std::make_shared<PopupUpload>();
        popupUpload->delegate = this;
        popupUpload->show();
        break;
    case CompetitionJoin::Step::Kind::refused:
        showJoinRefusedAlert(*this, this);
        break;
    case CompetitionJoin::Step::Kind::upload:
    case CompetitionJoin::Step::Kind::notUploaded: {
        platform::WeakRef<CompetitionTalentViewController> self = this;
        // Runs on a later pass of the main loop, so the step is captured by value: the reference
        // may not outlast this call. The screen is held weakly and may be gone by then.
        platform::RunLoop::main().async([self, step] {
            if (auto* screen = self.get())
                screen->handOverUpload(step);
        });
        break;
    }
    case CompetitionJoin::Step::Kind::failed:
    case CompetitionJoin::Step::Kind::none:
        break;
    }
}

void CompetitionTalentViewController::didTapAction() {
    dismiss(true);
}

void CompetitionTalentViewController::didTapUploading() {
    if (presenter && presenter->router)
        presenter->router->openUploadGallery();
}

void CompetitionTalentViewController::didPickNoVideo() {
    showChooseVideoAlert();
}

void CompetitionTalentViewController::showChooseVideoAlert() {
    // The `orvo::` is needed: inside the class the plain name finds this member, which takes no
    // argument, and the call would not compile.
    orvo::showChooseVideoAlert(*this);
}

void CompetitionTalentViewController::didSelectGaleryVideo(const platform::URL& fileURL,
                                                           platform::CMTime duration) {
    if (presenter && presenter->router)
        presenter->router->openUploadPreview(fileURL.absoluteString(), duration);
}

void CompetitionTalentViewController::didConfirmUpload(const platform::URL& fileURL,
                                                       const std::string& title) {
    if (presenter)
        presenter->uploadConfirmed(fileURL, title);
}

// Only an accepted registration that names the new video uploads; otherwise the service's message
// shows and nothing leaves the device.
void CompetitionTalentViewController::handOverUpload(const CompetitionJoin::Step& step) {
    if (step.kind != CompetitionJoin::Step::Kind::upload) {
        showToast(*this, step.message);
        return;
    }
    // Reached with kind `upload` alone, and such a step must carry a file, as `step.file` is
    // dereferenced on the strength of the kind.
    if (auto* tabs = delegate.get())
        tabs->uploadVideo(0, *step.file, step.videoId);
}

} // namespace orvo
