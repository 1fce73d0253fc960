#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIImage.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The title and images a view controller shows in a tab bar.
class UITabBarItem {
public:
    UITabBarItem() = default;
    UITabBarItem(std::optional<std::string> title, UIImagePtr image, UIImagePtr selectedImage)
        : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage)) {}

    // Title attributes per control state shared by every tab bar item (the appearance proxy).
    static std::map<unsigned, TextAttributes>& appearanceTitleTextAttributes();

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const UIImagePtr& image() const { return image_; }
    void setImage(UIImagePtr image);
    const UIImagePtr& selectedImage() const { return selectedImage_; }
    void setSelectedImage(UIImagePtr image);
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setTitleTextAttributes(TextAttributes attributes, unsigned state);
    // This item's attributes for the state, else the shared ones.
    std::optional<TextAttributes> titleTextAttributes(unsigned state) const;

    // The tab bar showing the item listens for changes.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void changed() {
        if (onChange_)
            onChange_();
    }

    std::optional<std::string> title_;
    UIImagePtr image_;
    UIImagePtr selectedImage_;
    std::optional<std::string> badgeValue_;
    int tag_ = 0;
    std::map<unsigned, TextAttributes> titleAttributes_;
    std::function<void()> onChange_;
};

} // namespace platform
