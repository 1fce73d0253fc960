#pragma once

#include "platform/foundation/Date.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class PHAssetMediaType { unknown = 0, image = 1, video = 2, audio = 3 };

struct NSSortDescriptor {
    std::string key; // "creationDate" (the key the library sorts by)
    bool ascending = true;
};

// Which assets a fetch returns, and in which order.
struct PHFetchOptions {
    std::vector<NSSortDescriptor> sortDescriptors;
    std::optional<PHAssetMediaType> mediaType; // the predicate "mediaType == N"
};

// A photo or video of the library: one fixture file and what the library lists of it.
struct PHAsset {
    std::string localIdentifier; // the file's name
    PHAssetMediaType mediaType = PHAssetMediaType::unknown;
    Date creationDate;
    double duration = 0; // seconds; 0 for photos
    std::string filePath;

    // The assets the options select (none without photo-library access).
    static class PHFetchResult fetchAssets(const PHFetchOptions& options);
};

class PHFetchResult {
public:
    PHFetchResult() = default;
    explicit PHFetchResult(std::vector<PHAsset> assets) : assets_(std::move(assets)) {}

    std::size_t count() const { return assets_.size(); }
    const PHAsset& objectAtIndex(std::size_t index) const { return assets_.at(index); }
    const PHAsset* firstObject() const { return assets_.empty() ? nullptr : &assets_.front(); }
    const std::vector<PHAsset>& assets() const { return assets_; }

private:
    std::vector<PHAsset> assets_;
};

} // namespace platform
