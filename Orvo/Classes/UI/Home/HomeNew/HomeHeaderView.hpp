#pragma once

#include "Classes/UI/Home/Model/HeaderTitleCollectionViewEntity.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <functional>

namespace orvo {

// The title over a home section. A section whose title opens a page of its own sets `onTap`
// after binding: the title then shows an arrow and a tap on the header runs it.
class HomeHeaderView : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UIImageView> arrowImage;

    // Sets the title and forgets the tap of the section that used the header before.
    void bind(const HeaderTitleCollectionViewEntity& header);
    void setOnTap(std::function<void()> action);
    const std::function<void()>& onTap() const { return onTap_; }

    // Registers the interface file "HomeHeaderView" (once).
    static void registerNib();

private:
    std::function<void()> onTap_;
};

} // namespace orvo
