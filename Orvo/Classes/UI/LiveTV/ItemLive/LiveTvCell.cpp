#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"

namespace orvo {

namespace {

constexpr double kLiveMarkWidth = 36;

} // namespace

LiveTvCell::LiveTvCell() {
    buildRow();
}

LiveTvCell::LiveTvCell(const platform::NSCoder& coder) : platform::UITableViewCell(coder) {
    buildRow();
}

void LiveTvCell::buildRow() {
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    auto& content = contentView();
    lblTime = std::make_shared<platform::UILabel>(platform::CGRect{16, 12, 200, 18});
    lblTime->setTextColor(platform::UIColor::white(0.7));
    lblTime->setFont(platform::UIFont::systemFont(12));
    lblTime->setAccessibilityIdentifier("liveTv.time");
    lblTitle = std::make_shared<platform::UILabel>(platform::CGRect{16, 34, 280, 24});
    lblTitle->setTextColor(platform::UIColor::white());
    lblTitle->setFont(platform::UIFont::boldSystemFont(15));
    lblTitle->setAccessibilityIdentifier("liveTv.title");
    isLiveView = std::make_shared<platform::UIView>(platform::CGRect{216, 12, kLiveMarkWidth, 16});
    isLiveView->setBackgroundColor(platform::UIColor::rgb255(250, 38, 47));
    isLiveView->layer()->setCornerRadius(3);
    auto liveText = std::make_shared<platform::UILabel>(platform::CGRect{0, 0, kLiveMarkWidth, 16});
    liveText->setText("LIVE");
    liveText->setTextColor(platform::UIColor::white());
    liveText->setFont(platform::UIFont::boldSystemFont(10));
    liveText->setTextAlignment(platform::NSTextAlignment::center);
    isLiveView->addSubview(liveText);
    btnShare = std::make_shared<platform::UIButton>(platform::CGRect{300, 20, 64, 32});
    btnShare->setTitle("Share");
    btnShare->setAccessibilityIdentifier("liveTv.share");
    btnShare->addTarget(this, &LiveTvCell::shareTapped, platform::touchUpInside);
    for (const auto& view :
         {std::shared_ptr<platform::UIView>(lblTime), std::shared_ptr<platform::UIView>(lblTitle), isLiveView,
          std::shared_ptr<platform::UIView>(btnShare)}) {
        content->addSubview(view);
    }
    tapRecognizer = std::make_shared<platform::UITapGestureRecognizer>();
    tapRecognizer->addTarget(this, &LiveTvCell::handleTap);
    content->addGestureRecognizer(tapRecognizer);
}

void LiveTvCell::shareTapped() {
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
