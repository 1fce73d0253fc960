#pragma once

#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/UI/Home/Model/HomeVerticalCollectionFooterEntity.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"

#include <functional>

namespace orvo {

// The footer under a vertical lineup: a show-more button that calls `didSelectShowMore`.
class HomeVerticalCollectionFooterView : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;

    platform::WeakRef<CustomButton> showMoreButton;
    std::function<void()> didSelectShowMore;

    void bind(const HomeVerticalCollectionFooterEntity& footer);
    void showMore();

    // Registers the interface file "HomeVerticalCollectionFooterView" (once).
    static void registerNib();

private:
    bool bound_ = false;
};

} // namespace orvo
