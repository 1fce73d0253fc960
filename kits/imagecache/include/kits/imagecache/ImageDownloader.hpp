#pragma once

#include "kits/imagecache/DiskImageCache.hpp"
#include "kits/imagecache/ImageHeader.hpp"
#include "kits/imagecache/ImageLoadResult.hpp"
#include "kits/imagecache/MemoryImageCache.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kits::imagecache {

class PictureDecoder;

// A request for a picture; cancelling it means its completion never runs.
struct ImageLoadToken {
    std::uint64_t id = 0;
    std::string address;
};

struct ImageSizeResult {
    std::optional<ImageHeader> header;
    std::optional<ImageLoadError> error;
};
using ImageSizeCompletion = std::function<void(const ImageSizeResult&)>;

// Loads pictures by address: from the memory cache, then the disk cache, then the network (a GET
// over kits/http, no credentials, its body held to maxImageBytes while it arrives). Concurrent
// requests for one address share one download. Pictures are decoded off the main loop
// (PictureDecoder). A downloaded answer is kept (in memory decoded, on disk as received) only when
// it decodes as a picture; one that does not, or is too large, is remembered as refused, so that
// later loads of the address fail at once without downloading or decoding it again (until a load
// asks to refresh). A cache file that no longer decodes is removed and downloaded again.
// Completions run on the main queue: at once for a memory hit, later otherwise.
class ImageDownloader : public std::enable_shared_from_this<ImageDownloader> {
public:
    struct Limits {
        std::size_t memoryCostLimit = 64u << 20; // bytes of decoded pixels
        std::uint64_t diskSizeLimit = 128u << 20;
        std::uint64_t maxImageBytes = 8u << 20; // one answer or cache file
        std::uint64_t probeBytes = 64u << 10;   // the start of a file a size probe reads
        std::size_t rememberedRefusals = 512;   // addresses whose picture was refused
    };

    // The app's loader: caches in Library/Caches/images of the sandbox, transport from the main
    // bundle; made on first use.
    static ImageDownloader& shared();
    // Drops the app's loader (between tests); the next shared() makes a new one.
    static void resetShared();

    static std::shared_ptr<ImageDownloader> make(std::filesystem::path diskFolder, Limits limits,
                                                 http::TransportSettings transport);

    ImageLoadToken loadImage(const std::string& address, ImageOptions options,
                             ImageLoadCompletion completion);
    void cancel(const ImageLoadToken& token);

    // The image-view form: cancels what the view was loading, shows the placeholder, then the
    // picture when it arrives, unless the view has asked for another address meanwhile. An
    // address that forms no URL loads nothing and leaves the placeholder. The completion runs
    // after the view was set.
    void setImage(platform::UIImageView& view, const std::optional<std::string>& address,
                  platform::UIImagePtr placeholder, ImageOptions options, ImageLoadCompletion completion);
    void cancelImageLoad(platform::UIImageView& view);

    // The pixel size of the picture at the address, from its first bytes (a range read).
    void probeSize(const std::string& address, ImageSizeCompletion completion);

    MemoryImageCache& memoryCache() { return memory_; }
    DiskImageCache& diskCache() { return disk_; }
    const Limits& limits() const { return limits_; }
    // Addresses whose download or disk read is under way.
    std::size_t loadsInFlight() const { return pending_.size(); }

    ImageDownloader(std::filesystem::path diskFolder, Limits limits, http::TransportSettings transport);
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

private:
    struct Waiter {
        std::uint64_t id;
        ImageLoadCompletion completion;
    };
    struct Pending {
        std::vector<Waiter> waiters;
        http::RequestHandle request;
    };
    struct ViewLoad {
        platform::WeakRef<platform::UIImageView> view;
        ImageLoadToken token;
    };

    void readFromDisk(const std::string& address);
    void download(const std::string& address);
    void received(const std::string& address, const http::Result& result, const http::BodyReceipt& receipt);
    void decoded(const std::string& address, const std::string& bytes, const platform::UIImagePtr& image);
    void finish(const std::string& address, const ImageLoadResult& result);
    void refuse(const std::string& address, ImageLoadError error);

    Limits limits_;
    MemoryImageCache memory_;
    DiskImageCache disk_;
    http::Provider provider_;
    std::uint64_t lastId_ = 0;
    std::unordered_map<std::string, Pending> pending_;
    std::unordered_map<const platform::UIImageView*, ViewLoad> viewLoads_;
    std::unordered_map<std::string, ImageLoadError> refused_;
    std::deque<std::string> refusedOrder_; // oldest first
    std::unique_ptr<PictureDecoder> decoder_;
};

} // namespace kits::imagecache
