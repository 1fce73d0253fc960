/*
 * Ties image loads to the views that show them. viewLoads_ holds, for each view with a load under
 * way, a weak reference and the load's token, so that setting the view again or cancelling can let
 * the load go. A result is shown only if the view still exists and its imageURL() still matches,
 * which keeps a late picture out of a reused view.
 */
#include "kits/imagecache/ImageViewLoading.hpp"

#include "ImageAddress.hpp"
#include "kits/imagecache/ImageDownloader.hpp"

#include <optional>

namespace kits::imagecache {

void ImageDownloader::setImage(platform::UIImageView& view, const std::optional<std::string>& address,
                               platform::UIImagePtr placeholder, ImageOptions options,
                               ImageLoadCompletion completion) {
    // The view's earlier load is let go only once the new one is asked for, so that a view set
    // again to the picture it is loading (a list reloaded) keeps that download rather than
    // starting it over.
    std::optional<ImageLoadToken> earlier;
    if (auto it = viewLoads_.find(&view); it != viewLoads_.end()) {
        earlier = std::move(it->second.token);
        viewLoads_.erase(it);
    }
    // For the same address the waiters go from one to two and back to one, so cancel() does not
    // stop the transfer.
    const auto letGoEarlier = [&] {
        if (earlier)
            cancel(*earlier);
    };
    // Entries of views that are gone are dropped without cancelling their loads, which may still
    // fill the caches.
    std::erase_if(viewLoads_, [](const auto& entry) { return !entry.second.view; });
    const bool loadable = address && formsImageAddress(*address);
    // The address and placeholder must be set before loadImage(): a memory hit completes inside
    // that call, compares the address and would otherwise be covered by the placeholder.
    view.setImageURL(loadable ? *address : std::string{});
    view.setImage(std::move(placeholder));
    if (!loadable) {
        letGoEarlier();
        loadImage(address.value_or(""), options, std::move(completion));
        return;
    }
    platform::WeakRef<platform::UIImageView> weakView(&view);
    // Tells whether the completion ran before loadImage() returned. If so, no entry may be stored
    // below, since nothing would come to erase it.
    auto done = std::make_shared<bool>(false);
    const std::uint64_t id = lastId_ + 1; // the token loadImage is about to hand out
    ImageLoadToken token =
        loadImage(*address, options,
                  [weakView, id, done, completion = std::move(completion),
                   alive = weak_from_this()](const ImageLoadResult& result) {
                      *done = true;
                      platform::UIImageView* shown = weakView.get();
                      if (shown && shown->imageURL() == result.address) {
                          // On failure the placeholder stays.
                          if (result.image)
                              shown->setImage(result.image);
                          if (auto self = alive.lock()) {
                              auto it = self->viewLoads_.find(shown);
                              // The view may have been set again to the same address; the id keeps
                              // an older load from erasing the newer entry.
                              if (it != self->viewLoads_.end() && it->second.token.id == id)
                                  self->viewLoads_.erase(it);
                          }
                      }
                      if (completion)
                          completion(result);
                  });
    letGoEarlier();
    if (!*done)
        viewLoads_[&view] = {weakView, std::move(token)};
}

// Leaves the view's current picture and address as they are; the completion is not called.
void ImageDownloader::cancelImageLoad(platform::UIImageView& view) {
    auto it = viewLoads_.find(&view);
    if (it == viewLoads_.end())
        return;
    ImageLoadToken token = std::move(it->second.token);
    viewLoads_.erase(it);
    cancel(token);
}

void setImage(platform::UIImageView& view, const std::optional<std::string>& address,
              platform::UIImagePtr placeholder, ImageOptions options, ImageLoadCompletion completion) {
    ImageDownloader::shared().setImage(view, address, std::move(placeholder), options, std::move(completion));
}

void cancelImageLoad(platform::UIImageView& view) {
    ImageDownloader::shared().cancelImageLoad(view);
}

} // namespace kits::imagecache
