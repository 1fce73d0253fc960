/*
 * Builds the row's views, then answers the collection's data source and delegate calls from
 * whichever content source is set. The constructor runs setupView, where makeSliderViews fills the
 * row's weak references before the collection is wired to the row. For poster cards,
 * numberOfItems, cardPicture and didSelectItem each choose the source on their own, so their order
 * of preference has to stay the same: stored home items, related programmes, then dataList. The
 * category style goes through categoryCard and selectCategory, which share selectedGenreIndexes to
 * decide which card is underlined. Taps and show-more push screens through the host's navigation
 * controller and report to analytics.
 */
#include "Classes/CustomView/SliderCollectionView.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/EventValue.hpp"
#include "App/Routing/SliderRowScreens.hpp"
#include "Classes/CustomView/ExploreRectangleCell.hpp"
#include "Classes/CustomView/SliderCollectionCell.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <algorithm>
#include <iostream>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr double kFadeDuration = 0.2;
constexpr double kFadeStagger = 0.02;

// Replaces spaces and nothing else, so "a b.jpg" becomes "a%20b.jpg" while an address that already
// holds "%20" passes through unchanged and is not encoded twice.
std::string withEncodedSpaces(std::string address) {
    std::string out;
    for (char c : address) {
        out += c == ' ' ? std::string("%20") : std::string(1, c);
    }
    return out;
}

// The row's interface file: the title bar (title and show-more) over the collection.
std::vector<std::shared_ptr<platform::UIView>> makeSliderViews(platform::Object* owner) {
    // The owner is the row being set up. For an owner of another type this is null, and the views
    // are still built and returned, just not connected to anything.
    auto* row = dynamic_cast<SliderCollectionView*>(owner);
    auto root = std::make_shared<platform::UIView>(CGRect{0, 0, 375, 200});
    auto header = std::make_shared<platform::UIView>();
    header->setAccessibilityIdentifier("slider.header");
    auto title = std::make_shared<platform::UILabel>();
    title->setFont(platform::UIFont::boldSystemFont(15));
    // The row stands on the app's dark pages.
    title->setTextColor(UIColor::white());
    title->setAccessibilityIdentifier("slider.title");
    auto more = std::make_shared<platform::UIButton>();
    more->setTitle(std::string("Show more"));
    more->titleLabel()->setFont(platform::UIFont::systemFont(12));
    more->setTitleColor(palette::red);
    more->setAccessibilityIdentifier("slider.showMore");
    // The button starts hidden and nothing in this class reveals it; a host that wants show-more
    // does so through showMoreButton.
    more->setHidden(true);
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    auto cards = std::make_shared<platform::UICollectionView>(CGRect{}, layout);
    cards->setBackgroundColor(UIColor::clear());
    cards->setShowsHorizontalScrollIndicator(false);
    cards->setAccessibilityIdentifier("slider.cards");
    for (const auto& part : {header, std::static_pointer_cast<platform::UIView>(cards)}) {
        // Without this, the constraints made from the view's autoresizing mask would conflict with
        // the explicit ones below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(part);
        part->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
        part->trailingAnchor().constraint(root->trailingAnchor())->setActive(true);
    }
    header->topAnchor().constraint(root->topAnchor())->setActive(true);
    header->heightAnchor().constraint(SliderCollectionView::headerHeight)->setActive(true);
    // This constraint is kept in a variable because the row holds on to it and changes its
    // constant when the header is hidden.
    auto top = cards->topAnchor().constraint(header->bottomAnchor());
    top->setActive(true);
    cards->bottomAnchor().constraint(root->bottomAnchor())->setActive(true);
    for (const auto& part : {std::static_pointer_cast<platform::UIView>(title),
                             std::static_pointer_cast<platform::UIView>(more)}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        header->addSubview(part);
        part->topAnchor().constraint(header->topAnchor())->setActive(true);
        part->bottomAnchor().constraint(header->bottomAnchor())->setActive(true);
    }
    title->leadingAnchor().constraint(header->leadingAnchor(), 16)->setActive(true);
    more->trailingAnchor().constraint(header->trailingAnchor(), -16)->setActive(true);
    more->widthAnchor().constraint(80.0)->setActive(true);
    // The title takes what the button leaves. In a row 375 wide the button spans 279 to 359, so
    // the title runs from 16 to 271. A hidden button still takes part in layout and keeps its 80
    // points.
    title->trailingAnchor().constraint(more->leadingAnchor(), -8)->setActive(true);
    if (row != nullptr) {
        // Most of these references are weak: the returned root owns its subviews, and the row owns
        // the root once setupView adds it. Only collectionViewTop is a shared pointer.
        row->contentView = root.get();
        row->vwHeader = header.get();
        row->collectionView = cards.get();
        row->collectionViewTop = top;
        row->lblTitle = title.get();
        row->showMoreButton = more.get();
        more->addTarget(row, &SliderCollectionView::showMoreButtonAction, platform::touchUpInside);
    }
    return {root};
}

} // namespace

