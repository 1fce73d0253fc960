/*
 * Draws a competition's page in code: a header, three tabs and the selected tab's content, stacked
 * in one scroll view. The page keeps little of its own, such as whether the terms are open;
 * videos, contestants and the selected tab are read from the presenter's state at each draw. Taps
 * and pulls go to the presenter, and its draw calls fill the views and lay the page out again. The
 * views must therefore exist before the first load. The upload road also passes through here, from
 * popup to gallery to preview and back to the presenter.
 */
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/TalentCompetitionDetail/CompetitionVideoGrid.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentLeaderCollectionViewCell.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/Extension+HTML.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Base/TitledScreenNib.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <cstdio>
#include <numbers>
#include <utility>

namespace orvo {

namespace {

constexpr double kBannerHeight = 180;
// Comes to 310 points. The row of tabs takes the last 36 of them, from 274 to 310, and the tab's
// content starts 8 points below.
constexpr double kHeaderHeight = kBannerHeight + 130;
constexpr double kNavigationBarHeight = 44;
constexpr double kTabHeight = 36;
constexpr double kGradientHeight = 90;
constexpr double kTermsHeadHeight = 32;
constexpr double kTermsFoldSeconds = 0.2;
using ComFlow = platform::UICollectionViewFlowLayout;
// Ends in the middle of the image rule, right after "max-width: ", so that htmlPage can write the
// number there before kHtmlMiddle closes the rule and opens the body.
const char* const kHtmlHead =
    "<head><style type=\"text/css\"> text, p, span, html * {\ncolor: #FFFFFF !important;\n"
    "font-size: 12px !important;\nfont-family: OpenSans-Regular !important;\n"
    "line-height:1.5;\n}\nimg{ max-height: 100%; max-width: ";
const char* const kHtmlMiddle = " !important; width: auto; height: auto;} </style></head>\n<body> ";

platform::UIColor greyText() {
    return palette::borderGrey;
}

// The selected tab's band and the terms' head.
platform::UIColor selectedTabColor() {
    return platform::UIColor(26.0 / 255, 26.0 / 255, 26.0 / 255, 1);
}

// "dd MMM yyyy" of a service date, "No date" when it does not read.
std::string detailDateText(const std::string& text) {
    platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss'Z'");
    formatter.setLocale(platform::Locale("EN"));
    const auto date = formatter.date(text);
    if (!date)
        return "No date";
    // One formatter reads and then writes, so both steps share a time zone and the day stays as
    // the service sent it: "2024-03-05T10:00:00Z" gives "05 Mar 2024".
    formatter.setDateFormat("dd MMM yyyy");
    return formatter.string(*date);
}

bool hasEnded(const std::string& endDate) {
    platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss'Z'");
    formatter.setLocale(platform::Locale("EN"));
    const auto end = formatter.date(endDate);
    // An end date that does not read counts as ended, which makes drawDetail hide the join button.
    return !end || *end < platform::Date::now();
}

std::string htmlPage(double width, const std::string& body) {
    char number[32];
    // One decimal is enough here and the text fits the buffer easily: a width of 351 is written as
    // "351.0".
    std::snprintf(number, sizeof number, "%.1f", width);
    return std::string(kHtmlHead) + number + kHtmlMiddle + body + " </body>";
}

std::shared_ptr<platform::UILabel> pageLabel(double size, platform::UIColor color) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(size));
    label->setTextColor(color);
    // Zero means no limit on lines, which lets sizeThatFits in layoutPage measure the full height
    // of a wrapped text.
    label->setNumberOfLines(0);
    return label;
}

} // namespace

TalentComDetailViewController::TalentComDetailViewController()
    : BaseViewController("TalentComDetailViewController") {
    registerTitledScreenNib(nibName(), "Competition");
}

void TalentComDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavigation();
    // The views have to be built before loadData, since drawDetail and drawLeaderboard use them
    // without checking that they exist.
    buildPage();
    if (presenter)
        presenter->loadData();
    const auto& refresh = refreshControl();
    refresh->setTintColor(platform::UIColor::red());
    // The cast gives the target the same class as the member function passed with it.
    refresh->addTarget(static_cast<BaseViewController*>(this), &BaseViewController::triggerRefreshControl,
                       platform::valueChanged);
    scrollView->addSubview(refresh);
}

