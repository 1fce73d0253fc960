/*
 * Puts a remote picture into an image view, from the story cache when it is there and otherwise
 * through IGURLSession. The encoded address serves both as the cache key and as a mark on the
 * view, which lets a late answer be matched against what the view now wants. loadRemoteImage()
 * sets up shape and indicator, then hands over to setRemoteImage().
 */
#include "Classes/UI/Story/Loader/IGRemoteImage.hpp"

#include "Classes/UI/Story/Loader/IGCache.hpp"
#include "Classes/UI/Story/Loader/IGURLSession.hpp"
#include "Extension/Extension+UIViewLoadingIndicator.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

namespace {

void showLater(platform::UIImageView& view, platform::UIImagePtr image) {
    // The view may be destroyed before the queued block runs, so the block holds it weakly but
    // keeps the picture alive.
    platform::WeakRef<platform::UIImageView> weak(&view);
    platform::RunLoop::main().async([weak, image] {
        if (auto* target = weak.get()) {
            target->setImage(image);
        }
    });
}

} // namespace

void setRemoteImage(platform::UIImageView& view, const std::string& address, platform::UIImagePtr placeholder,
                    IGImageCompletion completion) {
    view.setImage(std::move(placeholder));
    showLoadingIndicator(view);
    const std::string key = IGURLSession::encodedAddress(address);
    // Must be set before the fetch starts, because the answer is compared with it.
    view.setImageURL(key);
    if (auto cached = IGCache::shared().image(key)) {
        hideLoadingIndicator(view);
        showLater(view, cached);
        if (completion) {
            // Runs before the queued block has set the picture, so a completion can't rely on
            // view.image() yet.
            completion(cached);
        }
        return;
    }
    platform::WeakRef<platform::UIImageView> weak(&view);
    IGURLSession::instance().fetchImage(
        address, [weak, key, completion](const IGResult<platform::UIImagePtr>& result) {
            auto* target = weak.get();
            // If the view was given address B while A was loading, A's answer stops here. The
            // indicator is left alone, as it now belongs to B, and A's completion is never called.
            if (target == nullptr || target->imageURL() != key) {
                return;
            }
            hideLoadingIndicator(*target);
            if (result.isSuccess()) {
                showLater(*target, *result.value());
            }
            if (completion) {
                completion(result);
            }
        });
}

void loadRemoteImage(platform::UIImageView& view, const std::string& address, bool rounded,
                     IGLoadCompletion completion) {
    view.setImage(nullptr);
    setLoadingIndicatorEnabled(view, true);
    view.layer()->setMasksToBounds(false);
    if (rounded) {
        // A 40-point-high view gets a radius of 20, a full circle if it is square. The frame must
        // therefore have its final height before this call.
        view.layer()->setCornerRadius(view.frame().size.height / 2);
        setLoadingIndicatorStyle(view, platform::UIActivityIndicatorViewStyle::white);
    } else {
        view.layer()->setCornerRadius(0);
        setLoadingIndicatorStyle(view, platform::UIActivityIndicatorViewStyle::whiteLarge);
    }
    view.setClipsToBounds(true);
    setRemoteImage(view, address, nullptr, [completion](const IGResult<platform::UIImagePtr>& result) {
        if (!completion) {
            return;
        }
        if (result.isSuccess()) {
            completion(true);
        } else {
            // Not being a success means the result holds a failure, so the pointer is not null
            // here.
            completion(*result.failure());
        }
    });
}

} // namespace orvo