SliderCollectionView::SliderCollectionView(const CGRect& frame) : platform::UIView(frame) {
    // The qualified call makes plain that the constructor runs this class's version. An override
    // in a derived class is not reached from here, as the derived part does not exist yet.
    SliderCollectionView::setupView();
}

SliderCollectionView::~SliderCollectionView() = default;

void SliderCollectionView::setupView() {
    // Several rows may be created, but the builder is registered under this name just once.
    if (!platform::UINib::exists("SliderCollectionView")) {
        platform::UINib::registerNib("SliderCollectionView", makeSliderViews);
    }
    SliderCollectionCell::registerNib();
    ExploreRectangleCell::registerNib();
    // Passing the row as owner is what fills collectionView, so the dereference further down is
    // valid only after this call. The local list keeps the root alive until addSubview takes it
    // over.
    const auto views = platform::UINib("SliderCollectionView").instantiate(this);
    const auto& root = views.front();
    root->setFrame(bounds());
    // The root follows the row by its autoresizing mask, while its children follow the root by
    // constraints. A row made with the default empty frame therefore starts with an empty root
    // that grows along with it.
    root->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    addSubview(root);
    auto& cards = *collectionView.get();
    cards.setDelegate(this);
    cards.setDataSource(this);
    // The name of the interface file doubles as the reuse identifier, and categoryCard and
    // posterCard dequeue by these same strings. Each must stay paired with the cell class its
    // method casts to.
    cards.registerNib(platform::UINib(sliderCollId), sliderCollId);
    cards.registerNib(platform::UINib(exploreCollId), exploreCollId);
}

void SliderCollectionView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    auto* header = vwHeader.get();
    if (header != nullptr && header->isHidden() && collectionViewTop) {
        // The header keeps its 30 points of height even when hidden, so its bottom edge stays at
        // 30 and a constant of -30 brings the cards up to 0. The value is set outright rather than
        // added, so repeated layout passes do not shift the cards further.
        collectionViewTop->setConstant(-headerHeight);
    }
}

platform::CGSize SliderCollectionView::cardSize(TypeItem style) {
    return style == TypeItem::itemDefault ? platform::CGSize{110, 170} : platform::CGSize{100, 60};
}

int SliderCollectionView::numberOfItems(platform::UICollectionView&, int) {
    // An empty list of home items counts as "not set" and lets the next source have its turn. A
    // related model counts as set by its mere presence: with no data it gives 0 cards and does not
    // fall back to dataList.
    if (!homePageContent.empty()) {
        return static_cast<int>(homePageContent.size());
    }
    if (relatedContentModel) {
        return relatedContentModel->data ? static_cast<int>(relatedContentModel->data->size()) : 0;
    }
    return static_cast<int>(dataList.size());
}

std::shared_ptr<platform::UICollectionViewCell>
SliderCollectionView::cellForItem(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    return typeItem == TypeItem::itemCategory ? categoryCard(cards, indexPath) : posterCard(cards, indexPath);
}

std::optional<std::string> SliderCollectionView::cardPicture(std::size_t r) const {
    // Genre cards look at homepageContentModel first and then at dataList; the other two sources
    // play no part in their pictures.
    if (typeItem == TypeItem::itemCategory) {
        if (homepageContentModel) {
            const auto& items = homepageContentModel->data;
            if (!items || r >= items->size()) {
                return std::nullopt;
            }
            const std::string base = homepageContentModel->meta ? homepageContentModel->meta->imagePath : "-";
            // The parts are joined as they stand, with no separator added. An imagePath of "img/"
            // and a picture of "/a b.jpg" give "img/300/a%20b.jpg", so any slash has to come from
            // the data. A missing part is replaced by "-", so the result is still an address and
            // the loader is called, with the placeholder at hand.
            return withEncodedSpaces(base + "300" + (*items)[r].potraitImage.value_or("-"));
        }
        return r < dataList.size() ? std::optional(withEncodedSpaces(dataList[r].image.value_or("-")))
                                   : std::nullopt;
    }
    if (!homePageContent.empty()) {
        // Every source is checked against its own size, so a position past the end yields no
        // address instead of reading outside the list.
        return r < homePageContent.size()
                   ? std::optional(withEncodedSpaces(homePageContent[r].portraitImage().value_or("-")))
                   : std::nullopt;
    }
    if (relatedContentModel) {
        const auto& items = relatedContentModel->data;
        if (!items || r >= items->size()) {
            return std::nullopt;
        }
        const std::string base = relatedContentModel->meta ? relatedContentModel->meta->imagePath : "-";
        return base + "300" + (*items)[r].potraitImage.value_or("-");
    }
    // A headline item without a picture keeps the placeholder.
    return r < dataList.size() ? dataList[r].image : std::nullopt;
}