// "Competition" with the white back arrow as the only left item.
void TalentComDetailViewController::setupNavigation() {
    setTitle("Competition");
    auto arrow = platform::UIImage::named("ic_back_white");
    // As a template the image takes its colour from the tint set below. A missing image leaves the
    // button with none.
    auto back = std::make_shared<platform::UIBarButtonItem>(
        arrow ? arrow->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate) : nullptr);
    back->setTintColor(platform::UIColor::white());
    // The closure lives in a button that this controller holds, so a strong reference to the
    // controller would keep both alive for good.
    platform::WeakRef<TalentComDetailViewController> self = this;
    back->setAction([self](platform::UIBarButtonItem& sender) {
        if (auto* page = self.get())
            didTapBackButton(*page, sender);
    });
    navigationItem().setLeftBarButtonItem(back);
}

void TalentComDetailViewController::buildPage() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(40.0 / 255, 40.0 / 255, 40.0 / 255, 1));
    // What the root view already holds is hidden, not removed. This has to run before the page's
    // own views are added, or they would be hidden too.
    for (const auto& child : root.subviews())
        child->setHidden(true);
    const auto bounds = root.bounds();
    const double width = bounds.size.width;
    // The page starts under the navigation bar, which this screen shows.
    scrollView = std::make_shared<platform::UIScrollView>(
        platform::CGRect{0, kNavigationBarHeight, width, bounds.size.height - kNavigationBarHeight});
    scrollView->setAccessibilityIdentifier("competitionDetail.page");
    root.addSubview(scrollView);
    activityView = std::make_shared<platform::UIActivityIndicatorView>();
    activityView->setColor(palette::red);
    activityView->setHidesWhenStopped(true);
    activityView->setFrame({width / 2 - 10, bounds.size.height / 2 - 10, 20, 20});
    // The spinner sits in the root view and not in the scroll view, so it stays visible while
    // drawLoading hides the page.
    root.addSubview(activityView);
    buildHeader(width);
    buildTabs(width);
    descriptionTextView = pageLabel(12, platform::UIColor::white());
    buildTerms();
    videoColView = competitionVideoGrid::makeGrid(
        "competitionDetail.videos", root.backgroundColor().value_or(platform::UIColor::black()));
    // The height starts at zero and is set from the content in reloadGrid.
    videoColView->setFrame({0, 0, width, 0});
    videoColView->setDataSource(this);
    videoColView->setDelegate(this);
    auto leaderLayout = std::make_shared<ComFlow>();
    leaderLayout->itemSize = {width, TalentLeaderCollectionViewCell::rowHeight};
    leaderLayout->minimumLineSpacing = 0;
    leaderLayout->minimumInteritemSpacing = 0;
    leaderColView =
        std::make_shared<platform::UICollectionView>(platform::CGRect{0, 0, width, 0}, leaderLayout);
    leaderColView->setAccessibilityIdentifier("competitionDetail.leaderboard");
    leaderColView->setBackgroundColor(root.backgroundColor());
    // The list is laid out at its full height and the outer page does the scrolling, so it must
    // not scroll by itself.
    leaderColView->setScrollEnabled(false);
    leaderColView->registerClass<TalentLeaderCollectionViewCell>(
        TalentLeaderCollectionViewCell::reuseIdentifier);
    leaderColView->setDataSource(this);
    leaderColView->setDelegate(this);
    scrollView->setDelegate(this);
    scrollView->setShowsVerticalScrollIndicator(false);
    // The order is the drawing order: the gradient has to follow the banner to lie over it.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             imageView, gradView, titleLabel, timeLabel, joinButton, descriptionTextView, tcHeadView,
             tcTextView, videoColView, leaderColView})
        scrollView->addSubview(part);
    for (const auto& button : tabButtons)
        scrollView->addSubview(button);
    // Comes last because selecting a tab can lead to layoutPage, which touches the content views
    // made above.
    tabTapped(0);
}

