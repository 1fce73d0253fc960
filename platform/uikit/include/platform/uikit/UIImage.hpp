#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class UIImage;
using UIImagePtr = std::shared_ptr<const UIImage>;

// An image is a name and a size: screenshots draw it as a placeholder box with its name. Named
// images come from the asset catalogue, which the app (or a test) fills with registerNamed.
class UIImage {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    // The catalogue image of that name, or nullptr when there is none.
    static UIImagePtr named(const std::string& name);
    static void registerNamed(const std::string& name, CGSize size);
    static void removeAllNamed();

    // An image that is not from the catalogue (drawn in code, picked, downloaded).
    static UIImagePtr make(CGSize size, std::string name = {}, std::optional<UIColor> fillColor = {});

    UIImage(std::string name, CGSize size, double scale, RenderingMode mode, std::optional<UIColor> fill)
        : name_(std::move(name)), size_(size), scale_(scale), mode_(mode), fill_(fill) {}

    const std::string& name() const { return name_; }
    CGSize size() const { return size_; }
    double scale() const { return scale_; }
    RenderingMode renderingMode() const { return mode_; }
    // The one colour the image is filled with, for images drawn in a single colour.
    const std::optional<UIColor>& fillColor() const { return fill_; }

    UIImagePtr withRenderingMode(RenderingMode mode) const;

private:
    std::string name_;
    CGSize size_;
    double scale_ = 1;
    RenderingMode mode_ = RenderingMode::automatic;
    std::optional<UIColor> fill_;
};

} // namespace platform
