/*
 * Builds a programme's page in code and fills it as the presenter reports results. Loading the
 * view lays out the parts, lets the presenter send its requests and installs the trailer box;
 * answers come back through the show methods, which write into the shared outlets. Header, rating
 * and my-list marks are drawn from the presenter's state, so the presenter must be set before the
 * view loads and must update its state before it calls the page. Tab heights arrive late: a tab
 * page reports its height, and after a delay the tab area and the scroll range are fitted to it.
 */
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailRouter.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailStyle.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBar.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UIVisualEffectView.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orvo {

using namespace program_detail;

namespace {

// The cover's height as a share of its width: a page 400 points wide gets a cover 300 points high.
constexpr double kCoverAspect = 0.75;

// The page's icons, in the catalogue when the app has not put them there.
void registerProgramIcons() {
    // The lookup comes first so that an image the app already has under that name is kept.
    // buildPage fetches its icons by these names, so this has to run before it.
    for (const char* name : {"ic_main_like", "ic_like_rated", "ic_dislike_rated", "ic_my_list",
                             "ic_add_playlist", "ic_share", "ic_zap_close", "ic_back"}) {
        if (!platform::UIImage::named(name)) {
            platform::UIImage::registerNamed(name, {kIconSide, kIconSide});
        }
    }
}

// Zero lines means no limit, so a long title or summary wraps instead of being cut. The wrapped
// height depends on the preferred width that buildHeader sets on its labels.
std::shared_ptr<platform::UILabel> pageLabel(double size, bool bold, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setTextColor(platform::UIColor::white());
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setNumberOfLines(0);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// The bold 13-point title is only a starting point: the action row sets a smaller font afterwards,
// and the back button passes an empty title and shows an image instead.
std::shared_ptr<platform::UIButton> pageButton(const std::string& title, const char* identifier) {
    auto button = std::make_shared<platform::UIButton>();
    button->setTitle(title);
    button->setTitleColor(platform::UIColor::white());
    button->titleLabel()->setFont(platform::UIFont::boldSystemFont(13));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

// The page scrolls to its last part, with a margin below it.
void fitPageContent(platform::UIScrollView& page) {
    // The parts' frames first follow their constraints (a tab's new height).
    page.setNeedsLayout();
    page.layoutIfNeeded();
    fitContentSizeToSubviews(page);
    page.setContentSize({page.contentSize().width, page.contentSize().height + kMargin});
}

} // namespace

// The trailer box takes this page as its host while the page is still being constructed, when
// there is no view yet; its own views wait for install() in viewDidLoad.
ProgramDetailController::ProgramDetailController()
    : platform::UIViewController("ProgramDetailController"),
      trailer_(std::make_shared<ProgramDetailTrailer>(this)) {
    registerPlainScreenNib(nibName());
}

// The bare constructor leaves presenter null, while viewDidLoad dereferences it. A page therefore
// comes from the router's module, or has to be given a presenter before its view loads.
std::shared_ptr<ProgramDetailController> ProgramDetailController::instantiate(std::int64_t programId,
                                                                              TypeAnalytic typeAnalytic) {
    return ProgramDetailRouter::createModule(programId, typeAnalytic);
}

// The order matters here. The icons are registered before buildPage looks them up, and the outlets
// are made before the bookmark and rating images are written into them. The presenter starts only
// after that, because its answers write into the same outlets.
void ProgramDetailController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    registerProgramIcons();
    buildPage();
    refreshBookmarkImage();
    setRateImage(state().rateStatus);
    // The page's requests go out first; the trailer player is made ready while they are answered.
    presenter->viewLoaded();
    trailer_->install();
    // The loading cover the detail request put up stays in front of the box and the back button.
    if (auto* cover = view()->viewWithTag(loadingOverlayTag)) {
        view()->bringSubviewToFront(cover);
    }
}

// The bars touched here are shared with other screens, so they are set at each appearance and not
// once at load. Each lookup may give null, for instance when the page stands outside a tab bar or
// navigation controller, and that step is then skipped.
void ProgramDetailController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (auto* statusBar = statusBarView(platform::UIApplication::shared())) {
        statusBar->setBackgroundColor(platform::UIColor::clear());
        statusBar->setHidden(true);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
}

// This also runs when another screen covers the page, not only when the page is closed. The keys
// are overwritten with empty strings rather than removed, and the presenter's own state is not
// touched, so the marks on the page can still be redrawn from it.
void ProgramDetailController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    Defaults::set(DefaultsKeys::isProgramRated, std::string());
    Defaults::set(DefaultsKeys::isBookmarked, std::string());
    Defaults::set(DefaultsKeys::selectedSeason, std::string());
}

// Runs after each layout pass of the page's view. A layer follows neither constraints nor
// autoresizing, so the gradient copies the shadow view's bounds here; without that it would keep
// an old size. The null checks cover a pass that comes before buildPage has made the parts.
void ProgramDetailController::viewDidLayoutSubviews() {
    platform::UIViewController::viewDidLayoutSubviews();
    if (outlets_.shadowView && outlets_.gradient) {
        outlets_.gradient->setFrame(outlets_.shadowView->bounds());
    }
    if (outlets_.scrollView) {
        fitPageContent(*outlets_.scrollView);
    }
    // The header picture's height follows the text column, read a little later when its frame has
    // settled. A column at y 0 that is 240 points high gives 0 + 240 + 10 = 250. The weak
    // reference lets the page go away while the timer is pending.
    platform::RunLoop::main().asyncAfter(
        kHeaderHeightDelay, [self = platform::WeakRef<ProgramDetailController>(this)] {
            auto* page = self.get();
            if (!page || !page->outlets_.stackView || !page->outlets_.ivHeaderHeight) {
                return;
            }
            const auto column = page->outlets_.stackView->frame();
            const double bottom = column.origin.y + column.size.height + 10;
            // Only a changed value is written. Asking for layout leads back into
            // viewDidLayoutSubviews, which starts this timer again, so without the comparison the
            // page would lay itself out without end.
            if (page->outlets_.ivHeaderHeight->constant() != bottom) {
                page->outlets_.ivHeaderHeight->setConstant(bottom);
                page->view()->setNeedsLayout();
            }
        });
}

// Keeps the header picture at the visible top while the page is pulled down past its edge. An
// offset of -30 moves the picture to -30 and so cancels the pull; an offset of 50 gives min(50, 0)
// = 0, and the picture scrolls away with the content.
void ProgramDetailController::scrollViewDidScroll(platform::UIScrollView& scrolled) {
    if (outlets_.ivHeaderTop) {
        outlets_.ivHeaderTop->setConstant(std::min(scrolled.contentOffset().y, 0.0));
    }
}

// Lays out two levels: the scroll view and the back button sit on the root, while the header
// picture, the cover and the column of parts sit inside the scroll view. Each view is added to its
// parent before its constraints to that parent are activated, since a constraint needs a common
// ancestor.
void ProgramDetailController::buildPage() {
    auto& root = *view();
    root.setBackgroundColor(kPageBackground);
    outlets_.scrollView = std::make_shared<platform::UIScrollView>();
    outlets_.scrollView->setAccessibilityIdentifier("programDetail.scroll");
    outlets_.scrollView->setBackgroundColor(kPageBackground);
    outlets_.scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(outlets_.scrollView);
    outlets_.scrollView->topAnchor().constraint(root.topAnchor())->setActive(true);
    outlets_.scrollView->leadingAnchor().constraint(root.leadingAnchor())->setActive(true);
    outlets_.scrollView->trailingAnchor().constraint(root.trailingAnchor())->setActive(true);
    // The page ends above the tab bar.
    outlets_.scrollView->bottomAnchor()
        .constraint(root.safeAreaLayoutGuide().bottomAnchor())
        ->setActive(true);
    // From here scroll callbacks can reach scrollViewDidScroll, although the constraint it moves
    // is made further down; the null check there covers the gap.
    outlets_.scrollView->setDelegate(this);

    // The header picture stays hidden under a blur; the page shows the cover.
    outlets_.ivHeader = std::make_shared<platform::UIImageView>();
    outlets_.ivHeader->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.scrollView->addSubview(outlets_.ivHeader);
    // This constraint and the height one below are kept in the outlets because their constants
    // change later. The top follows a pull past the edge, and the height starts at 0 and takes the
    // text column's bottom after layout.
    outlets_.ivHeaderTop = outlets_.ivHeader->topAnchor().constraint(outlets_.scrollView->topAnchor());
    outlets_.ivHeaderTop->setActive(true);
    outlets_.ivHeader->leadingAnchor().constraint(outlets_.scrollView->leadingAnchor())->setActive(true);
    outlets_.ivHeader->widthAnchor().constraint(root.bounds().size.width)->setActive(true);
    outlets_.ivHeaderHeight = outlets_.ivHeader->heightAnchor().constraint(0.0);
    outlets_.ivHeaderHeight->setActive(true);
    auto blur = std::make_shared<platform::UIVisualEffectView>(
        platform::UIBlurEffect{platform::UIBlurEffectStyle::dark});
    // The picture has no size yet, so the blur starts empty. The flexible width and height make it
    // grow with the picture once that is laid out.
    blur->setFrame(outlets_.ivHeader->bounds());
    blur->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                              platform::UIViewAutoresizing::flexibleHeight);
    outlets_.ivHeader->addSubview(blur);
    outlets_.ivHeader->setHidden(true);

    // The cover goes in after the header picture, so it lies in front of it, and the column below
    // hangs from the cover's bottom edge.
    auto cover = buildCover();
    outlets_.scrollView->addSubview(cover);
    cover->topAnchor().constraint(outlets_.scrollView->topAnchor())->setActive(true);
    cover->leadingAnchor().constraint(outlets_.scrollView->leadingAnchor())->setActive(true);

    // The texts, buttons, tabs and related programmes inside the page's margins.
    auto page = std::make_shared<platform::UIStackView>();
    page->setAxis(platform::UILayoutConstraintAxis::vertical);
    page->setSpacing(16);
    page->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.scrollView->addSubview(page);
    page->topAnchor().constraint(cover->bottomAnchor(), 4)->setActive(true);
    page->leadingAnchor().constraint(outlets_.scrollView->leadingAnchor(), kMargin)->setActive(true);
    // The width is a fixed number, the root's width less a margin on both sides. It makes long
    // texts wrap inside the column instead of widening the scrolled content, and buildHeader uses
    // the same figure for its labels.
    page->widthAnchor().constraint(root.bounds().size.width - 2 * kMargin)->setActive(true);
    buildHeader(*page);
    buildTabArea(*page);
    buildRelated(*page);
    // An empty last part, so that the column's 16-point spacing also falls below the related
    // programmes.
    page->addArrangedSubview(std::make_shared<platform::UIView>());

    // The back button belongs to the root and not to the scroll view, so it stays in place while
    // the page scrolls. Being added last puts it in front of the page, and inFrontOfTrailer()
    // hands it to the trailer box as the view to stay behind.
    outlets_.backButton = pageButton("", "programDetail.back");
    outlets_.backButton->setImage(platform::UIImage::named("ic_back"));
    outlets_.backButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(outlets_.backButton);
    outlets_.backButton->topAnchor().constraint(root.safeAreaLayoutGuide().topAnchor(), 8)->setActive(true);
    outlets_.backButton->leadingAnchor().constraint(root.leadingAnchor(), 8)->setActive(true);
    outlets_.backButton->widthAnchor().constraint(40.0)->setActive(true);
    outlets_.backButton->heightAnchor().constraint(40.0)->setActive(true);
    outlets_.backButton->addTarget(this, &ProgramDetailController::doClickBack, platform::touchUpInside);
}