// Banner (its foot fading into the page), title, dates and the join button.
void TalentComDetailViewController::buildHeader(double width) {
    imageView = std::make_shared<platform::UIImageView>();
    imageView->setAccessibilityIdentifier("competitionDetail.banner");
    imageView->setFrame({0, 0, width, kBannerHeight});
    imageView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    // Covers the lower half of the banner, from 90 to 180 points, and lets touches through.
    gradView = std::make_shared<platform::UIView>(
        platform::CGRect{0, kBannerHeight - kGradientHeight, width, kGradientHeight});
    gradView->setAccessibilityIdentifier("competitionDetail.gradient");
    gradView->setUserInteractionEnabled(false);
    auto gradient = platform::CAGradientLayer::make();
    // The lower colour is the page's own background, so buildPage must have set that before it
    // calls this method; otherwise the banner fades to black.
    gradient->colors = {platform::UIColor::clear(),
                        view()->backgroundColor().value_or(platform::UIColor::black())};
    gradient->locations = std::vector<double>{0, 1};
    gradient->startPoint = {0.5, 0};
    gradient->endPoint = {0.5, 1};
    gradient->setFrame(gradView->bounds());
    gradView->layer()->insertSublayer(gradient, std::size_t{0});

    titleLabel = pageLabel(16, platform::UIColor::white());
    titleLabel->setFont(
        platform::UIFont::named("OpenSans-SemiBold", 16).value_or(platform::UIFont::systemFont(16)));
    // The text stops short of the join button: on a page 375 points wide it ends at 267 and the
    // button starts at 279.
    titleLabel->setFrame({12, kBannerHeight + 12, width - 120, 40});
    timeLabel = pageLabel(10, greyText());
    timeLabel->setFrame({12, kBannerHeight + 56, width - 120, 16});
    joinButton = std::make_shared<platform::UIButton>();
    joinButton->setAccessibilityIdentifier("competitionDetail.join");
    joinButton->setTitle("Join");
    joinButton->setTitleColor(platform::UIColor::white());
    joinButton->setBackgroundColor(palette::red);
    joinButton->layer()->setCornerRadius(8);
    joinButton->setFrame({width - 96, kBannerHeight + 24, 84, 36});
    platform::WeakRef<TalentComDetailViewController> self = this;
    joinButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* page = self.get())
            page->joinTapped();
    });
}

// Detail, All Videos and Leaderboard: grey titles, the selected one white on a band of white 26.
void TalentComDetailViewController::buildTabs(double width) {
    const char* names[] = {"Detail", "All Videos", "Leaderboard"};
    const auto font =
        platform::UIFont::named("OpenSans-Regular", 14).value_or(platform::UIFont::systemFont(14));
    platform::WeakRef<TalentComDetailViewController> self = this;
    for (int tag = 0; tag < 3; ++tag) {
        auto button = std::make_shared<platform::UIButton>();
        button->setAccessibilityIdentifier("competitionDetail.tab." + std::to_string(tag));
        button->setTitle(names[tag]);
        button->titleLabel()->setFont(font);
        button->setTitleColor(greyText());
        button->setTitleColor(platform::UIColor::white(), platform::UIControlState::selected);
        // Each tab takes a third of the width: at 375 points they start at 0, 125 and 250. The
        // frame must be set before the next step, which makes the selected image in the button's
        // size.
        button->setFrame({tag * width / 3, kHeaderHeight - kTabHeight, width / 3, kTabHeight});
        button->setBackgroundImage(platform::UIImage::make(button->frame().size, {}, selectedTabColor()),
                                   platform::UIControlState::selected);
        button->addAction(platform::touchUpInside, [self, tag](platform::UIControl&) {
            if (auto* page = self.get())
                page->tabTapped(tag);
        });
        // The position in this list is the tab's tag: tabTapped compares the two, and drawDetail
        // finds the leaderboard's button at 2.
        tabButtons.push_back(button);
    }
}

