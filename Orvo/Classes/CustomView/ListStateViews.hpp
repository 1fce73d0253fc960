#pragma once

#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A list cell for an empty or failed list.
class EmptyErrorCollectionViewCell : public platform::UICollectionViewCell {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    void configure(std::optional<std::string> title, std::optional<std::string> description,
                   platform::UIImagePtr image);

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> descriptionLabel;
    platform::WeakRef<platform::UIImageView> iconImageView;
};

// The footer of a list that loads page by page; its owner starts and stops the red indicator.
class LoadingCollectionReusableView : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;
    void awakeFromNib() override;

    platform::WeakRef<platform::UIActivityIndicatorView> loadingIndicatorView;
};

// A table row shown while the next page loads.
class LoadingTableViewCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;

    platform::WeakRef<platform::UIActivityIndicatorView> loadingIndicatorView;
};

// A collection footer with an indicator its owner starts and stops.
class FooterCollectionReusableView : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;

    platform::WeakRef<platform::UIActivityIndicatorView> indicatorFooterView;
};

// A section header whose title can have a small indicator beside it.
class ItemTitleHeader : public platform::UICollectionReusableView {
public:
    using platform::UICollectionReusableView::UICollectionReusableView;
    void awakeFromNib() override;

    // Shows the title with the indicator spinning before it.
    void startLoading(std::optional<std::string> title);
    // No title and no room for the indicator.
    void stopLoading();

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UIActivityIndicatorView> loadingIndicatorView;
    std::weak_ptr<platform::NSLayoutConstraint> titleLeadingConstraint;
    std::weak_ptr<platform::NSLayoutConstraint> loadingWidthConstraint;
};

} // namespace orvo
