/*
 * Simulates the photo library from a folder and its "library.json". Shared state holds the
 * permission, the person's prepared answer and the folder. The listing is read afresh whenever
 * assets are asked for, so changes on disk show at the next call. Each entry is checked and turned
 * into a PHAsset, and one that fails is skipped with a line on stderr. allAssets and asset ignore
 * the permission; fetchAssets applies it, then filters and sorts.
 */
#include "platform/device/PHPhotoLibrary.hpp"

#include "DeviceFixtures.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

struct LibraryState {
    PHAuthorizationStatus status = PHAuthorizationStatus::notDetermined;
    PHAuthorizationStatus answer = PHAuthorizationStatus::authorized;
    // Empty means the device's own fixture library; libraryFolder makes that choice.
    std::filesystem::path folder;
};

LibraryState& state() {
    static LibraryState library;
    // Registered once, on the first call, because the static is initialised only then.
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { library = LibraryState{}; });
    return library;
}

std::optional<Date> parseISODate(const std::string& text) {
    std::tm parts{};
    char zone = 0;
    // All seven fields must be read and the last must be 'Z', so only UTC times with whole seconds
    // pass: "2024-05-01T10:20:30+02:00" and "2024-05-01T10:20:30.5Z" are refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z') {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC; mktime would shift the date by the machine's time zone.
    // "1970-01-02T00:00:00Z" gives 86400.
    return Date{static_cast<double>(timegm(&parts))};
}

std::optional<PHAsset> decodeAsset(const boost::json::value& entry, const std::filesystem::path& folder) {
    const auto* object = entry.if_object();
    // Each lookup falls back to null when the entry is not an object, so the one check below
    // covers both a wrong entry and a missing key.
    const auto* file = object ? object->if_contains("file") : nullptr;
    const auto* type = object ? object->if_contains("mediaType") : nullptr;
    const auto* created = object ? object->if_contains("creationDate") : nullptr;
    const auto* duration = object ? object->if_contains("duration") : nullptr;
    // The duration may be left out, as for photos, but must be a number when present.
    if (!file || !file->is_string() || !type || !type->is_string() || !created || !created->is_string() ||
        (duration && !duration->is_number())) {
        return std::nullopt;
    }
    std::string name(file->as_string());
    // A listed name is a file of the folder itself, never a path elsewhere.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return std::nullopt;
    }
    auto date = parseISODate(std::string(created->as_string()));
    // Types other than these two end as unknown, which refuses the entry just below.
    PHAssetMediaType mediaType = type->as_string() == "image"   ? PHAssetMediaType::image
                                 : type->as_string() == "video" ? PHAssetMediaType::video
                                                                : PHAssetMediaType::unknown;
    if (!date || mediaType == PHAssetMediaType::unknown) {
        return std::nullopt;
    }
    // to_number also takes whole numbers, so a duration of 12 and one of 12.0 give the same value.
    return PHAsset{name, mediaType, *date, duration ? duration->to_number<double>() : 0.0,
                   (folder / name).string()};
}

} // namespace

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    return state().status;
}

void PHPhotoLibrary::requestAuthorization(std::function<void(PHAuthorizationStatus)> handler) {
    // Only an undecided status takes the answer; later requests report what was decided before.
    if (state().status == PHAuthorizationStatus::notDetermined) {
        state().status = state().answer;
    }
    // The status is copied into the block, so a change made before the loop runs does not alter
    // what this handler is told.
    RunLoop::main().async([handler = std::move(handler), status = state().status] {
        if (handler) {
            handler(status);
        }
    });
}

void PHPhotoLibrary::setUserAnswer(PHAuthorizationStatus answer) {
    state().answer = answer;
}

void PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus status) {
    state().status = status;
}

void PHPhotoLibrary::setLibraryFolder(std::filesystem::path folder) {
    state().folder = std::move(folder);
}

std::filesystem::path PHPhotoLibrary::libraryFolder() {
    return state().folder.empty() ? deviceFixturesFolder() / "library" : state().folder;
}

std::vector<PHAsset> PHPhotoLibrary::allAssets() {
    auto folder = libraryFolder();
    std::ifstream file(folder / "library.json");
    std::stringstream text;
    // A missing file leaves the text empty, which does not parse as JSON, so it takes the same
    // path as a damaged listing.
    text << file.rdbuf();
    boost::system::error_code error;
    auto listing = boost::json::parse(text.str(), error);
    std::vector<PHAsset> assets;
    if (error || !listing.is_array()) {
        std::fprintf(stderr, "Photo library: %s does not list the library\n",
                     (folder / "library.json").c_str());
        return assets;
    }
    for (const auto& entry : listing.as_array()) {
        if (auto asset = decodeAsset(entry, folder)) {
            assets.push_back(std::move(*asset));
        } else {
            std::fprintf(stderr, "Photo library: skipped an entry of %s\n",
                         (folder / "library.json").c_str());
        }
    }
    return assets;
}

std::optional<PHAsset> PHPhotoLibrary::asset(const std::string& localIdentifier) {
    // Where two entries share a name, the first in the listing is returned.
    for (auto& asset : allAssets()) {
        if (asset.localIdentifier == localIdentifier) {
            return asset;
        }
    }
    return std::nullopt;
}

void PHPhotoLibrary::reset() {
    // The answer and the folder return to their defaults along with the status.
    state() = LibraryState{};
}

PHFetchResult PHAsset::fetchAssets(const PHFetchOptions& options) {
    auto status = PHPhotoLibrary::authorizationStatus();
    // Limited access gets the same assets as full access here; the other statuses get an empty
    // result rather than an error.
    if (status != PHAuthorizationStatus::authorized && status != PHAuthorizationStatus::limited) {
        return PHFetchResult();
    }
    auto assets = PHPhotoLibrary::allAssets();
    if (options.mediaType) {
        std::erase_if(assets, [&](const PHAsset& asset) { return asset.mediaType != *options.mediaType; });
    }
    // Sorting runs from the last descriptor to the first with a stable sort, so the first
    // descriptor decides and later ones only order what it leaves equal. With ascending first and
    // descending second on the date, the result is ascending.
    for (auto sort = options.sortDescriptors.rbegin(); sort != options.sortDescriptors.rend(); ++sort) {
        // Descriptors with another key are ignored; if none applies, the listing order stays.
        if (sort->key == "creationDate") {
            std::stable_sort(assets.begin(), assets.end(), [&](const PHAsset& a, const PHAsset& b) {
                // Both comparisons are strict, as std::stable_sort requires, so assets with the
                // same date keep their order in either direction.
                return sort->ascending
                           ? a.creationDate.timeIntervalSince1970 < b.creationDate.timeIntervalSince1970
                           : a.creationDate.timeIntervalSince1970 > b.creationDate.timeIntervalSince1970;
            });
        }
    }
    return PHFetchResult(std::move(assets));
}

} // namespace platform