std::shared_ptr<platform::UICollectionViewCell>
SliderCollectionView::categoryCard(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    auto cell =
        std::dynamic_pointer_cast<ExploreRectangleCell>(cards.dequeueReusableCell(exploreCollId, indexPath));
    const auto r = static_cast<std::size_t>(indexPath.item);
    const auto picture = cardPicture(r);
    // The image view is weakly referenced and may be null, and an absent address means no load is
    // started for this card.
    if (auto* image = cell->itemImage.get(); image != nullptr && picture) {
        kits::imagecache::setImage(*image, picture,
                                   platform::UIImage::named(homepageContentModel ? "placeholder_portrait"
                                                                                 : "placeholder_landscape"));
    }
    auto* title = cell->titleLabel.get();
    // Only genres from dataList get their title written here; with homepageContentModel set the
    // label is left alone.
    if (title != nullptr && !homepageContentModel && r < dataList.size()) {
        title->setText(dataList[r].title.value_or(""));
    }
    // The underline is set on every pass, on or off, because a reused cell may still carry the one
    // of its former position.
    cell->underlineTitle(isChosenGenre(indexPath));
    cell->contentView()->layer()->setCornerRadius(5);
    cell->contentView()->setClipsToBounds(true);
    return cell;
}

bool SliderCollectionView::isChosenGenre(platform::IndexPath indexPath) const {
    // The first card stands for the choice until a card is tapped.
    if (selectedGenreIndexes.empty()) {
        // With no tap recorded, item 0 is underlined. Once item 3 is tapped the list holds just
        // that path, so item 0 answers false and item 3 true.
        return indexPath.item == 0;
    }
    return std::find(selectedGenreIndexes.begin(), selectedGenreIndexes.end(), indexPath) !=
           selectedGenreIndexes.end();
}

std::shared_ptr<platform::UICollectionViewCell>
SliderCollectionView::posterCard(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    auto cell =
        std::dynamic_pointer_cast<SliderCollectionCell>(cards.dequeueReusableCell(sliderCollId, indexPath));
    const auto r = static_cast<std::size_t>(indexPath.item);
    auto* picture = cell->ivContent.get();
    auto* live = cell->lblLive.get();
    if (picture != nullptr) {
        picture->layer()->setCornerRadius(5);
        picture->setClipsToBounds(true);
    }
    if (live != nullptr) {
        live->layer()->setCornerRadius(5);
        live->setClipsToBounds(true);
        // The badge is decided anew for each use, since a reused cell keeps its last state. The
        // order of the tests matters: the bounds check has to come before the item is read. Cards
        // from related programmes or dataList have no home item behind them and hide the badge.
        live->setHidden(homePageContent.empty() || r >= homePageContent.size() ||
                        homePageContent[r].contentType() != "live");
    }
    const auto address = cardPicture(r);
    if (picture != nullptr && address) {
        kits::imagecache::setImage(*picture, address, platform::UIImage::named("placeholder_portrait"));
    }
    return cell;
}

std::optional<platform::CGSize> SliderCollectionView::sizeForItem(platform::UICollectionView&,
                                                                  platform::IndexPath) {
    return cardSize(typeItem);
}

std::optional<platform::UIEdgeInsets> SliderCollectionView::insetForSection(platform::UICollectionView&,
                                                                            int) {
    // The 16 points at the left match the title's leading inset, so the first card lines up under
    // the title.
    return platform::UIEdgeInsets{0, 16, 0, 16};
}

std::optional<platform::CGFloat>
SliderCollectionView::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return 5.0;
}

void SliderCollectionView::willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell& cell,
                                           platform::IndexPath indexPath) {
    // What is remembered is the position, not the content. After a reload with other items, a
    // position already seen appears at once unless showIndexes has been emptied.
    if (std::find(showIndexes.begin(), showIndexes.end(), indexPath) != showIndexes.end()) {
        return;
    }
    showIndexes.push_back(indexPath);
    cell.setAlpha(0);
    platform::WeakRef<platform::UICollectionViewCell> card(&cell);
    // The delay grows with the position: item 0 starts at once and item 5 after 0.1 seconds, which
    // makes the cards appear one after another. The weak reference lets the animation run
    // harmlessly if the cell is gone by then.
    platform::UIView::animate(kFadeDuration, kFadeStagger * indexPath.item, 0, [card] {
        if (auto* shown = card.get()) {
            shown->setAlpha(1);
        }
    });
}

