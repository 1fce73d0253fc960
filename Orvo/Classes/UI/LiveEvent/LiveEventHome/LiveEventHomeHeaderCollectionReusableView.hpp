#pragma once

#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// The title over a section of the live-event home.
class LiveEventHomeHeaderCollectionReusableView : public platform::UICollectionReusableView {
public:
    static constexpr const char* reuseIdentifier = "headerView";

    explicit LiveEventHomeHeaderCollectionReusableView(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UILabel> lblTitle;

    void layoutSubviews() override;
};

} // namespace orvo
