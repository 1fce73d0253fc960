/*
 * Models one table row as a view that owns its parts through shared pointers and hands out raw
 * pointers to the labels and the image view. The style is given at construction and has no setter,
 * while accessory and selection can change later. Positioning joins the normal view layout pass
 * through the layoutSubviews override.
 */
#pragma once

#include "platform/uikit/UICollectionReusableView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>
#include <string>

namespace platform {

enum class UITableViewCellStyle { defaultStyle, value1, value2, subtitle };
enum class UITableViewCellAccessoryType {
    none,
    disclosureIndicator,
    detailDisclosureButton,
    checkmark,
    detailButton
};
enum class UITableViewCellSelectionStyle { none, blue, gray, defaultStyle };

// A row of a table view: a content view with, by style, a text label, a detail label and an image
// view (made when first asked for), and an accessory at the trailing edge.
class UITableViewCell : public UICollectionReusableView {
public:
    explicit UITableViewCell(UITableViewCellStyle style = UITableViewCellStyle::defaultStyle,
                             std::string reuseIdentifier = {});
    explicit UITableViewCell(const NSCoder& coder);

    UITableViewCellStyle style() const { return style_; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // Not const, because asking can create the label: a call made just to test for one may add it.
    // The cell keeps ownership, so don't hold the raw pointer longer than the cell.
    UILabel* textLabel();
    UILabel* detailTextLabel();
    UIImageView* imageView();

    UITableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(UITableViewCellAccessoryType type);
    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle style) { selectionStyle_ = style; }
    bool isSelected() const { return selected_; }
    // An override must pass the call on to this class: selected_ is private, and isSelected, which
    // is not virtual, reads it.
    virtual void setSelected(bool selected, bool animated);

    void layoutSubviews() override;

private:
    void setUp();

    UITableViewCellStyle style_ = UITableViewCellStyle::defaultStyle;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> accessoryLabel_;
    UITableViewCellAccessoryType accessoryType_ = UITableViewCellAccessoryType::none;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::defaultStyle;
    bool selected_ = false;
};

} // namespace platform
