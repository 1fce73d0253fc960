#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>

namespace orvo {

// A list's section header: a title button (the season picker on programme pages, the result state
// on search pages) with a small indicator beside it (nib "SeasonSectionView").
class SeasonSectionView : public platform::UIView {
public:
    using platform::UIView::UIView;

    platform::WeakRef<platform::UIView> contentView;
    platform::WeakRef<platform::UIButton> titleButton;
    platform::WeakRef<platform::UIActivityIndicatorView> loadingIndicatorView;
    platform::WeakRef<platform::NSLayoutConstraint> loadingLeadingConstraint;
    platform::WeakRef<platform::NSLayoutConstraint> loadingWidthConstraint;

    // Sets the title and starts the indicator beside it.
    void startLoading(const std::optional<std::string>& title);
    // Sets the title and stops and folds the indicator.
    void stopLoading(const std::optional<std::string>& title);

    void awakeFromNib() override;
};

// Registers the nib "SeasonSectionView" (once).
void registerSeasonSectionViewNib();

} // namespace orvo
