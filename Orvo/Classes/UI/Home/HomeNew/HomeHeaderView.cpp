/*
 * Shows a section title and, when the section supplies an action, an arrow and a working tap.
 * Headers are reused, so `bind` must come first and `setOnTap` after it; the reverse order would
 * lose the action.
 */
#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"

#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

void HomeHeaderView::bind(const HeaderTitleCollectionViewEntity& header) {
    if (auto* label = titleLabel.get()) {
        // A missing title becomes empty text, which clears the one left by the previous section.
        label->setText(header.title.value_or(""));
    }
    setOnTap(nullptr);
}

void HomeHeaderView::setOnTap(std::function<void()> action) {
    onTap_ = std::move(action);
    if (auto* arrow = arrowImage.get()) {
        arrow->setHidden(!onTap_);
    }
}

void HomeHeaderView::registerNib() {
    if (platform::UINib::exists("HomeHeaderView")) {
        return;
    }
    platform::UINib::registerNib("HomeHeaderView", [](platform::Object*) {
        // Laid out for a width of 390: the arrow spans x 354 to 374, 16 from the right edge. The
        // flexible left margin keeps that gap, so at width 430 the arrow starts at 394.
        auto header = std::make_shared<HomeHeaderView>(platform::CGRect{0, 0, 390, 40});
        auto label = std::make_shared<platform::UILabel>(platform::CGRect{16, 8, 358, 28});
        label->setFont(platform::UIFont::boldSystemFont(17));
        label->setTextColor(platform::UIColor::white());
        label->setAutoresizingMask(platform::flexibleWidth);
        label->setAccessibilityIdentifier("home.section.title");
        header->addSubview(label);
        header->titleLabel = label;
        auto arrow = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_arrow_right"));
        arrow->setFrame(platform::CGRect{390 - 36, 10, 20, 20});
        arrow->setAutoresizingMask(platform::flexibleLeftMargin);
        arrow->setHidden(true);
        header->addSubview(arrow);
        header->arrowImage = arrow;
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        // The header owns the recognizer, so a strong capture here would make a cycle and keep the
        // header alive.
        platform::WeakRef<HomeHeaderView> weakHeader(header.get());
        tap->addAction([weakHeader](platform::UIGestureRecognizer&) {
            if (weakHeader && weakHeader->onTap_) {
                // Runs a copy, because the action may rebind the header and replace `onTap_` while
                // it is still executing.
                auto action = weakHeader->onTap_;
                action();
            }
        });
        header->addGestureRecognizer(tap);
        header->setUserInteractionEnabled(true);
        return std::vector<std::shared_ptr<platform::UIView>>{header};
    });
}

} // namespace orvo
