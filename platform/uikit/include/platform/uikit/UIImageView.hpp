#pragma once

#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIView.hpp"

#include <string>

namespace platform {

// Shows an image; a screenshot draws it as a grey placeholder box with the image's name, placed
// by the content mode.
class UIImageView : public UIView {
public:
    explicit UIImageView(const CGRect& frame = {});
    explicit UIImageView(const NSCoder& coder);
    explicit UIImageView(UIImagePtr image);

    const UIImagePtr& image() const { return image_; }
    void setImage(UIImagePtr image);
    const UIImagePtr& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(UIImagePtr image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    // The address the image downloader shows or loads in this view; empty when there is none.
    const std::string& imageURL() const { return imageURL_; }
    void setImageURL(std::string address) { imageURL_ = std::move(address); }

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void renderContent(RenderContext& context) override;

private:
    UIImagePtr image_;
    UIImagePtr highlightedImage_;
    bool highlighted_ = false;
    std::string imageURL_;
};

} // namespace platform
