#include "platform/device/ImageRepresentation.hpp"

#include "platform/device/ImageCodec.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace platform {
namespace {

// The pixels of images made from pictures, by image. An image's entry goes when the image does.
struct PixelTable {
    std::mutex mutex;
    std::map<const UIImage*, std::pair<std::weak_ptr<const UIImage>, std::shared_ptr<const Bitmap>>> entries;

    void add(const UIImagePtr& image, Bitmap bitmap) {
        std::lock_guard lock(mutex);
        std::erase_if(entries, [](const auto& entry) { return entry.second.first.expired(); });
        entries[image.get()] = {image, std::make_shared<const Bitmap>(std::move(bitmap))};
    }

    // Shared rather than copied: a photo's pixels are tens of megabytes.
    std::shared_ptr<const Bitmap> find(const UIImage& image) {
        std::lock_guard lock(mutex);
        auto found = entries.find(&image);
        if (found == entries.end() || found->second.first.expired()) {
            return nullptr;
        }
        return found->second.second;
    }
};

PixelTable& pixelTable() {
    static PixelTable table;
    return table;
}

std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

UIImagePtr makeImage(Bitmap bitmap, std::string name) {
    auto image = UIImage::make(
        CGSize{static_cast<CGFloat>(bitmap.width), static_cast<CGFloat>(bitmap.height)}, std::move(name));
    pixelTable().add(image, std::move(bitmap));
    return image;
}

UIImagePtr imageWithData(const std::string& data, std::string name) {
    auto bitmap = ImageCodec::decode(data);
    return bitmap ? makeImage(std::move(*bitmap), std::move(name)) : nullptr;
}

Bitmap bitmapOf(const UIImage& image) {
    if (auto bitmap = pixelTable().find(image)) {
        return *bitmap;
    }
    int width = std::max(1, static_cast<int>(std::lround(image.size().width * image.scale())));
    int height = std::max(1, static_cast<int>(std::lround(image.size().height * image.scale())));
    UIColor fill = image.fillColor().value_or(UIColor::white(0.8));
    Bitmap bitmap{width, height, {}};
    bitmap.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (long i = 0; i < static_cast<long>(width) * height; ++i) {
        bitmap.rgba.insert(bitmap.rgba.end(), {channel(fill.redComponent()), channel(fill.greenComponent()),
                                               channel(fill.blueComponent()), channel(fill.alpha())});
    }
    return bitmap;
}

std::optional<std::string> jpegData(const UIImage& image, double compressionQuality) {
    if (auto pixels = pixelTable().find(image)) {
        return ImageCodec::encodeJPEG(*pixels, compressionQuality);
    }
    return ImageCodec::encodeJPEG(bitmapOf(image), compressionQuality);
}

std::optional<std::string> pngData(const UIImage& image) {
    if (auto pixels = pixelTable().find(image)) {
        return ImageCodec::encodePNG(*pixels);
    }
    return ImageCodec::encodePNG(bitmapOf(image));
}

} // namespace platform