// Stacks the picture and the shadow view in one container of fixed size. The caller adds the
// container to the scroll view and sets its position; only its size is decided here.
std::shared_ptr<platform::UIView> ProgramDetailController::buildCover() {
    const double width = view()->bounds().size.width;
    auto cover = std::make_shared<platform::UIView>();
    cover->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The cover's size comes first, so that the picture inside takes it: the picture's own size (the
    // placeholder's is 90 points wide) never sizes the cover.
    cover->widthAnchor().constraint(width)->setActive(true);
    cover->heightAnchor().constraint(width * kCoverAspect)->setActive(true);
    outlets_.coverImage =
        std::make_shared<platform::UIImageView>(platform::UIImage::named("placeholder_portrait"));
    outlets_.coverImage->setAccessibilityIdentifier("programDetail.cover");
    outlets_.coverImage->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    outlets_.coverImage->setClipsToBounds(true);
    outlets_.shadowView = std::make_shared<platform::UIView>();
    // Both parts are pinned to all four edges, and the shadow view comes second so that it lies
    // over the picture. The cast gives the two list elements one common type, which the loop's
    // braced list needs.
    for (const auto& part :
         {std::static_pointer_cast<platform::UIView>(outlets_.coverImage), outlets_.shadowView}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        cover->addSubview(part);
        part->topAnchor().constraint(cover->topAnchor())->setActive(true);
        part->leadingAnchor().constraint(cover->leadingAnchor())->setActive(true);
        part->trailingAnchor().constraint(cover->trailingAnchor())->setActive(true);
        part->bottomAnchor().constraint(cover->bottomAnchor())->setActive(true);
    }
    // The gradient is only created here. fillHeader gives it colours and puts it in the shadow
    // view's layer, and viewDidLayoutSubviews keeps its frame right.
    outlets_.gradient = platform::CAGradientLayer::make();
    return cover;
}

// The three labels stay empty until fillHeader writes them. The column is kept in the outlets
// because the header picture's height is worked out from its frame.
void ProgramDetailController::buildHeader(platform::UIStackView& page) {
    const double width = view()->bounds().size.width - 2 * kMargin;
    outlets_.stackView = std::make_shared<platform::UIStackView>();
    outlets_.stackView->setAxis(platform::UILayoutConstraintAxis::vertical);
    outlets_.stackView->setSpacing(8);
    outlets_.programTitleLabel = pageLabel(20, true, "programDetail.title");
    outlets_.programSubTitleLabel = pageLabel(12, false, "programDetail.subtitle");
    outlets_.programSubTitleLabel->setTextColor(platform::UIColor::lightGray());
    outlets_.programSummaryLabel = pageLabel(13, false, "programDetail.summary");
    for (const auto& label :
         {outlets_.programTitleLabel, outlets_.programSubTitleLabel, outlets_.programSummaryLabel}) {
        // A label with unlimited lines needs to know its width before it can tell its wrapped
        // height; without it a long summary could be measured as one line.
        label->setPreferredMaxLayoutWidth(width);
        outlets_.stackView->addArrangedSubview(label);
    }
    buildActions(*outlets_.stackView);
    page.addArrangedSubview(outlets_.stackView);
}

// Makes two rows: Play and Trailer side by side, then Rate, My List and Share as icons with a
// title below. The buttons that later code needs go into the outlets.
void ProgramDetailController::buildActions(platform::UIStackView& column) {
    auto buttons = std::make_shared<platform::UIStackView>();
    buttons->setAxis(platform::UILayoutConstraintAxis::horizontal);
    buttons->setSpacing(8);
    // Visible buttons share the row equally and a hidden one takes no room. Play therefore fills
    // the whole row until the trailer button is shown, and then gives up half of it.
    buttons->setDistribution(platform::UIStackViewDistribution::fillEqually);
    outlets_.playButton = pageButton("Play", "programDetail.play");
    outlets_.playButton->setBackgroundColor(platform::UIColor::red());
    outlets_.playButton->addTarget(this, &ProgramDetailController::playButtonAction, platform::touchUpInside);
    outlets_.trailerButton = pageButton("Trailer", "programDetail.trailer");
    outlets_.trailerButton->setBackgroundColor(kTabBackground);
    outlets_.trailerButton->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // Hidden until the detail answer brings a trailer address; fillHeader shows it then.
    outlets_.trailerButton->setHidden(true);
    outlets_.trailerButton->addTarget(this, &ProgramDetailController::trailerButtonAction,
                                      platform::touchUpInside);
    buttons->addArrangedSubview(outlets_.playButton);
    buttons->addArrangedSubview(outlets_.trailerButton);
    buttons->heightAnchor().constraint(36.0)->setActive(true);
    outlets_.playButton->heightAnchor().constraint(36.0)->setActive(true);
    column.addArrangedSubview(buttons);

    auto row = std::make_shared<platform::UIStackView>();
    row->setAxis(platform::UILayoutConstraintAxis::horizontal);
    row->setDistribution(platform::UIStackViewDistribution::fillEqually);
    // One row of the table below. The first two members point at the outlets themselves, so the
    // loop that builds an item also stores its button and image where the rest of the page finds
    // them.
    struct Action {
        std::shared_ptr<platform::UIButton>* button;
        std::shared_ptr<platform::UIImageView>* image;
        const char* icon;
        const char* title;
        const char* identifier;
        void (ProgramDetailController::*tap)();
    };
    // The share icon does not change after it is built, so it needs no outlet. This local pointer
    // only fills the table's slot, and the view lives on in the stack that holds it.
    std::shared_ptr<platform::UIImageView> shareImage;
    const Action actions[] = {
        {&outlets_.rateButton, &outlets_.rateImage, "ic_main_like", "Rate", "programDetail.rate",
         &ProgramDetailController::rateButtonAction},
        {&outlets_.myListButton, &outlets_.bookmarkImage, "ic_add_playlist", "My List",
         "programDetail.myList", &ProgramDetailController::myListButtonAction},
        {&outlets_.shareButton, &shareImage, "ic_share", "Share", "programDetail.share",
         &ProgramDetailController::shareButtonAction},
    };
    for (const auto& action : actions) {
        auto item = std::make_shared<platform::UIStackView>();
        item->setAxis(platform::UILayoutConstraintAxis::vertical);
        item->setAlignment(platform::UIStackViewAlignment::center);
        item->setSpacing(4);
        *action.image = std::make_shared<platform::UIImageView>(platform::UIImage::named(action.icon));
        (*action.image)->widthAnchor().constraint(kIconSide)->setActive(true);
        (*action.image)->heightAnchor().constraint(kIconSide)->setActive(true);
        item->addArrangedSubview(*action.image);
        *action.button = pageButton(action.title, action.identifier);
        (*action.button)->titleLabel()->setFont(platform::UIFont::systemFont(11));
        (*action.button)->heightAnchor().constraint(16.0)->setActive(true);
        (*action.button)->addTarget(this, action.tap, platform::touchUpInside);
        item->addArrangedSubview(*action.button);
        row->addArrangedSubview(item);
    }
    // The 44 points hold an item's three parts: 16 for the title and 4 for the spacing leave 24
    // for the icon. A change to one of these sizes has to be matched here.
    row->heightAnchor().constraint(44.0)->setActive(true);
    column.addArrangedSubview(row);
}

// The area starts at the height of the tab row alone. Its height constraint is kept because
// buildTabs sets it to 0 when no tab stays, and updateContentHeight raises it by the shown tab's
// content.
void ProgramDetailController::buildTabArea(platform::UIStackView& page) {
    outlets_.tabPagerView = std::make_shared<platform::UIView>();
    outlets_.tabPagerView->setAccessibilityIdentifier("programDetail.tabs");
    outlets_.tabPagerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.tabPagerViewHeight = outlets_.tabPagerView->heightAnchor().constraint(kTabBarHeight);
    outlets_.tabPagerViewHeight->setActive(true);
    page.addArrangedSubview(outlets_.tabPagerView);
}

// The row is in place from the start with a fixed height, so the related programmes can arrive
// later without moving the parts above it. The analytic type is read from the presenter's state,
// which must therefore exist by now.
void ProgramDetailController::buildRelated(platform::UIStackView& page) {
    outlets_.relatedView = std::make_shared<SliderCollectionView>(
        platform::CGRect{0, 0, view()->bounds().size.width, kRelatedRowHeight});
    outlets_.relatedView->setAccessibilityIdentifier("programDetail.related");
    outlets_.relatedView->heightAnchor().constraint(kRelatedRowHeight)->setActive(true);
    outlets_.relatedView->lblTitle->setText("Related Program");
    outlets_.relatedView->typeAnalytic = typeAnalytic();
    outlets_.relatedView->delegate = this;
    outlets_.relatedView->setTintColor(platform::UIColor::black());
    page.addArrangedSubview(outlets_.relatedView);
}

// Handles the three stages of the detail request. Loading and failure return early, so the value
// is dereferenced only when neither applies.
void ProgramDetailController::showProgramDetail(const LoadState<ProgramDetailModel>& state) {
    if (state.isLoading()) {
        showLoadingIndicator(*this, true, true);
        return;
    }
    if (const std::string* failure = state.failure()) {
        showDetailFailure(*failure);
        return;
    }
    const ProgramDetailModel& detail = *state.value();
    // An answer without a data block stores an absent value, so the flag of a programme opened
    // earlier does not linger. The header shown next comes from the presenter's state and not from
    // this answer, so the presenter has to derive it before calling here.
    Defaults::set(DefaultsKeys::isShowAltura, detail.data ? detail.data->showAlturaDisclaimer : std::nullopt);
    fillHeader(presenter->state().header);
}

void ProgramDetailController::showDetailFailure(const std::string& message) {
    // The cover goes and the message offers the way back.
    showLoadingIndicator(*this, false, true);
    // The page closes from the alert's button, not before, so the viewer can read the message. The
    // handler may run much later, so the page, its presenter and the router are each tested again.
    showAlert(*this, std::nullopt, message, "OK",
              [self = platform::WeakRef<ProgramDetailController>(this)](const platform::UIAlertAction&) {
                  if (auto* page = self.get(); page && page->presenter && page->presenter->router) {
                      page->presenter->router->close();
                  }
              });
}

// Writes the derived header into the views made by buildPage, so it must not run before the view
// has loaded.
void ProgramDetailController::fillHeader(const ProgramDetailHeader& header) {
    kits::imagecache::setImage(*outlets_.ivHeader, header.pictureAddress,
                               platform::UIImage::named("placeholder_square"));
    kits::imagecache::setImage(*outlets_.coverImage, header.coverAddress,
                               platform::UIImage::named("placeholder_portrait"));
    auto shade = platform::CAGradientLayer::make();
    // The shade's frame is a copy of the picture's bounds at this moment, since a layer does not
    // follow its view's constraints. Its colours run from clear at the top to black at the bottom,
    // which is the layer's default direction.
    shade->setFrame(
        {0, 0, outlets_.coverImage->bounds().size.width, outlets_.coverImage->bounds().size.height});
    shade->colors = {platform::UIColor::rgba(1, 1, 1, 0), platform::UIColor::black()};
    outlets_.coverImage->layer()->addSublayer(shade);
    outlets_.programTitleLabel->setText(header.title);
    outlets_.programSubTitleLabel->setText(header.subtitle);
    // An empty address stands for no trailer: the button keeps its hidden state and the floating
    // box is hidden too. Otherwise the button appears, and its row is laid out again so that Play
    // makes room for it.
    if (!header.trailerUrl.empty()) {
        outlets_.trailerButton->setHidden(false);
        if (auto* row = outlets_.trailerButton->superview()) {
            row->setNeedsLayout();
        }
        trailer_->start(header.trailerUrl);
    } else {
        trailer_->hide();
    }
    outlets_.programSummaryLabel->setText(header.summary);
    refreshBookmarkImage();
    // The darkening runs from top to bottom, from clear to nine tenths black at 0.7 of the height,
    // and stays that dark below. On a cover 300 points high the full shade is reached at 210.
    outlets_.gradient->colors = {platform::UIColor::clear(), platform::UIColor::rgba(0, 0, 0, 0.9)};
    outlets_.gradient->locations = std::vector<double>{0, 0.7};
    outlets_.gradient->startPoint = {0.5, 0};
    outlets_.gradient->endPoint = {0.5, 1};
    // Index 0 puts the gradient behind whatever else the shadow view's layer holds.
    outlets_.shadowView->layer()->insertSublayer(outlets_.gradient, std::size_t{0});
    view()->setNeedsLayout();
    // The loading cover stays up a little longer, so that the layout requested above takes place
    // behind it.
    platform::RunLoop::main().asyncAfter(kCoverRemovalDelay,
                                         [self = platform::WeakRef<ProgramDetailController>(this)] {
                                             if (auto* page = self.get()) {
                                                 showLoadingIndicator(*page, false, true);
                                             }
                                         });
}

void ProgramDetailController::showTabs(const std::vector<ProgramTab>& tabs) {
    buildTabs(tabs);
}

// Makes one page per tab and adds its title and page together, so that the same index finds both.
// The probes' order is kept, because the tabs are taken as they come.
void ProgramDetailController::buildTabs(const std::vector<ProgramTab>& tabs) {
    using TypeCell = RectangleMediumViewController::TypeCell;
    for (ProgramTab tab : tabs) {
        std::shared_ptr<platform::UIViewController> page;
        if (tab == ProgramTab::photos) {
            ItemsOpening photos;
            photos.backgroundColor = kTabBackground;
            photos.navBarIsHidden = true;
            // Half the width less 14 points, so that two photos fit side by side: a width of 390
            // gives 390 / 2 - 14 = 181, and two of them leave 28 points for gaps and edges.
            const double side = view()->bounds().size.width / 2 - 14;
            photos.itemSize = {side, side};
            photos.itemLineSpacing = 8;
            photos.input.typeCell = orvo::TypeCell::photo;
            photos.input.programId = programId();
            photos.input.mode = ItemViewMoreType::EXPLORE_PHOTO;
            photos.headerTitleIsHidden = true;
            // The list does not scroll by itself, because the outer page does the scrolling. This
            // is why a tab reports its height through updateContentHeight and the tab area grows
            // to match; the card lists below work the same way.
            photos.isScrollEnabled = false;
            photos.delegateItems = this;
            photos.delegate = this;
            page = std::make_shared<ItemsViewController>(std::move(photos));
        } else {
            CardListOpening list;
            list.typeAnalytic = typeAnalytic();
            list.isScrollEnabled = false;
            list.programId = programId();
            // The tabs may be built while the state holds no programme. The list's title then
            // keeps its default, and a programme without a title gives an empty one.
            if (programmeItem()) {
                list.programTitle = programmeItem()->title.value_or("");
            }
            list.delegate = this;
            if (tab == ProgramTab::episode) {
                list.typeCell = TypeCell::episode;
                // The episode list is the only one that shows its section; the extras and clips
                // lists leave this option at its default.
                list.sectionIsHidden = false;
            } else if (tab == ProgramTab::extras) {
                list.typeCell = TypeCell::extras;
            } else {
                list.typeCell = TypeCell::clip;
            }
            page = ModuleBuilder::createRectangleMediumModule(std::move(list));
        }
        pagerTabs_.emplace_back(programTabTitle(tab));
        pagerPages_.push_back(std::move(page));
    }
    // The companion gets an empty title and a bare controller, so titles and pages stay equal in
    // number. Its page type is unknown to shownTabHeight, which then falls back to the last
    // reported height.
    if (pagerPages_.size() == 1) {
        pagerTabs_.emplace_back();
        pagerPages_.push_back(std::make_shared<platform::UIViewController>());
    }
    // With no tab left, the area gives up its row height as well and no pager is made. Code that
    // uses the pager therefore has to allow for a null one, as shownTabHeight does.
    if (pagerPages_.empty()) {
        outlets_.tabPagerView->setHidden(true);
        outlets_.tabPagerViewHeight->setConstant(0);
        return;
    }
    setUpPager();
}

// Expects pagerTabs_ and pagerPages_ to be complete, since they are handed to the pager once, in
// build. The pager is pinned to all edges of the tab area, so changing that area's height
// constraint resizes the pager too.
void ProgramDetailController::setUpPager() {
    outlets_.tabPagerView->setBackgroundColor(kTabBackground);
    PagingMenuOptions options;
    options.backgroundColor = kTabBackground;
    options.selectedBackgroundColor = platform::UIColor::clear();
    options.textColor = platform::UIColor::gray();
    options.selectedTextColor = platform::UIColor::white();
    options.indicatorColor = platform::UIColor::red();
    // The named font is absent when it is not registered with the app; the system font of the same
    // size then takes its place.
    options.font =
        platform::UIFont::named("OpenSans-SemiBold", 11).value_or(platform::UIFont::systemFont(11));
    options.menuHeight = kTabBarHeight;
    outlets_.pager = std::make_shared<PagingMenuView>(options);
    outlets_.pager->setTranslatesAutoresizingMaskIntoConstraints(false);
    outlets_.tabPagerView->addSubview(outlets_.pager);
    outlets_.pager->topAnchor().constraint(outlets_.tabPagerView->topAnchor())->setActive(true);
    outlets_.pager->leadingAnchor().constraint(outlets_.tabPagerView->leadingAnchor())->setActive(true);
    outlets_.pager->trailingAnchor().constraint(outlets_.tabPagerView->trailingAnchor())->setActive(true);
    outlets_.pager->bottomAnchor().constraint(outlets_.tabPagerView->bottomAnchor())->setActive(true);
    outlets_.pager->build(*this, pagerTabs_, pagerPages_, 0);
    // The page owns the pager through its outlets, so a strong reference here would form a cycle
    // and keep both alive. The callback is set after build, so a move made during the build is not
    // reported to the page.
    outlets_.pager->didMoveToPage =
        [self = platform::WeakRef<ProgramDetailController>(this)](std::size_t index) {
            if (auto* page = self.get()) {
                page->didMoveToPage(index);
            }
        };
    view()->setNeedsLayout();
}

// The model is stored before the reload is queued, so that the collection reads the new
// programmes.
void ProgramDetailController::showRelated(const RecommendationModel& model) {
    outlets_.relatedView->relatedContentModel = model;
    // The button for more is shown from kRelatedShowMoreCount programmes upwards, that number
    // included. A shorter or missing list leaves the button as it is.
    if (model.data && model.data->size() >= kRelatedShowMoreCount) {
        outlets_.relatedView->showMoreButton->setHidden(false);
    }
    // The reload waits for the main loop's next turn, after the current call has finished, and is
    // dropped if the page has gone by then.
    platform::RunLoop::main().async([self = platform::WeakRef<ProgramDetailController>(this)] {
        if (auto* page = self.get()) {
            page->outlets_.relatedView->collectionView->reloadData();
            page->view()->setNeedsLayout();
        }
    });
}

void ProgramDetailController::showRate(const std::string& status) {
    setRateImage(status);
}

// The state passed in is ignored and the mark is drawn from the presenter's state. The presenter
// must therefore update its bookmark state before it calls this.
void ProgramDetailController::showBookmark(const std::string&) {
    refreshBookmarkImage();
}

// Dereferences the presenter without a test, so the helpers built on it, such as programId() and
// typeAnalytic(), work only once the presenter is set.
const ProgramDetailState& ProgramDetailController::state() const {
    return presenter->state();
}

// The comparison is exact: "LIKE" and "DISLIKE" pick the rated icons, and anything else, such as
// an empty status or "like", gives the neutral one.
void ProgramDetailController::setRateImage(const std::string& status) {
    const char* name = status == "LIKE"      ? "ic_like_rated"
                       : status == "DISLIKE" ? "ic_dislike_rated"
                                             : "ic_main_like";
    outlets_.rateImage->setImage(platform::UIImage::named(name));
    view()->setNeedsLayout();
}

// The value "add" marks a programme that is in the list; any other value, or no presenter, shows
// the icon for adding it.
void ProgramDetailController::refreshBookmarkImage() {
    const bool inList = presenter && state().bookmarkState == "add";
    const auto image = platform::UIImage::named(inList ? "ic_my_list" : "ic_add_playlist");
    // Template rendering makes the image take the tint set below instead of its own colours. When
    // the icon is not found the view is cleared rather than left with the earlier mark.
    outlets_.bookmarkImage->setImage(
        image ? image->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate) : nullptr);
    outlets_.bookmarkImage->setTintColor(inList ? kInListTint : platform::UIColor::white());
    view()->setNeedsLayout();
}

