#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UIImage;
using UIImagePtr = std::shared_ptr<const UIImage>;

// Decoded pixels: rows top to bottom, four bytes a pixel (red, green, blue, alpha, not
// premultiplied).
struct ImageBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// An image is a name and a size, and for decoded pictures their pixels: screenshots draw the
// pixels, or else a placeholder box with the name. Named images come from the asset catalogue,
// which the app (or a test) fills with registerNamed.
class UIImage {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    // The catalogue image of that name, or nullptr when there is none.
    static UIImagePtr named(const std::string& name);
    static void registerNamed(const std::string& name, CGSize size);
    static void removeAllNamed();

    // An image that is not from the catalogue (drawn in code, picked, downloaded).
    static UIImagePtr make(CGSize size, std::string name = {}, std::optional<UIColor> fillColor = {});

    // A PNG or JPEG picture decoded from its bytes (its size in points is its pixel size over
    // `scale`), or nullptr for bytes that are not a whole picture of either kind, or one larger
    // than maxDecodedPixels.
    static UIImagePtr decode(std::string_view data, double scale = 1);
    static constexpr std::int64_t maxDecodedPixels = 4096LL * 4096LL;

    UIImage(std::string name, CGSize size, double scale, RenderingMode mode, std::optional<UIColor> fill,
            std::shared_ptr<const ImageBitmap> bitmap = nullptr)
        : name_(std::move(name)), size_(size), scale_(scale), mode_(mode), fill_(fill),
          bitmap_(std::move(bitmap)) {}

    const std::string& name() const { return name_; }
    CGSize size() const { return size_; }
    double scale() const { return scale_; }
    RenderingMode renderingMode() const { return mode_; }
    // The one colour the image is filled with, for images drawn in a single colour.
    const std::optional<UIColor>& fillColor() const { return fill_; }

    // The decoded pixels, for pictures made by decode().
    const std::shared_ptr<const ImageBitmap>& bitmap() const { return bitmap_; }
    // Bytes the image holds in memory (its pixels).
    std::size_t cost() const { return bitmap_ ? bitmap_->rgba.size() : 0; }

    UIImagePtr withRenderingMode(RenderingMode mode) const;

private:
    std::string name_;
    CGSize size_;
    double scale_ = 1;
    RenderingMode mode_ = RenderingMode::automatic;
    std::optional<UIColor> fill_;
    std::shared_ptr<const ImageBitmap> bitmap_;
};

} // namespace platform
