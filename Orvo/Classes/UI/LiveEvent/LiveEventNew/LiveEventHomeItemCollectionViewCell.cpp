/*
 * Draws one event tile from three inputs: the meta block, the list's kind and the event itself.
 * setData() stores the event and fills the views through configure(), which reads the other two,
 * so they have to be assigned first. An upcoming event also starts a countdown whose callback
 * rewrites the badge and asks for a new layout. layoutSubviews() places the views with the same
 * 300:168 ratio itemSize() uses for the cell, so the two must change together.
 */
#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventHomeItemCollectionViewCell.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr const char* kPlaceholder = "placeholder_landscape";

std::shared_ptr<platform::UILabel> tileLabel(double size, bool bold) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setTextColor(platform::UIColor::white());
    return label;
}

} // namespace

LiveEventHomeItemCollectionViewCell::LiveEventHomeItemCollectionViewCell(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame) {
    contentView()->layer()->setCornerRadius(4);
    imageView = std::make_shared<platform::UIImageView>();
    imageView->setImage(platform::UIImage::named(kPlaceholder));
    imageView->layer()->setCornerRadius(5);
    imageView->setClipsToBounds(true);
    imageView->setAccessibilityIdentifier("liveEventTile.image");
    badgeContainerView = std::make_shared<platform::UIView>();
    badgeContainerView->setBackgroundColor(platform::UIColor(250.0 / 255, 38.0 / 255, 47.0 / 255, 1));
    badgeContainerView->layer()->setCornerRadius(2);
    lblComingEvent = tileLabel(10, true);
    lblComingEvent->setAccessibilityIdentifier("liveEventTile.badge");
    badgeContainerView->addSubview(lblComingEvent);
    timeLabel = tileLabel(11, false);
    timeLabel->setTextColor(platform::UIColor::lightGray());
    timeLabel->setAccessibilityIdentifier("liveEventTile.time");
    contentView()->addSubview(imageView);
    contentView()->addSubview(badgeContainerView);
    contentView()->addSubview(timeLabel);
}

platform::CGSize LiveEventHomeItemCollectionViewCell::itemSize(platform::UICollectionView& grid,
                                                               bool withBadgeRow) {
    double left = 0, right = 0, spacing = 0;
    // With a layout of another class the insets and spacing stay 0 and the tiles take exactly half
    // the grid each.
    if (auto* flow = dynamic_cast<platform::UICollectionViewFlowLayout*>(grid.collectionViewLayout().get())) {
        left = flow->sectionInset.left;
        right = flow->sectionInset.right;
        spacing = flow->minimumInteritemSpacing;
    }
    // Two tiles have one gap between them, so the spacing is taken off once. A 390 wide grid with
    // insets of 16 and a spacing of 10 gives (390 - 42) / 2 = 174, a picture 97.44 high, and a
    // tile 134.44 high with the badge row.
    const double width = (grid.frame().size.width - left - right - spacing) * 0.5;
    const double imageHeight = width / 300 * 168;
    return {width, withBadgeRow ? imageHeight + kBadgeRowHeight : imageHeight};
}

std::string LiveEventHomeItemCollectionViewCell::imageAddress(const MetaEventHome& meta,
                                                              const DataEventHome& data) {
    // No separator is added: "a/" and "/b.jpg" give "a/300/b.jpg", so the slashes must come from
    // the fields.
    return meta.imagePath + "300" + data.landscapeImage;
}

void LiveEventHomeItemCollectionViewCell::setData(std::optional<DataEventHome> data) {
    data_ = std::move(data);
    configure();
}

void LiveEventHomeItemCollectionViewCell::configure() {
    // Without an event or a meta block the tile keeps what it already shows.
    if (!data_ || !meta) {
        return;
    }
    kits::imagecache::setImage(*imageView, imageAddress(*meta, *data_),
                               platform::UIImage::named(kPlaceholder));
    const bool shown = type != LiveEventType::missedEvent;
    badgeContainerView->setHidden(!shown);
    timeLabel->setHidden(!shown);
    // A tile drawn again may still be counting for an upcoming event, and the next tick would
    // write over the text set below.
    countdown_.stop();
    if (type == LiveEventType::liveEvent) {
        lblComingEvent->setText("PLAYING NOW");
        timeLabel->setText(data_->liveLabel);
    } else if (type == LiveEventType::upcomingEvent) {
        lblComingEvent->setText("COMING SOON");
        timeLabel->setText(data_->liveLabel);
        updateTime();
    }
    setNeedsLayout();
}

void LiveEventHomeItemCollectionViewCell::updateTime() {
    const LiveEventCountdown::Style style{"COMING SOON ", "PLAYING NOW", false};
    // The length is the difference of two fields of the event, not a reading of the device's
    // clock: liveAt 1000 and currentDate 940 count down from 60.
    countdown_.start(data_->liveAt - data_->currentDate, style, [this](const std::string& text, bool) {
        lblComingEvent->setText(text);
        // The badge is as wide as its text, so new text needs a new layout.
        setNeedsLayout();
    });
}

void LiveEventHomeItemCollectionViewCell::prepareForReuse() {
    // The old picture must not show while the next one loads. The badge and caption can wait,
    // since the next configure() sets whether they show.
    imageView->setImage(platform::UIImage::named(kPlaceholder));
    countdown_.stop();
}

void LiveEventHomeItemCollectionViewCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const double imageHeight = size.width / 300 * 168;
    imageView->setFrame({0, 0, size.width, imageHeight});
    // The label is measured before the badge is built around it: text of 60 by 12 gives a badge 68
    // wide with the label at x 4, y 2.
    lblComingEvent->sizeToFit();
    const auto badge = lblComingEvent->frame().size;
    badgeContainerView->setFrame({0, imageHeight + 6, badge.width + 8, 16});
    lblComingEvent->setFrame({4, (16 - badge.height) / 2, badge.width, badge.height});
    // 22 is the gap of 6 plus the badge's 16. The caption ends at 36, inside kBadgeRowHeight.
    timeLabel->setFrame({0, imageHeight + 22, size.width, 14});
}

} // namespace orvo
