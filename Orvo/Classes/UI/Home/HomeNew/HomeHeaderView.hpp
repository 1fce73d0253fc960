#pragma once

#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UILabel.hpp"

namespace orvo {

// The title over a home section.
class HomeHeaderView : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;

    platform::WeakRef<platform::UILabel> titleLabel;

    void bind(const HeaderTitleCollectionViewEntity& header);

    // Registers the interface file "HomeHeaderView" (once).
    static void registerNib();
};

} // namespace orvo