// The terms' head band: its label, the arrow, and the button over both that folds the terms.
void TalentComDetailViewController::buildTerms() {
    tcHeadView = std::make_shared<platform::UIView>();
    tcHeadView->setBackgroundColor(selectedTabColor());
    tcButton = std::make_shared<platform::UIButton>();
    tcButton->setAccessibilityIdentifier("competitionDetail.terms");
    platform::WeakRef<TalentComDetailViewController> self = this;
    tcButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* page = self.get())
            page->toggleTerms();
    });
    tcHeadLabel = pageLabel(14, platform::UIColor::white());
    tcHeadLabel->setFont(
        platform::UIFont::named("OpenSans-Bold", 14).value_or(platform::UIFont::boldSystemFont(14)));
    tcHeadLabel->setNumberOfLines(1);
    tcHeadLabel->setText("Terms & Conditions");
    tcHeadImageView = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_arrow_up"));
    tcHeadImageView->setAccessibilityIdentifier("competitionDetail.termsArrow");
    tcHeadImageView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // Added first, the button lies beneath the label and the arrow. In UIKit neither of those
    // takes touches by default, so a tap on them still reaches the button. The frames of all three
    // come from layoutPage.
    tcHeadView->addSubview(tcButton);
    tcHeadView->addSubview(tcHeadLabel);
    tcHeadView->addSubview(tcHeadImageView);
    tcTextView = pageLabel(12, platform::UIColor::white());
}

void TalentComDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* chrome = screenChrome())
        chrome->setPillarHidden(true);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    // The grid's height is worked out again at each appearance, using the width the view has by
    // now.
    reloadGrid();
    // The starting tab is chosen on the first appearance alone, so coming back from a pushed
    // screen keeps the tab the user had. A page opened from the competition list starts on the
    // leaderboard, one from a push notification on the videos, and one with no source set on the
    // detail.
    if (isFirst_) {
        const auto source = sourcePage.value_or(TalentComDetailPageSource::detailCompetition);
        tabTapped(source == TalentComDetailPageSource::listCompetition ? 2
                  : source == TalentComDetailPageSource::pushNotif     ? 1
                                                                       : 0);
        isFirst_ = false;
    }
}

void TalentComDetailViewController::refreshData() {
    if (presenter)
        presenter->loadData();
}

// Marks the button here and leaves the choice itself to the presenter. Since layoutPage reads the
// selected tab from the presenter's state, the marking alone does not change the content; that
// happens when drawTab is called.
void TalentComDetailViewController::tabTapped(int tag) {
    for (std::size_t index = 0; index < tabButtons.size(); ++index)
        tabButtons[index]->setSelected(static_cast<int>(index) == tag);
    if (presenter)
        presenter->selectTab(tag);
}

void TalentComDetailViewController::drawTab(const TalentComDetailState&) {
    layoutPage();
}

const TalentComDetailState& TalentComDetailViewController::state() const {
    // Stands in when there is no presenter: no videos, no contestants and the detail tab. It is
    // static because the method returns a reference, which has to outlive the call, and it spares
    // the drawing code a null check.
    static const TalentComDetailState kNone;
    return presenter ? presenter->state() : kNone;
}

bool TalentComDetailViewController::termsOpen() const {
    return termsOpen_;
}

void TalentComDetailViewController::toggleTerms() {
    // Flipped before the animation block, because layoutPage reads it there to choose the new
    // height.
    termsOpen_ = !termsOpen_;
    platform::WeakRef<TalentComDetailViewController> self = this;
    platform::UIView::animate(kTermsFoldSeconds, [self] {
        auto* page = self.get();
        if (page == nullptr)
            return;
        // Each tap adds half a turn to the present transform, so the arrow points the other way
        // after one tap and is back where it began after two.
        page->tcHeadImageView->setTransform(page->tcHeadImageView->transform().concatenating(
            platform::CGAffineTransform::makeRotation(std::numbers::pi)));
        // Running the layout inside the block makes the frames move along with the arrow over the
        // same 0.2 seconds.
        page->layoutPage();
    });
}

