/*
 * Shows a placeholder over a list without rows and reports its coming and going to the source.
 * reload decides: show fills, lays out and reveals the view, while hide conceals it but leaves it
 * in the list for the next time. showing_ records the current state, so the transition calls come
 * once per change and not once per reload.
 */
#include "Classes/CustomView/EmptyDataSetView.hpp"

#include "Classes/CustomView/NibParts.hpp"

#include <cstdio>

namespace orvo {

using platform::CGRect;

namespace {

constexpr double kImageSide = 72;
constexpr double kGap = 12;
constexpr double kSideMargin = 24;

} // namespace

EmptyDataSetContent notFoundContent(platform::UIColor background) {
    EmptyDataSetContent content;
    content.title = "Ups! We can't find that.";
    content.description = "no data found";
    content.image = platform::UIImage::named("ic_sad_face");
    content.backgroundColor = background;
    return content;
}

EmptyDataSetContent notFoundContent(platform::UIColor background, double titleSize, double descriptionSize) {
    auto content = notFoundContent(background);
    content.titleFont = platform::UIFont::boldSystemFont(titleSize);
    content.descriptionFont = platform::UIFont::systemFont(descriptionSize);
    return content;
}

void EmptyDataSetSource::emptyDataSetWillAppear() {
    std::printf("emptyDataSetWillAppear\n");
}
void EmptyDataSetSource::emptyDataSetDidAppear() {
    std::printf("emptyDataSetDidAppear\n");
}
void EmptyDataSetSource::emptyDataSetWillDisappear() {
    std::printf("emptyDataSetWillDisappear\n");
}
void EmptyDataSetSource::emptyDataSetDidDisappear() {
    std::printf("empyDataSetDidDisappear\n");
}

// The image and the labels start with empty frames, which show replaces using the list's size. The
// weak outlets do not keep them alive; their place as subviews does.
EmptyDataSetView::EmptyDataSetView() {
    setUserInteractionEnabled(false);
    setAccessibilityIdentifier("emptyDataSet");
    auto image =
        nibparts::add(*this, std::make_shared<platform::UIImageView>(), CGRect{}, "emptyDataSet.image");
    auto title = nibparts::add(
        *this, nibparts::label(platform::UIFont::boldSystemFont(20), platform::UIColor::white(), 0), CGRect{},
        "emptyDataSet.title");
    auto text =
        nibparts::add(*this, nibparts::label(platform::UIFont::systemFont(14), platform::UIColor::white(), 0),
                      CGRect{}, "emptyDataSet.description");
    imageView = image.get();
    titleLabel = title.get();
    descriptionLabel = text.get();
    setHidden(true);
}

void EmptyDataSetView::reload(platform::UIScrollView& list, int rowCount) {
    auto* source = source_.get();
    // A missing source counts as not wanted, so detaching it and reloading hides a visible
    // placeholder. The source is asked only when the list has no rows.
    const bool wanted = source != nullptr && rowCount == 0 && source->emptyDataSetShouldDisplay();
    if (wanted) {
        show(list, source->emptyDataSetContent());
    } else if (showing_) {
        hide();
    }
}

void EmptyDataSetView::show(platform::UIScrollView& list, EmptyDataSetContent content) {
    auto* source = source_.get();
    // Read before showing_ changes below. Reloading a list that is still empty refreshes the
    // content and layout but sends no appear calls.
    const bool appearing = !showing_;
    if (appearing && source) {
        source->emptyDataSetWillAppear();
    }
    const auto size = list.bounds().size;
    setFrame(CGRect{0, 0, size.width, size.height});
    setBackgroundColor(content.backgroundColor);
    const double width = size.width - 2 * kSideMargin;
    // 72 + 12 + 26 + 12 + 40 = 162, where 26 and 40 are the heights of the title and the
    // description. In a list 600 high the block starts at 219, and a positive verticalOffset moves
    // it down.
    const double blockHeight = kImageSide + kGap + 26 + kGap + 40;
    const double top = (size.height - blockHeight) / 2 + content.verticalOffset;
    if (auto* image = imageView.get()) {
        image->setImage(content.image);
        image->setFrame(CGRect{(size.width - kImageSide) / 2, top, kImageSide, kImageSide});
    }
    if (auto* title = titleLabel.get()) {
        title->setFont(content.titleFont);
        title->setTextColor(content.textColor);
        title->setText(content.title);
        title->setFrame(CGRect{kSideMargin, top + kImageSide + kGap, width, 26});
    }
    if (auto* text = descriptionLabel.get()) {
        text->setFont(content.descriptionFont);
        text->setTextColor(content.textColor);
        text->setText(content.description);
        text->setFrame(CGRect{kSideMargin, top + kImageSide + 2 * kGap + 26, width, 40});
    }
    // A view already in this list is not added again. shared_from_this needs this object to be
    // owned by a shared_ptr.
    if (superview() != &list) {
        list.addSubview(shared_from_this());
    }
    setHidden(false);
    showing_ = true;
    if (appearing && source) {
        source->emptyDataSetDidAppear();
    }
}

void EmptyDataSetView::hide() {
    // The source may be gone by now; the view is hidden all the same, without the calls.
    auto* source = source_.get();
    if (source) {
        source->emptyDataSetWillDisappear();
    }
    setHidden(true);
    showing_ = false;
    if (source) {
        source->emptyDataSetDidDisappear();
    }
}

} // namespace orvo
