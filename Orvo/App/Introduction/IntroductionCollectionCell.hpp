#pragma once

#include "App/Introduction/IntroductionModel.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// One introduction page: a picture filling the cell, and the title and body over a shade that
// darkens towards the bottom.
class IntroductionCollectionCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "IntroductionCollectionCell";

    using platform::UICollectionViewCell::UICollectionViewCell;

    // Outlets, connected by the interface file.
    platform::WeakRef<platform::UIImageView> ivIntro;
    platform::WeakRef<platform::UILabel> introTitle;
    platform::WeakRef<platform::UILabel> introBody;
    platform::WeakRef<platform::UIView> blurView;

    std::shared_ptr<platform::CAGradientLayer> gradient = std::make_shared<platform::CAGradientLayer>();

    void configure(const IntroductionDataModel& page);

    void awakeFromNib() override;
    void layoutSubviews() override;

    // Registers the interface file "IntroductionCollectionCell" (once).
    static void registerNib();
};

} // namespace orvo