// Stacks the selected tab's content under the header.
void TalentComDetailViewController::layoutPage() {
    const double width = view()->bounds().size.width;
    // Runs down the page as the next free position. With a description 100 points high and closed
    // terms it goes from 318 to 426 for the terms' head and 466 for the terms, and the page ends
    // up 486 high with its 20 points of foot.
    double y = kHeaderHeight + 8;
    const int selectedTab = state().selectedTab;
    const bool detailTab = selectedTab == 0;
    descriptionTextView->setHidden(!detailTab);
    // Closed terms take no room and are not shown.
    tcTextView->setHidden(!detailTab || !termsOpen_);
    tcHeadView->setHidden(!detailTab);
    videoColView->setHidden(selectedTab != 1);
    leaderColView->setHidden(selectedTab != 2);
    if (detailTab) {
        // The height of 10000 is just a generous limit for measuring; the frame takes the height
        // the text needs at this width.
        descriptionTextView->setFrame(
            {12, y, width - 24, descriptionTextView->sizeThatFits({width - 24, 10000}).height});
        y += descriptionTextView->frame().size.height + 8;
        tcHeadView->setFrame({0, y, width, kTermsHeadHeight});
        tcButton->setFrame({0, 0, width, kTermsHeadHeight});
        tcHeadLabel->setFrame({12, 0, width - 60, kTermsHeadHeight});
        tcHeadImageView->setFrame({width - 36, 4, 24, 24});
        y += kTermsHeadHeight + 8;
        const double tcHeight = termsOpen_ ? tcTextView->sizeThatFits({width - 24, 10000}).height : 0;
        tcTextView->setFrame({12, y, width - 24, tcHeight});
        y += tcHeight;
    } else if (selectedTab == 1) {
        // Keeps the height that reloadGrid measured and moves the grid into place. A grid 900
        // points high gives a page of 318 + 900 + 20 = 1238.
        videoColView->setFrame({0, y, width, videoColView->frame().size.height});
        y += videoColView->frame().size.height;
    } else {
        leaderColView->setFrame(
            {0, y, width, kLeaderRowHeight * static_cast<double>(state().contestants.size())});
        y += leaderColView->frame().size.height;
    }
    scrollView->setContentSize({width, y + 20});
}

// Gives the grid's content as plain text, in a fixed order of precedence: an error hides the
// videos even if some are loaded, and an empty list gives the "No Videos" pair. Otherwise there is
// one title per video, so a pinned "Final" reads "[pinned] Final".
std::vector<std::string> TalentComDetailViewController::gridTexts() const {
    const auto& errorMessage = state().gridError;
    const auto& listVideo = state().videos;
    if (errorMessage)
        return {"Ooops, something went wrong", *errorMessage};
    if (listVideo.empty())
        return {"No Videos", ""};
    std::vector<std::string> titles;
    for (const auto& video : listVideo)
        titles.push_back(video.pin && video.pin->isPinned ? "[pinned] " + video.title : video.title);
    return titles;
}

void TalentComDetailViewController::reloadGrid() {
    if (!videoColView)
        return;
    videoColView->reloadData();
    // The content size is current only after a layout pass, so this must come before the height is
    // read below.
    videoColView->layoutIfNeeded();
    // As tall as its content: the page scrolls, not the grid.
    const platform::CGRect frame = videoColView->frame();
    videoColView->setFrame(
        {frame.origin.x, frame.origin.y, view()->bounds().size.width, videoColView->contentSize().height});
    layoutPage();
    // The second pass lays out the tiles for the new frame, which is usually taller than the one
    // they were first laid out in.
    videoColView->layoutIfNeeded();
}

int TalentComDetailViewController::numberOfItems(platform::UICollectionView& collectionView, int) {
    // Both collection views use this controller as data source and delegate, so each callback
    // compares addresses. Any view other than the leaderboard is treated as the video grid.
    if (&collectionView == leaderColView.get())
        return static_cast<int>(state().contestants.size());
    // The error is passed along with the videos because the grid can show a message tile in place
    // of them, and that tile has to be counted.
    return competitionVideoGrid::itemCount(state().videos, state().gridError);
}

