#pragma once

#include "platform/uikit/UIView.hpp"

#include <memory>

namespace platform {
class UILabel;
class UITableView;
} // namespace platform

namespace orvo {

// The placeholder of an empty list: the sad face, "Ups! We can't find that." and "no data found"
// in white on #3B3B3B. Once attached to a table it covers the table while the table has no rows;
// taps on it do nothing.
class EmptyDataSetView : public platform::UIView {
public:
    static constexpr const char* kTitle = "Ups! We can't find that.";
    static constexpr const char* kDescription = "no data found";

    EmptyDataSetView(platform::CGFloat titleSize, platform::CGFloat descriptionSize);

    // Places the placeholder over `table` (in the table's superview) when it is not there yet,
    // then shows it exactly while the table has no rows.
    void reload(platform::UITableView& table);

    platform::UILabel* titleLabel() const { return title_.get(); }
    platform::UILabel* descriptionLabel() const { return description_.get(); }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIView> image_;
    std::shared_ptr<platform::UILabel> title_;
    std::shared_ptr<platform::UILabel> description_;
};

} // namespace orvo
