/*
 * Builds the top strip of a story page in code and forwards taps on its close button. The
 * constructor lays out the fixed parts from the frame it is given, but the progress segments
 * depend on the number of snaps and are made later. For that, set snapsPerStory, clear the old
 * segments and then call createSnapProgressors(), which only ever adds views. Tracks and bars are
 * siblings in one progress view, found again by their tags.
 */
#include "Classes/UI/Story/IGStoryPreviewHeaderView.hpp"

#include "Classes/UI/Story/IGScreen.hpp"
#include "Classes/UI/Story/IGSnapProgressView.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>
#include <vector>

namespace orvo {

IGStoryPreviewHeaderView::IGStoryPreviewHeaderView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(platform::UIColor::clear());
    layer()->setShadowColor(platform::UIColor::black());
    layer()->setShadowOpacity(0.5F);
    layer()->setShadowOffset({-1, 1});
    layer()->setShadowRadius(1);
    const double width = frame.size.width;
    // The first call to getProgressView() creates the view and adds it, so it ends up beneath the
    // subviews added later.
    getProgressView().setFrame({0, 8, width, 20});
    getProgressView().setAutoresizingMask(platform::flexibleWidth);
    snaperImageView = std::make_shared<platform::UIImageView>(platform::CGRect{10, 33, 40, 40});
    snaperImageView->setClipsToBounds(true);
    snaperImageView->layer()->setBorderWidth(1);
    snaperImageView->layer()->setBorderColor(platform::UIColor::white());
    // Half of the 40-point side, which turns the square picture into a circle; the clipping set
    // above cuts the image to it.
    snaperImageView->layer()->setCornerRadius(20);
    addSubview(snaperImageView);
    // At a width of 390 this is 292 points wide and ends at 352, 10 points past the left edge of
    // the close button at 342. The button is added later and so lies on top in that overlap.
    detailView = std::make_shared<platform::UIView>(platform::CGRect{60, 33, width - 60 - 48 + 10, 40});
    addSubview(detailView);
    // The name takes at most 250 points: a width of 390 gives 250, while 320 gives 212.
    snaperNameLabel =
        std::make_shared<platform::UILabel>(platform::CGRect{0, 11, std::min(250.0, width - 108), 18});
    snaperNameLabel->setTextColor(platform::UIColor::white());
    snaperNameLabel->setFont(platform::UIFont::systemFont(12, platform::UIFont::Weight::medium));
    snaperNameLabel->setAccessibilityIdentifier("story.name");
    detailView->addSubview(snaperNameLabel);
    lastUpdatedLabel = std::make_shared<platform::UILabel>();
    lastUpdatedLabel->setTextColor(platform::UIColor::white());
    closeButton = std::make_shared<platform::UIButton>(platform::CGRect{width - 48, 41, 48, 24});
    if (auto image = platform::UIImage::named("ic_close_story")) {
        closeButton->setImage(image);
    } else {
        // Without the artwork the button shows a cross.
        closeButton->setTitle(std::string("\u2715"));
        closeButton->setTitleColor(platform::UIColor::white());
    }
    closeButton->setAccessibilityIdentifier("story.close");
    closeButton->addTarget(this, &IGStoryPreviewHeaderView::didTapClose, platform::touchUpInside);
    addSubview(closeButton);
}

platform::UIView& IGStoryPreviewHeaderView::getProgressView() {
    if (!progressView_) {
        progressView_ = std::make_shared<platform::UIView>();
        addSubview(progressView_);
    }
    return *progressView_;
}

void IGStoryPreviewHeaderView::clearTheProgressorSubviews() {
    // Works on a copy of the list, because each removal changes the progress view's own subviews
    // while the loop is running.
    const std::vector<std::shared_ptr<platform::UIView>> segments = getProgressView().subviews();
    for (const auto& segment : segments) {
        segment->removeFromSuperview();
    }
}

void IGStoryPreviewHeaderView::createSnapProgressors() {
    const int n = snapsPerStory;
    if (n <= 0) {
        return;
    }
    auto& strip = getProgressView();
    const double y = strip.frame().size.height * 0.5 - 3;
    // The n + 1 gaps include one at either edge. With a 390-point screen and 4 snaps, w is (390 -
    // 40) / 4 = 87.5, the segments start at 8, 103.5, 199 and 294.5, and the last ends at 382. The
    // screen's width is used, not the strip's.
    const double w = (IGScreen::width() - (n + 1) * 8.0) / n;
    double x = 8;
    for (int i = 0; i < n; ++i) {
        auto track = std::make_shared<platform::UIView>(platform::CGRect{x, y, w, 3});
        track->layer()->setCornerRadius(1);
        track->setClipsToBounds(true);
        track->setBackgroundColor(platform::UIColor::white().withAlphaComponent(0.2));
        track->setTag(kTrackTag + i);
        strip.addSubview(track);
        // The bar starts with no width over its track, so a new segment looks empty. It is added
        // after the track to be drawn above it.
        auto bar = std::make_shared<IGSnapProgressView>(platform::CGRect{x, y, 0, 3});
        bar->layer()->setCornerRadius(1);
        bar->setClipsToBounds(true);
        bar->setBackgroundColor(platform::UIColor::white());
        bar->setTag(kBarTag + i);
        strip.addSubview(bar);
        x += w + 8;
    }
}

void IGStoryPreviewHeaderView::didTapClose() {
    // The delegate is weak; once it is gone, a tap does nothing.
    if (auto* target = delegate.get()) {
        target->didTapCloseButton();
    }
}

} // namespace orvo
