/*
 * Builds a programme row's views in code and hands its two kinds of tap to a weakly held delegate.
 * Both constructors go through buildRow, so a row made from a coder has the same views, targets
 * and hidden on-air mark as a plain one. The fixed frames given there are only a start:
 * layoutSubviews fits the button and the title to the real width. The labels begin without text,
 * and a tap reports the button's tag or indexRow, whichever belongs to the part that was tapped.
 */
#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

#include <algorithm>

namespace orvo {

namespace {

constexpr double kLiveMarkWidth = 36;
constexpr double kShareWidth = 64;
constexpr double kMargin = 16;
// The pages' dark grey (40/255 on each component): the row's colour until a page sets another.
constexpr double kRowGrey = 40.0 / 255;

} // namespace

LiveTvCell::LiveTvCell() {
    buildRow();
}

LiveTvCell::LiveTvCell(const platform::NSCoder& coder) : platform::UITableViewCell(coder) {
    buildRow();
}

void LiveTvCell::buildRow() {
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    setBackgroundColor(platform::UIColor::white(kRowGrey));
    auto& content = contentView();
    lblTime = std::make_shared<platform::UILabel>(platform::CGRect{16, 12, 200, 18});
    lblTime->setTextColor(platform::UIColor::white(0.7));
    lblTime->setFont(platform::UIFont::systemFont(12));
    lblTime->setAccessibilityIdentifier("liveTv.time");
    lblTitle = std::make_shared<platform::UILabel>(platform::CGRect{16, 34, 280, 24});
    lblTitle->setTextColor(platform::UIColor::white());
    lblTitle->setFont(platform::UIFont::boldSystemFont(15));
    lblTitle->setAccessibilityIdentifier("liveTv.title");
    // The mark begins at x = 216, exactly where the time label ends (16 + 200).
    isLiveView = std::make_shared<platform::UIView>(platform::CGRect{216, 12, kLiveMarkWidth, 16});
    isLiveView->setBackgroundColor(palette::red);
    isLiveView->layer()->setCornerRadius(3);
    auto liveText = std::make_shared<platform::UILabel>(platform::CGRect{0, 0, kLiveMarkWidth, 16});
    liveText->setText("LIVE");
    liveText->setTextColor(platform::UIColor::white());
    liveText->setFont(platform::UIFont::boldSystemFont(10));
    liveText->setTextAlignment(platform::NSTextAlignment::center);
    isLiveView->addSubview(liveText);
    isLiveView->setHidden(true);
    btnShare = std::make_shared<platform::UIButton>(platform::CGRect{300, 20, 64, 32});
    btnShare->setTitle("Share");
    btnShare->setTitleColor(platform::UIColor::white());
    btnShare->setAccessibilityIdentifier("liveTv.share");
    btnShare->addTarget(this, &LiveTvCell::shareTapped, platform::touchUpInside);
    // The views have different types, so each is turned into a UIView pointer to fit one list.
    for (const auto& view :
         {std::shared_ptr<platform::UIView>(lblTime), std::shared_ptr<platform::UIView>(lblTitle), isLiveView,
          std::shared_ptr<platform::UIView>(btnShare)}) {
        content->addSubview(view);
    }
    tapRecognizer = std::make_shared<platform::UITapGestureRecognizer>();
    tapRecognizer->addTarget(this, &LiveTvCell::handleTap);
    content->addGestureRecognizer(tapRecognizer);
}

void LiveTvCell::setSelected(bool selected, bool animated) {
    platform::UITableViewCell::setSelected(selected, animated);
    if (!selectedBackgroundView) {
        return;
    }
    if (selected) {
        // The frame is taken anew at each selection, so the background matches the row's present
        // size; index 0 puts it beneath the other subviews.
        selectedBackgroundView->setFrame(bounds());
        insertSubview(selectedBackgroundView, std::size_t{0});
    } else {
        selectedBackgroundView->removeFromSuperview();
    }
}

// The share button keeps to the trailing edge; the time and the title stop short of it.
void LiveTvCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    // On a 375-wide row the button starts at 375 - 16 - 64 = 295.
    const double shareX = width - kMargin - kShareWidth;
    btnShare->setFrame({shareX, 20, kShareWidth, 32});
    // With the button at 295 this gives 295 - 8 - 16 = 271. Below a width of 104 the result would
    // be negative, hence the floor of 0.
    const double textWidth = std::max(0.0, shareX - 8 - kMargin);
    auto title = lblTitle->frame();
    // Only ever narrows the title: its 280 becomes 271 on a 375-wide row, but stays 280 on a
    // 414-wide one, where the limit is 310.
    title.size.width = std::min(title.size.width, textWidth);
    lblTitle->setFrame(title);
}

void LiveTvCell::shareTapped() {
    // The delegate is weak, so a tap after its page has gone is dropped.
    if (auto* listener = delegate.get()) {
        listener->didTapShare(btnShare->tag());
    }
}

void LiveTvCell::handleTap(platform::UIGestureRecognizer& recognizer) {
    (void)recognizer;
    if (!indexRow) {
        return;
    }
    if (auto* listener = delegate.get()) {
        listener->didTapRow(*indexRow);
    }
}

} // namespace orvo