void SliderCollectionView::didSelectItem(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    const auto r = static_cast<std::size_t>(indexPath.item);
    if (typeItem == TypeItem::itemCategory) {
        selectCategory(cards, indexPath);
        return;
    }
    if (!homePageContent.empty()) {
        if (r < homePageContent.size()) {
            // The helper is created on the first tap and reused. It is handed on as a raw pointer,
            // so the member is what keeps it alive for as long as the row exists. Its screen is
            // refreshed on each tap because the host may have changed delegate in between.
            if (!webPageDelegate_) {
                webPageDelegate_ = std::make_shared<SliderWebPageDelegate>();
            }
            webPageDelegate_->screen = delegate.get();
            openSliderHomeItem(delegate.get(), homePageContent[r], webPageDelegate_.get());
        }
        return;
    }
    // Related programmes are the last source that reacts to a tap; poster cards from dataList do
    // nothing. These checks also provide what openRelated relies on, as it dereferences the model
    // and its data unchecked.
    if (relatedContentModel && relatedContentModel->data && r < relatedContentModel->data->size()) {
        openRelated(r);
    }
}

void SliderCollectionView::selectCategory(platform::UICollectionView& cards, platform::IndexPath indexPath) {
    // The list is replaced, not extended, so one genre at most is chosen. It must be updated
    // before the loop, which asks isChosenGenre about each visible card. Cards out of view get
    // their line from categoryCard when they are next dequeued.
    selectedGenreIndexes = {indexPath};
    // Only the chosen card keeps the line; the one chosen before (or the first) loses it.
    for (const auto& shown : cards.visibleCells()) {
        if (auto* card = dynamic_cast<ExploreRectangleCell*>(shown.get())) {
            const auto shownAt = cards.indexPathForCell(card);
            card->underlineTitle(shownAt && isChosenGenre(*shownAt));
        }
    }
    const auto r = static_cast<std::size_t>(indexPath.item);
    // With homepageContentModel set the tap only moves the underline, and the handler is not told.
    if (homepageContentModel || r >= dataList.size()) {
        return;
    }
    if (auto* handler = handlerDelegate.get()) {
        handler->didSelectGenre(static_cast<int>(dataList[r].id), dataList[r].title.value_or(""));
    }
}

void SliderCollectionView::openRelated(std::size_t position) {
    const auto& item = (*relatedContentModel->data)[position];
    auto* screen = delegate.get();
    // Without a navigation controller nothing is pushed, yet the tap is still reported below.
    if (screen != nullptr && screen->navigationController() != nullptr) {
        screen->navigationController()->pushViewController(makeRelatedProgramScreen(item.id, typeAnalytic),
                                                           true);
    }
    const std::string id = std::to_string(item.id);
    auto& analytics = AnalyticManager::shared();
    analytics.logMylistRelatedClicked(id, item.title.value_or(""), item.type.value_or(""), id,
                                      item.title.value_or(""), "", "");
    analytics.logAccountMylistRelatedProgramClicked(id, eventValue(item.title), eventValue(item.title),
                                                    eventValue(item.type), id);
}

void SliderCollectionView::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    auto& analytics = AnalyticManager::shared();
    // Four contexts have a scroll event of their own; any other, including the initial
    // TypeAnalytic::other, sends nothing to analytics.
    switch (typeAnalytic) {
    case TypeAnalytic::home:
        analytics.logHomepageProgramRelatedScrollHorizontal("N/A", "N/A");
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramRelatedScrollHorizontal();
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramRelatedScrollHorizontal("N/A", "N/A");
        break;
    case TypeAnalytic::account:
        analytics.logAccountMylistRelatedScrollHorizontal();
        break;
    default:
        std::cout << "default\n";
        break;
    }
}

void SliderCollectionView::showMoreButtonAction() {
    auto* screen = delegate.get();
    auto* title = lblTitle.get();
    // The grid takes over the title shown in the row, or none if the label no longer exists. As
    // with related cards, a missing navigation controller skips the push but not the event.
    auto grid = makeSliderShowMoreScreen(
        idHomepage, typeAnalytic, title != nullptr ? std::optional<std::string>(title->text()) : std::nullopt,
        screen);
    if (screen != nullptr && screen->navigationController() != nullptr) {
        screen->navigationController()->pushViewController(grid, true);
    }
    AnalyticManager::shared().logAccountMylistRelatedShowmoreClicked();
}

} // namespace orvo
