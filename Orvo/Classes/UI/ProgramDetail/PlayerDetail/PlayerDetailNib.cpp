/*
 * Builds the player detail page's views in code and registers the builder under a nib name. The
 * builder makes a root view the size of the screen, puts the player at the top and hangs a
 * scrolling column below it with the title, description, actions, loading indicator, tab container
 * and related row. Each add function fills its share of one PlayerDetailOutlets, which is handed
 * to the controller at the end. The player has to be added before the page, because the scroll
 * view is pinned to the player's bottom edge.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailNib.hpp"

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <string>
#include <vector>

namespace orvo {

namespace {

// The tab container's height until its list reports its own.
constexpr double kPagerInitialHeight = 300;
// The related row: its title bar over one row of poster cards.
constexpr double kPlayerRelatedRowHeight = 200;
// Used both as the size icons are registered with and as the side of the square that icon() pins
// them to.
constexpr double kIconSize = 24;

const platform::UIColor kPageGrey = palette::nearBlack;
const platform::UIColor kPlayerGrey = palette::darkGrey;

using Action = void (PlayerDetailViewController::*)();

// The page's icons, in the catalogue when the app has not put them there.
void registerIcons() {
    // The builders below draw five of these; ic_new_like, ic_new_dislike and ic_my_list are
    // registered without being drawn here. An image already found under its name is left as it is.
    for (const char* name : {"ic_new_like", "ic_new_dislike", "ic_new_rate", "ic_my_list", "ic_add_playlist",
                             "ic_share", "ic_download", "ic_arrow_down"}) {
        if (!platform::UIImage::named(name)) {
            platform::UIImage::registerNamed(name, {kIconSize, kIconSize});
        }
    }
}

// Looks the image up by name, so registerIcons has to run first for any icon the app does not
// supply. The two constraints hold the view at 24 by 24 whatever the image's own size.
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

// A tap on `view` calls `action` on the page while the page is there.
void onTap(platform::UIView& view, PlayerDetailViewController* screen, Action action) {
    // Either can be null: the owner may not be a PlayerDetailViewController, and the Download
    // action has no handler. The view then gets no recognizer at all.
    if (screen == nullptr || action == nullptr) {
        return;
    }
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    // The reference is weak because the page holds these views through its outlets; a strong one
    // here would close a cycle and keep the page alive.
    tap->addAction([self = platform::WeakRef<PlayerDetailViewController>(screen),
                    action](platform::UIGestureRecognizer&) {
        if (auto* page = self.get()) {
            (page->*action)();
        }
    });
    view.addGestureRecognizer(tap);
}

void addPlayer(platform::UIView& root, PlayerDetailOutlets& out) {
    // The starting frame and the height constraint use the same product, so the player has its
    // size before the first layout and keeps it afterwards.
    const double width = root.bounds().size.width;
    out.playerView =
        std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, width * kPlayerDetailAspect});
    out.playerView->setAccessibilityIdentifier("playerDetail.player");
    out.playerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(out.playerView);
    auto& guide = root.safeAreaLayoutGuide();
    // The top and sides follow the safe area, whereas the scroll view below takes its sides and
    // bottom from the root.
    out.playerView->topAnchor().constraint(guide.topAnchor())->setActive(true);
    out.playerView->leadingAnchor().constraint(guide.leadingAnchor())->setActive(true);
    out.playerView->trailingAnchor().constraint(guide.trailingAnchor())->setActive(true);
    // The height is a constant worked out from the width at build time, not tied to the width
    // anchor, so a later change of width does not alter it. The outlet keeps the constraint within
    // reach for that.
    out.playerHeightView = out.playerView->heightAnchor().constraint(width * kPlayerDetailAspect);
    out.playerHeightView->setActive(true);
}

// Adds two rows to the column: a heading that takes the tap, and a panel with the text. They are
// separate rows, so the heading stays visible and can be tapped when the panel has no height.
void addDescription(platform::UIStackView& page, double width, PlayerDetailOutlets& out,
                    PlayerDetailViewController* screen) {
    out.descriptionView = std::make_shared<platform::UIStackView>();
    out.descriptionView->setAxis(platform::UILayoutConstraintAxis::horizontal);
    out.descriptionView->setSpacing(8);
    out.descriptionView->addArrangedSubview(label("Description", 13));
    out.imageDesc = icon("ic_arrow_down");
    out.descriptionView->addArrangedSubview(out.imageDesc);
    // The rest of the row stays empty (and takes the tap too).
    out.descriptionView->addArrangedSubview(std::make_shared<platform::UIView>());
    out.descriptionView->setAccessibilityIdentifier("playerDetail.descriptionRow");
    onTap(*out.descriptionView, screen, &PlayerDetailViewController::expandView);
    page.addArrangedSubview(out.descriptionView);

    out.descriptionOpenView = std::make_shared<platform::UIView>();
    out.descriptionOpenView->setBackgroundColor(kPageGrey);
    // The label is pinned at the top and sides but not at the bottom, so text taller than the
    // panel runs past its edge and has to be cut there.
    out.descriptionOpenView->setClipsToBounds(true);
    out.descriptionOpenView->setTranslatesAutoresizingMaskIntoConstraints(false);
    out.descriptionLabel = label("", 13);
    out.descriptionLabel->setNumberOfLines(0);
    // The column's width, which is the page less 16 on each side: 320 gives 288. The label wraps
    // its text to this width when it works out its height.
    out.descriptionLabel->setPreferredMaxLayoutWidth(width - 32);
    out.descriptionLabel->setAccessibilityIdentifier("playerDetail.description");
    out.descriptionLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    out.descriptionOpenView->addSubview(out.descriptionLabel);
    out.descriptionLabel->topAnchor().constraint(out.descriptionOpenView->topAnchor())->setActive(true);
    out.descriptionLabel->leadingAnchor()
        .constraint(out.descriptionOpenView->leadingAnchor())
        ->setActive(true);
    out.descriptionLabel->trailingAnchor()
        .constraint(out.descriptionOpenView->trailingAnchor())
        ->setActive(true);
    out.descHeightOpenView =
        out.descriptionOpenView->heightAnchor().constraint(kPlayerDetailDescriptionHeight);
    // Below required, so that viewConstraint can win when both are active; two required heights
    // would conflict. It is set before activation because UIKit does not let an installed
    // constraint go from required to optional.
    out.descHeightOpenView->setPriority(750);
    out.descHeightOpenView->setActive(true);
    // Created but left inactive, so the panel starts at kPlayerDetailDescriptionHeight. Once
    // activated, its default required priority outranks 750 and the panel closes to nothing.
    out.viewConstraint = out.descriptionOpenView->heightAnchor().constraint(0.0);
    page.addArrangedSubview(out.descriptionOpenView);
}

void addActionRow(platform::UIStackView& page, PlayerDetailOutlets& out, PlayerDetailViewController* screen) {
    auto row = std::make_shared<platform::UIStackView>();
    row->setAxis(platform::UILayoutConstraintAxis::horizontal);
    // Gives the four actions equal widths: on a page 320 wide the column is 288, so each takes 72.
    row->setDistribution(platform::UIStackViewDistribution::fillEqually);
    // One action of the row. The view and image members point at the shared pointers to fill, so
    // the loop stores what it builds straight into the outlets.
    struct Item {
        std::shared_ptr<platform::UIStackView>* view;
        std::shared_ptr<platform::UIImageView>* image;
        const char* icon;
        const char* title;
        const char* identifier;
        Action action;
    };
    // The Share and Download images have no outlet, so the table points at these locals instead.
    // The images outlive them because the stack views hold their own references.
    std::shared_ptr<platform::UIImageView> shareImage, downloadImage;
    const Item items[] = {
        {&out.ratedView, &out.imageRate, "ic_new_rate", "Rate", "playerDetail.rate",
         &PlayerDetailViewController::setRate},
        {&out.myListView, &out.bookmarkImage, "ic_add_playlist", "My List", "playerDetail.myList",
         &PlayerDetailViewController::addBookmark},
        {&out.shareView, &shareImage, "ic_share", "Share", "playerDetail.share",
         &PlayerDetailViewController::shareUrl},
        {&out.downloadView, &downloadImage, "ic_download", "Download", "playerDetail.download", nullptr},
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
        onTap(*action, screen, item.action);
        *item.view = action;
        row->addArrangedSubview(action);
    }
    page.addArrangedSubview(row);
}

void addTabs(platform::UIStackView& page, PlayerDetailOutlets& out) {
    out.pagerTab = std::make_shared<platform::UIView>();
    out.pagerTab->setAccessibilityIdentifier("playerDetail.tabs");
    out.pagerTab->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The container has no content yet and so no height of its own; without this constraint the
    // column could not size it. The outlet lets the height be changed later.
    out.pagerTabHeight = out.pagerTab->heightAnchor().constraint(kPagerInitialHeight);
    out.pagerTabHeight->setActive(true);
    page.addArrangedSubview(out.pagerTab);
}

void addRelated(platform::UIStackView& page, double width, PlayerDetailOutlets& out) {
    out.relatedProgramView =
        std::make_shared<SliderCollectionView>(platform::CGRect{0, 0, width, kPlayerRelatedRowHeight});
    out.relatedProgramView->setAccessibilityIdentifier("playerDetail.related");
    // The frame gives the row a size at once, but the column lays it out by constraints, so the
    // same 200 is pinned here too.
    out.relatedProgramViewHeight = out.relatedProgramView->heightAnchor().constraint(kPlayerRelatedRowHeight);
    out.relatedProgramViewHeight->setActive(true);
    out.relatedProgramView->lblTitle->setText("Related Program");
    out.relatedProgramView->setTintColor(platform::UIColor::black());
    page.addArrangedSubview(out.relatedProgramView);
}

void addPage(platform::UIView& root, PlayerDetailOutlets& out, PlayerDetailViewController* screen) {
    const double width = root.bounds().size.width;
    out.scrollView = std::make_shared<platform::UIScrollView>();
    out.scrollView->setAccessibilityIdentifier("playerDetail.scroll");
    out.scrollView->setBackgroundColor(kPageGrey);
    out.scrollView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(out.scrollView);
    // Both views must already be under the root: a constraint between views with no common
    // ancestor cannot be activated.
    out.scrollView->topAnchor().constraint(out.playerView->bottomAnchor())->setActive(true);
    out.scrollView->leadingAnchor().constraint(root.leadingAnchor())->setActive(true);
    out.scrollView->trailingAnchor().constraint(root.trailingAnchor())->setActive(true);
    out.scrollView->bottomAnchor().constraint(root.bottomAnchor())->setActive(true);

    auto page = std::make_shared<platform::UIStackView>();
    page->setAxis(platform::UILayoutConstraintAxis::vertical);
    page->setSpacing(12);
    page->setTranslatesAutoresizingMaskIntoConstraints(false);
    out.scrollView->addSubview(page);
    page->topAnchor().constraint(out.scrollView->topAnchor(), 16)->setActive(true);
    page->leadingAnchor().constraint(out.scrollView->leadingAnchor(), 16)->setActive(true);
    // With the leading inset of 16 this leaves 16 on the right: 16 + 288 + 16 on a page 320 wide.
    // The width is a constant because constraints to a scroll view's own edges describe its
    // content, not its visible width.
    page->widthAnchor().constraint(width - 32)->setActive(true);

    out.titlePlayer = label("", 16);
    out.titlePlayer->setFont(platform::UIFont::boldSystemFont(16));
    out.titlePlayer->setAccessibilityIdentifier("playerDetail.title");
    page->addArrangedSubview(out.titlePlayer);
    addDescription(*page, width, out, screen);
    addActionRow(*page, out, screen);
    out.loadingIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    out.loadingIndicator->setAccessibilityIdentifier("playerDetail.loading");
    page->addArrangedSubview(out.loadingIndicator);
    addTabs(*page, out);
    addRelated(*page, width, out);
    // What the screen has left below the page stays empty.
    page->addArrangedSubview(std::make_shared<platform::UIView>());
}

std::vector<std::shared_ptr<platform::UIView>> makePlayerDetailViews(platform::Object* owner) {
    // Null when there is no owner or it is of another type. The views are still built and
    // returned, but no taps are wired and the outlets are dropped.
    auto* screen = dynamic_cast<PlayerDetailViewController*>(owner);
    // Has to come before the add functions, which look the icons up by name as they build.
    registerIcons();
    // The widths used by the add functions come from these bounds, so they are fixed when the page
    // is built.
    auto root = std::make_shared<platform::UIView>(platform::UIScreen::main().bounds());
    root->setBackgroundColor(kPlayerGrey);
    PlayerDetailOutlets outlets;
    addPlayer(*root, outlets);
    addPage(*root, outlets, screen);
    if (screen != nullptr) {
        // Done last, after both add functions have filled the outlets. The set is moved into the
        // call and must not be read here afterwards.
        screen->connect(std::move(outlets));
    }
    return {root};
}

} // namespace

// Can be called repeatedly: a nib already registered under this name is kept, and the builder is
// not registered again.
void registerPlayerDetailNib() {
    if (!platform::UINib::exists("PlayerDetailViewController")) {
        platform::UINib::registerNib("PlayerDetailViewController", makePlayerDetailViews);
    }
}

} // namespace orvo