std::shared_ptr<platform::UICollectionViewCell>
TalentComDetailViewController::cellForItem(platform::UICollectionView& collectionView,
                                           platform::IndexPath indexPath) {
    if (&collectionView == leaderColView.get()) {
        // The cast relies on buildPage having registered this class under the same identifier; the
        // result is used without a null check.
        auto cell = std::dynamic_pointer_cast<TalentLeaderCollectionViewCell>(
            collectionView.dequeueReusableCell(TalentLeaderCollectionViewCell::reuseIdentifier, indexPath));
        cell->setAccessibilityIdentifier("competitionDetail.leader." + std::to_string(indexPath.item));
        cell->setContestant(state().contestants[static_cast<std::size_t>(indexPath.item)]);
        return cell;
    }
    return competitionVideoGrid::tile(collectionView, indexPath, state().videos, state().gridError, true);
}

std::optional<platform::CGSize>
TalentComDetailViewController::sizeForItem(platform::UICollectionView& collectionView, platform::IndexPath) {
    const double width = view()->bounds().size.width;
    if (&collectionView == leaderColView.get())
        return platform::CGSize{width, TalentLeaderCollectionViewCell::rowHeight};
    return competitionVideoGrid::tileSize(width, 300, state().videos, state().gridError);
}

std::optional<platform::UIEdgeInsets>
TalentComDetailViewController::insetForSection(platform::UICollectionView& collectionView, int) {
    if (&collectionView == leaderColView.get())
        return platform::UIEdgeInsets{};
    return competitionVideoGrid::insets(state().videos);
}

void TalentComDetailViewController::didSelectItem(platform::UICollectionView& collectionView,
                                                  platform::IndexPath indexPath) {
    if (&collectionView != videoColView.get() ||
        competitionVideoGrid::showsMessage(state().videos, state().gridError))
        return; // the error and "No Videos" tiles, and the leaderboard, do nothing
    // With the message tile ruled out above, the item's number is also the video's index in the
    // state.
    openVideo(static_cast<std::size_t>(indexPath.item));
}

void TalentComDetailViewController::openVideo(std::size_t index) {
    const auto& listVideo = state().videos;
    // Guards against an index that no longer fits, for example after the list was replaced by a
    // shorter one.
    if (index >= listVideo.size())
        return;
    // This refers into the presenter's own list, so the log reads it before the presenter gets
    // control and could change that list.
    const VideoTalentEntityModel& video = listVideo[index];
    AnalyticManager::shared().logZapContentClicked(
        std::to_string(video.author.userID), video.author.displayName, std::to_string(video.id), video.title,
        std::to_string(video.competition.competitionID), video.competition.title, "competition-allvideos");
    if (presenter)
        presenter->openVideo(index);
}

void TalentComDetailViewController::scrollViewDidScroll(platform::UIScrollView& page) {
    // The two collection views report to this delegate as well, and their offsets say nothing
    // about the page's end.
    if (&page != scrollView.get())
        return;
    const double offset = page.contentOffset().y;
    // Offsets within one point of the top are snapped to exactly zero. The check for zero keeps
    // the correction from setting the offset again when it triggers this callback itself.
    if (offset >= -1 && offset <= 1) {
        if (offset != 0)
            page.setContentOffset({page.contentOffset().x, 0});
        return;
    }
    // This is offset + visible height - content height: for a page of 1238 points in a frame of
    // 600, an offset of 670 gives a pull of 32, which is the presenter's kLoadMorePull. Before the
    // end is reached the value is negative, so an offset of 500 gives -138.
    didPullPastEnd(-(page.contentSize().height - page.frame().size.height - offset));
}

void TalentComDetailViewController::didPullPastEnd(double pull) {
    if (presenter)
        presenter->pulledPastEnd(pull);
}

void TalentComDetailViewController::drawLoading(const TalentComDetailState& state) {
    if (!scrollView)
        return;
    scrollView->setHidden(state.isLoading);
    // Loading a further page also runs the spinner, but the line above hides the page only for a
    // full load, so the videos stay in view meanwhile.
    if (state.isLoading || state.isLoadingMore)
        activityView->startAnimating();
    else
        activityView->stopAnimating();
}

void TalentComDetailViewController::drawVideos(const TalentComDetailState&) {
    reloadGrid();
}

