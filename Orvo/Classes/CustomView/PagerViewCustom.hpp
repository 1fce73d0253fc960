#pragma once

#include "Classes/CustomView/PagerView.hpp"
#include "platform/uikit/UIPageControl.hpp"

#include <memory>

namespace orvo {

// A pager with a page control of its own just below it (made when loaded from an interface
// file), laid out again as soon as its data is reloaded.
class PagerViewCustom : public PagerView {
public:
    using PagerView::PagerView;

    void awakeFromNib() override;
    void reloadData() override;

    std::shared_ptr<platform::UIPageControl> pageControlCustom;
};

} // namespace orvo
