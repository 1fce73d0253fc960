#pragma once

#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace orvo {

// A section's header in the short-video home grid: its name and an arrow; a tap opens the
// section's whole list.
class HomeCollectionReusableView : public platform::UICollectionReusableView {
public:
    static constexpr const char* reuseIdentifier = "HomeCollectionReusableView";

    explicit HomeCollectionReusableView(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UILabel> titleHeaderCell;
    std::shared_ptr<platform::UIImageView> nextDetailImage;
    // The section the header stands for.
    std::optional<std::size_t> indexSection;
    // Called with `indexSection` when the header is tapped.
    std::function<void(std::size_t)> onTap;

    void layoutSubviews() override;
};

} // namespace orvo
