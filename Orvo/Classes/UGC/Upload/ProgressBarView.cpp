/*
 * Builds the upload banner in code: a red bar with a centred white label over it, both inside one
 * content view that resizes with the banner.
 */
#include "Classes/UGC/Upload/ProgressBarView.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

namespace {
constexpr double kLabelInset = 12;
} // namespace

ProgressBarView::ProgressBarView(const platform::CGRect& frame) : UIView(frame) {
    auto content = std::make_shared<platform::UIView>(bounds());
    content->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    // The inner bar fills the banner; the label lies over it, a little in from both sides.
    auto bar = std::make_shared<platform::UIView>(content->bounds());
    bar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    bar->setBackgroundColor(platform::UIColor::red());
    // At a width of 320 the label starts at 12 and is 296 wide; its mask then stretches it along
    // with the banner.
    auto label = std::make_shared<platform::UILabel>(
        platform::CGRect{kLabelInset, 0, frame.size.width - 2 * kLabelInset, frame.size.height});
    label->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    label->setTextAlignment(platform::NSTextAlignment::center);
    label->setFont(platform::UIFont::systemFont(13));
    label->setTextColor(platform::UIColor::white());
    label->setAccessibilityIdentifier("upload.label");
    content->addSubview(bar);
    content->addSubview(label);
    addSubview(content);
    // The outlets are weak: the view tree owns these views and keeps them alive once the local
    // pointers go.
    contentView = content.get();
    progressUploadView = bar.get();
    progressUploadLabel = label.get();
    // The constraint starts with a constant of 0 and is only stored here, not activated.
    uploadProgressHeight = heightAnchor().constraint(0);
}

} // namespace orvo
