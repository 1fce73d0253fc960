#pragma once

#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// A channel tab of the schedule page: a bordered box with the channel's name.
class ItemLiveTVCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "ItemLiveTVCell";

    ItemLiveTVCell();

    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UILabel> titleTvLabel;

    // Blue border and tint when marked, near black otherwise.
    void configure(const std::string& title, bool marked);
};

} // namespace orvo
