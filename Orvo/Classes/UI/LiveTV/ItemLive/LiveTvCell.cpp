#include "Classes/UI/LiveTV/ItemLive/LiveTvCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

LiveTvCell::LiveTvCell() {
    buildViews();
}

LiveTvCell::LiveTvCell(const platform::NSCoder& coder) : platform::UITableViewCell(coder) {
    buildViews();
}

void LiveTvCell::buildViews() {
    using platform::CGRect;
    if (!platform::UIImage::named("ic_new_share")) {
        platform::UIImage::registerNamed("ic_new_share", {24, 24});
    }
    setBackgroundColor(platform::UIColor::white(40.0 / 255));
    contentView()->setBackgroundColor(platform::UIColor::white(40.0 / 255));
    lblTime = std::make_shared<platform::UILabel>(CGRect{16, 12, 260, 18});
    lblTime->setTextColor(platform::UIColor::white(0.7));
    lblTime->setFont(platform::UIFont::systemFont(12));
    lblTime->setAccessibilityIdentifier("liveTvCell.time");
    lblTitle = std::make_shared<platform::UILabel>(CGRect{16, 34, 280, 22});
    lblTitle->setTextColor(platform::UIColor::white());
    lblTitle->setFont(platform::UIFont::boldSystemFont(14));
    lblTitle->setAccessibilityIdentifier("liveTvCell.title");
    isLiveView = std::make_shared<platform::UIView>(CGRect{300, 14, 8, 8});
    isLiveView->setBackgroundColor(platform::UIColor::rgb255(250, 38, 47));
    isLiveView->setHidden(true);
    btnShare = std::make_shared<platform::UIButton>(CGRect{320, 20, 40, 32});
    btnShare->setImage(platform::UIImage::named("ic_new_share"));
    btnShare->setAccessibilityIdentifier("liveTvCell.share");
    btnShare->setAutoresizingMask(platform::flexibleLeftMargin);
    btnShare->addTarget(this, &LiveTvCell::shareTapped, platform::touchUpInside);
    contentView()->addSubview(lblTime);
    contentView()->addSubview(lblTitle);
    contentView()->addSubview(isLiveView);
    contentView()->addSubview(btnShare);
    platform::WeakRef<LiveTvCell> self(this);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    tap->addAction([self](platform::UIGestureRecognizer&) {
        if (self) {
            self->handleTap();
        }
    });
    contentView()->setUserInteractionEnabled(true);
    contentView()->addGestureRecognizer(tap);
}

void LiveTvCell::shareTapped() {
    if (auto* receiver = delegate.get()) {
        receiver->didTapShare(btnShare->tag());
    }
}

void LiveTvCell::handleTap() {
    if (auto* receiver = delegate.get(); receiver && indexRow) {
        receiver->didTapRow(*indexRow);
    }
}

} // namespace orvo
