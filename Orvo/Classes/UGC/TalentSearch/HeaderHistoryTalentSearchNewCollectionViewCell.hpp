/*
 * Declares a reusable heading view with one label, which its owner fills through showHeader after
 * dequeuing it.
 */
#pragma once

#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace orvo {

// The heading over the past searches.
class HeaderHistoryTalentSearchNewCollectionViewCell : public platform::UICollectionReusableView {
public:
    // The view has to be registered and dequeued under this same string.
    static constexpr const char* reuseIdentifier = "HeaderHistoryTalentSearchNewCollectionViewCell";

    explicit HeaderHistoryTalentSearchNewCollectionViewCell(const platform::CGRect& frame = {});

    void showHeader(const std::string& text);
    void layoutSubviews() override;

    std::shared_ptr<platform::UILabel> headerLabel;
};

} // namespace orvo
