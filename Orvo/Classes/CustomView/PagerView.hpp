#pragma once

#include "platform/uikit/UIView.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace orvo {

// A horizontal pager: one page per item, side by side across the pager's width, each made by
// `pageAt` when the data is reloaded.
class PagerView : public platform::UIView {
public:
    using platform::UIView::UIView;

    std::function<int()> numberOfItems;
    std::function<std::shared_ptr<platform::UIView>(int index)> pageAt;

    // Makes the pages again from the data.
    virtual void reloadData();
    void layoutSubviews() override;
    const std::vector<std::shared_ptr<platform::UIView>>& pages() const { return pages_; }

private:
    std::vector<std::shared_ptr<platform::UIView>> pages_;
};

} // namespace orvo