// The height the tab on screen measured for itself. A tab the viewer has left may still report its
// own (its rows measured a moment after they loaded); that must not size the area under another tab.
double ProgramDetailController::shownTabHeight() const {
    // Without a pager the index is set to the number of pages, one past the last, so the range
    // test below gives no page and the last reported height is used.
    const std::size_t shown = outlets_.pager ? outlets_.pager->currentIndex() : pagerPages_.size();
    const platform::UIViewController* page = shown < pagerPages_.size() ? pagerPages_[shown].get() : nullptr;
    double measured = 0;
    // The page's type decides who supplies the height: the photo grid its content height, a card
    // list its measured one. Any other page leaves 0.
    if (const auto* photos = dynamic_cast<const ItemsViewController*>(page)) {
        measured = photos->contentHeight();
    } else if (const auto* list = dynamic_cast<const RectangleMediumViewController*>(page)) {
        measured = list->measuredHeight();
    }
    // A height of 0 means nothing has been measured yet, so the last report stands in. With a last
    // report of 480, a measured 620 gives 620 and a measured 0 gives 480.
    return measured > 0 ? measured : tabPagerContentHeight_;
}

// Called by the tab pages when their content height is known. The value is stored at once but
// applied after a delay, when the shown tab is looked up afresh. If several reports come within
// the delay, each timer uses the newest stored value and not the one it was started with.
void ProgramDetailController::updateContentHeight(double height) {
    tabPagerContentHeight_ = height;
    platform::RunLoop::main().asyncAfter(
        kPageHeightDelay, [self = platform::WeakRef<ProgramDetailController>(this)] {
            auto* page = self.get();
            if (!page) {
                return;
            }
            // The page's height below the tab row: the page on screen's own.
            page->outlets_.tabPagerViewHeight->setConstant(page->shownTabHeight() + kTabBarHeight);
            // Layout is forced here and not left for the next pass, because the fit below measures
            // the parts' frames, which keep the old tab height until then.
            page->view()->setNeedsLayout();
            page->view()->layoutIfNeeded();
            // The page scrolls to the end of the taller (or shorter) tab.
            fitPageContent(*page->outlets_.scrollView);
            page->view()->setNeedsDisplay();
        });
}

} // namespace orvo
