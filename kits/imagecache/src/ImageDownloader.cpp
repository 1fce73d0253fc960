/*
 * Loads pictures by address from memory, then disk, then the network, and tells every waiting
 * caller the outcome. Loads of one address share an entry in pending_, which holds the waiters and
 * the request. Each asynchronous step holds the downloader weakly and looks the address up in
 * pending_ again, so a load that was cancelled meanwhile goes no further. finish() ends a pending
 * load by taking out its entry and calling the waiters.
 */
#include "kits/imagecache/ImageDownloader.hpp"

#include "ImageAddress.hpp"
#include "PictureDecoder.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Sandbox.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/URL.hpp"

namespace kits::imagecache {
namespace {

std::shared_ptr<ImageDownloader>& sharedInstance() {
    static std::shared_ptr<ImageDownloader> instance;
    // A static, so the reset is registered once, on the first call, however often the instance is
    // made anew.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { instance.reset(); });
    return instance;
}

} // namespace

ImageDownloader& ImageDownloader::shared() {
    auto& instance = sharedInstance();
    if (!instance)
        instance = make(platform::Sandbox::caches() / "images", Limits{},
                        http::TransportSettings::fromBundle(platform::Bundle::main()));
    return *instance;
}

// The next shared() makes a new instance, so a reference obtained earlier must not be kept across
// this call.
void ImageDownloader::resetShared() {
    sharedInstance().reset();
}

// Callbacks reach the downloader through weak_from_this(), which works only while a shared_ptr
// owns it.
std::shared_ptr<ImageDownloader> ImageDownloader::make(std::filesystem::path diskFolder, Limits limits,
                                                       http::TransportSettings transport) {
    return std::make_shared<ImageDownloader>(std::move(diskFolder), limits, std::move(transport));
}

ImageDownloader::ImageDownloader(std::filesystem::path diskFolder, Limits limits,
                                 http::TransportSettings transport)
    : limits_(limits), memory_(limits.memoryCostLimit),
      disk_(std::move(diskFolder), limits.diskSizeLimit, limits.maxImageBytes),
      provider_(std::move(transport)), decoder_(std::make_unique<PictureDecoder>()) {}

ImageDownloader::~ImageDownloader() = default;

// A memory hit calls the completion before this returns; an unsupported address or a remembered
// refusal is reported on a later turn of the main queue. refreshCached passes over memory,
// refusals and disk.
ImageLoadToken ImageDownloader::loadImage(const std::string& address, ImageOptions options,
                                          ImageLoadCompletion completion) {
    // setImage() works out this id beforehand as lastId_ + 1, so a call must take exactly one id,
    // before a completion can run.
    ImageLoadToken token{++lastId_, address};
    if (!formsImageAddress(address)) {
        ImageLoadResult result{nullptr, ImageLoadError{ImageLoadErrorKind::invalidURL, "unsupported URL"},
                               ImageCacheType::none, address};
        platform::RunLoop::main().async([completion = std::move(completion), result] {
            if (completion)
                completion(result);
        });
        return token;
    }
    if (!options.refreshCached) {
        if (platform::UIImagePtr image = memory_.image(address)) {
            if (completion)
                completion({image, std::nullopt, ImageCacheType::memory, address});
            return token;
        }
        if (auto refusal = refused_.find(address); refusal != refused_.end()) {
            ImageLoadResult result{nullptr, refusal->second, ImageCacheType::none, address};
            platform::RunLoop::main().async([completion = std::move(completion), result] {
                if (completion)
                    completion(result);
            });
            return token;
        }
    }
    // Only the first caller starts work; three views asking for one address make one download with
    // three waiters. A refreshCached load that joins a pending one takes its result, even if that
    // comes from disk. The entry goes in before the work starts because the later steps look for
    // it.
    auto [it, first] = pending_.try_emplace(address);
    it->second.waiters.push_back({token.id, std::move(completion)});
    if (first) {
        if (!options.refreshCached && disk_.contains(address))
            readFromDisk(address);
        else
            download(address);
    }
    return token;
}

// Removes one waiter, whose completion is then not called. The transfer stops only when no waiter
// is left; a token that has already finished changes nothing.
void ImageDownloader::cancel(const ImageLoadToken& token) {
    auto it = pending_.find(token.address);
    if (it == pending_.end())
        return;
    auto& waiters = it->second.waiters;
    std::erase_if(waiters, [&](const Waiter& waiter) { return waiter.id == token.id; });
    if (!waiters.empty())
        return;
    // The handle is copied out and the entry erased first, so a callback set off by cancel() finds
    // nothing pending.
    http::RequestHandle request = it->second.request;
    pending_.erase(it);
    request.cancel();
}

// The disk is read on a later turn of the main queue, as a phone reads it off the main thread; the
// picture is decoded off the main loop.
void ImageDownloader::readFromDisk(const std::string& address) {
    platform::RunLoop::main().async([weak = weak_from_this(), address] {
        auto self = weak.lock();
        if (!self || !self->pending_.count(address))
            return;
        std::optional<std::string> bytes = self->disk_.data(address);
        auto reread = [weak, address] {
            if (auto self = weak.lock(); self && self->pending_.count(address)) {
                // A damaged or unreadable file: drop it and fetch the picture again.
                self->disk_.remove(address);
                // The pending entry and its waiters are still in place, so the download simply
                // carries on for them.
                self->download(address);
            }
        };
        if (!bytes) {
            reread();
            return;
        }
        // Decoding ends on a later turn, so the load may have been cancelled by then and is
        // checked once more.
        self->decoder_->decode(std::move(*bytes), [weak, address, reread](platform::UIImagePtr image) {
            auto self = weak.lock();
            if (!self || !self->pending_.count(address))
                return;
            if (!image) {
                reread();
                return;
            }
            self->memory_.insert(address, image);
            self->finish(address, {image, std::nullopt, ImageCacheType::disk, address});
        });
    });
}

void ImageDownloader::download(const std::string& address) {
    http::Target target{address, "", http::Method::GET, http::PlainTask{},
                        http::Headers{{"Accept", "image/*"}}};
    auto weak = weak_from_this();
    http::RequestHandle request =
        requestWithLimit(provider_, target, {limits_.maxImageBytes, http::BodyLimit::Overflow::refuse},
                         [weak, address](const http::Result& result, const http::BodyReceipt& receipt) {
                             if (auto self = weak.lock())
                                 self->received(address, result, receipt);
                         });
    // The entry may already be gone if the request reported back before its handle was returned.
    if (auto it = pending_.find(address); it != pending_.end())
        it->second.request = request;
}

// Network errors and bad statuses are not remembered, so the next load tries again. A picture that
// is too large or does not decode goes through refuse() and is not fetched again while remembered,
// unless refreshCached is set.
void ImageDownloader::received(const std::string& address, const http::Result& result,
                               const http::BodyReceipt& receipt) {
    if (!pending_.count(address))
        return;
    auto fail = [&](ImageLoadErrorKind kind, std::string text) {
        finish(address, {nullptr, ImageLoadError{kind, std::move(text)}, ImageCacheType::none, address});
    };
    if (receipt.refused) {
        refuse(address, {ImageLoadErrorKind::tooLarge, "The image is too large."});
        return;
    }
    if (const http::Error* error = result.error()) {
        fail(ImageLoadErrorKind::network, error->localizedDescription);
        return;
    }
    const http::Response& response = *result.response();
    if (response.statusCode < 200 || response.statusCode > 299) {
        fail(ImageLoadErrorKind::badStatus, "HTTP status " + std::to_string(response.statusCode));
        return;
    }
    // The decoder gets a copy of its own; this one is kept for the disk, and sharing it spares
    // copying the bytes whenever the callback is copied.
    auto bytes = std::make_shared<const std::string>(response.body);
    decoder_->decode(*bytes, [weak = weak_from_this(), address, bytes](platform::UIImagePtr image) {
        if (auto self = weak.lock())
            self->decoded(address, *bytes, image);
    });
}

// Bytes reach the disk only after they have decoded. If the disk cache declines them, the picture
// is still delivered.
void ImageDownloader::decoded(const std::string& address, const std::string& bytes,
                              const platform::UIImagePtr& image) {
    if (!pending_.count(address))
        return;
    if (!image) {
        refuse(address, {ImageLoadErrorKind::notAnImage, "The data is not an image."});
        return;
    }
    memory_.insert(address, image);
    disk_.store(address, bytes);
    finish(address, {image, std::nullopt, ImageCacheType::none, address});
}

// Remembers a picture that will not do, then fails its loads.
void ImageDownloader::refuse(const std::string& address, ImageLoadError error) {
    // A limit of 0 turns the memory of refusals off.
    if (limits_.rememberedRefusals > 0) {
        // second is true only for a new address, so a repeated refusal updates the error without a
        // second place in the queue. With a limit of 2, refusing a, b and c forgets a.
        if (refused_.insert_or_assign(address, error).second)
            refusedOrder_.push_back(address);
        while (refusedOrder_.size() > limits_.rememberedRefusals) {
            refused_.erase(refusedOrder_.front());
            refusedOrder_.pop_front();
        }
    }
    finish(address, {nullptr, std::move(error), ImageCacheType::none, address});
}

void ImageDownloader::finish(const std::string& address, const ImageLoadResult& result) {
    auto it = pending_.find(address);
    if (it == pending_.end())
        return;
    // A completion may call loadImage() or cancel() and so change pending_. With the waiters moved
    // out and the entry erased first, the loop is unaffected, and a new load of the same address
    // starts afresh.
    std::vector<Waiter> waiters = std::move(it->second.waiters);
    pending_.erase(it);
    for (Waiter& waiter : waiters)
        if (waiter.completion)
            waiter.completion(result);
}

} // namespace kits::imagecache
