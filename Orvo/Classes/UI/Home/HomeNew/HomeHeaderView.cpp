#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"

#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

void HomeHeaderView::bind(const HeaderTitleCollectionViewEntity& header) {
    if (auto* label = titleLabel.get()) {
        label->setText(header.title.value_or(""));
    }
}

void HomeHeaderView::registerNib() {
    if (platform::UINib::exists("HomeHeaderView")) {
        return;
    }
    platform::UINib::registerNib("HomeHeaderView", [](platform::Object*) {
        auto header = std::make_shared<HomeHeaderView>(platform::CGRect{0, 0, 390, 40});
        auto label = std::make_shared<platform::UILabel>(platform::CGRect{16, 8, 358, 28});
        label->setFont(platform::UIFont::boldSystemFont(17));
        label->setTextColor(platform::UIColor::white());
        label->setAutoresizingMask(platform::flexibleWidth);
        label->setAccessibilityIdentifier("home.section.title");
        header->addSubview(label);
        header->titleLabel = label;
        return std::vector<std::shared_ptr<platform::UIView>>{header};
    });
}

} // namespace orvo
