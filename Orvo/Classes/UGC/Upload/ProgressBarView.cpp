#include "Classes/UGC/Upload/ProgressBarView.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

ProgressBarView::ProgressBarView(const platform::CGRect& frame) : UIView(frame) {
    auto content = std::make_shared<platform::UIView>(bounds());
    content->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    auto bar = std::make_shared<platform::UIView>();
    bar->setBackgroundColor(platform::UIColor::red());
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(platform::UIFont::systemFont(12));
    label->setTextColor(platform::UIColor::white());
    label->setAccessibilityIdentifier("upload.label");
    content->addSubview(bar);
    content->addSubview(label);
    addSubview(content);
    contentView = content.get();
    progressUploadView = bar.get();
    progressUploadLabel = label.get();
    uploadProgressHeight = heightAnchor().constraint(0);
}

} // namespace orvo