void TalentComDetailViewController::drawDetail(const TalentComDetailEntityModel& detail) {
    const double width = view()->bounds().size.width;
    // A competition without a leaderboard loses the third button; the other two keep their places
    // and widths.
    tabButtons[2]->setHidden(!detail.isLeaderboard);
    titleLabel->setText(detail.title);
    kits::imagecache::setImage(*imageView, detail.thumbnail,
                               platform::UIImage::named("placeholder_landscape"));
    timeLabel->setText(detailDateText(detail.startDate) + " - " + detailDateText(detail.endDate));
    // The width handed to the HTML is the one layoutPage last gave the label. The new text can
    // change the label's height, hence the layout at the end.
    descriptionTextView->setText(
        htmlToString(htmlPage(descriptionTextView->frame().size.width, detail.description)));
    tcTextView->setText(htmlToString(htmlPage(tcTextView->frame().size.width, detail.tc)));
    // The button goes away once the end date has passed or cannot be read, and also for a
    // competition marked "COMING SOON".
    joinButton->setHidden(hasEnded(detail.endDate) || comType == "COMING SOON");
    (void)width;
    layoutPage();
}

void TalentComDetailViewController::drawLeaderboard(const TalentComDetailState& state) {
    leaderColView->reloadData();
    const platform::CGRect frame = leaderColView->frame();
    // The list gets its full height at once, one row per contestant, and an empty list shrinks to
    // nothing. The position is left to layoutPage.
    leaderColView->setFrame(
        {frame.origin.x, frame.origin.y, view()->bounds().size.width,
         TalentLeaderCollectionViewCell::rowHeight * static_cast<double>(state.contestants.size())});
    layoutPage();
}

void TalentComDetailViewController::joinTapped() {
    // Sign-in is checked here, so a signed-out user gets the dialog and the presenter hears
    // nothing of the tap.
    if (!ProfileStore::isSignedIn()) {
        showCustomDialog(*this, "\nto access this feature.");
        return;
    }
    if (presenter)
        presenter->joinTapped();
}

void TalentComDetailViewController::drawJoinStep(const CompetitionJoin::Step& step) {
    switch (step.kind) {
    case CompetitionJoin::Step::Kind::openUpload:
        // The member keeps the popup alive after this call returns. Its upload button leads on to
        // the gallery through didTapUploading.
        popupUpload = std::make_shared<PopupUpload>();
        popupUpload->delegate = this;
        popupUpload->show();
        break;
    case CompetitionJoin::Step::Kind::refused:
        showJoinRefusedAlert(*this, this);
        break;
    case CompetitionJoin::Step::Kind::upload: {
        // An upload step must carry a file, as it is read here without a check. The values are
        // copied into the info because the step is just a reference and may be gone when the
        // queued block runs.
        const platform::UserInfo info{{"content", *step.file}, {"video_id", step.videoId}};
        // Queued on the main run loop, the notification goes out after the current call has
        // unwound, so its observers do not run in the middle of this draw.
        platform::RunLoop::main().async(
            [info] { platform::NotificationCenter::defaultCenter().post("uploadServer", info); });
        break;
    }
    default:
        break;
    }
}

void TalentComDetailViewController::didTapAction() {
    dismiss(true);
}

void TalentComDetailViewController::didTapUploading() {
    if (presenter && presenter->router)
        presenter->router->presentGallery();
}

void TalentComDetailViewController::didPickNoVideo() {
    orvo::showChooseVideoAlert(*this);
}

void TalentComDetailViewController::didSelectGaleryVideo(const platform::URL& fileURL,
                                                         platform::CMTime duration) {
    // The preview takes its file as text, so the URL is passed on in its absolute form, scheme
    // included. The router is reached through the presenter, and if either is missing the pick is
    // dropped.
    if (presenter && presenter->router)
        presenter->router->presentPreview(fileURL.absoluteString(), duration);
}

void TalentComDetailViewController::didConfirmUpload(const platform::URL& fileURL, const std::string& title) {
    // Ends the page's part of the upload road: file and title go to the presenter, and what
    // follows returns as a further step in drawJoinStep.
    if (presenter)
        presenter->uploadConfirmed(fileURL, title);
}

} // namespace orvo
