/*
 * Fills an image view from the photo library or from a web address. loadAssetImage sets the
 * picture inside the library's callback; loadImageFromUrlString clears the view, downloads, then
 * decodes and sets the picture in a step queued on the main loop.
 */
#include "Extension/Extension+UIImageView.hpp"

#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"

#include <iostream>
#include <memory>

namespace orvo {

void loadAssetImage(platform::UIImageView& view, const platform::PHAsset& asset, platform::CGSize targetSize,
                    platform::PHImageContentMode contentMode) {
    platform::PHImageRequestOptions options;
    options.deliveryMode = platform::PHImageRequestOptionsDeliveryMode::highQualityFormat;
    // The callback below holds the view by plain reference, which relies on it running before
    // requestImage returns.
    options.synchronous = true;
    platform::PHImageManager::defaultManager().requestImage(
        asset, targetSize, contentMode, options, [&view, contentMode](platform::UIImagePtr image) {
            if (!image) {
                return;
            }
            view.setContentMode(contentMode == platform::PHImageContentMode::aspectFill
                                    ? platform::UIViewContentMode::scaleAspectFill
                                    : platform::UIViewContentMode::scaleAspectFit);
            view.setImage(std::move(image));
        });
}

void loadImageFromUrlString(platform::UIImageView& view, const std::string& address) {
    view.setImage(nullptr);
    if (!platform::URL::parse(address)) {
        return;
    }
    // A view that went away meanwhile gets nothing.
    const platform::WeakRef<platform::UIImageView> keep(&view);
    kits::http::Target target{address, "", kits::http::Method::GET, kits::http::PlainTask{}, std::nullopt};
    kits::http::Provider provider;
    provider.request(target, [keep](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            std::cout << "ERROR LOADING IMAGES FROM URL: " << error->localizedDescription << std::endl;
            return;
        }
        // The body is copied out because the queued step may run after this callback's result is
        // gone.
        std::string body = result.response()->body;
        platform::RunLoop::main().async([keep, body = std::move(body)] {
            // The weak reference is resolved in this step and not in the download callback, since
            // the view can go away between the two. Bytes that do not decode leave the view as it
            // is.
            auto* target = keep.get();
            if (auto image = platform::UIImage::decode(body); image && target) {
                target->setImage(std::move(image));
            }
        });
    });
}

} // namespace orvo
