/*
 * Fetches the viewer's bookmarked ids and mirrors them into the defaults store. The provider's
 * callback decodes the answer and passes an accepted model to the save step, which writes one list
 * per kind and posts the notification last, so that observers find the new lists in place.
 */
#include "Core/Storage/BookmarkManager.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/NotificationCenter.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

namespace {

using Ids = std::vector<std::int64_t>;

// The member pointer picks the list, so one helper serves all five kinds; a missing bookmark
// object and a missing list both come out empty.
Ids idsOf(const std::optional<BookmarkListAll>& bookmark, BookmarkListAll::Ids BookmarkListAll::*kind) {
    if (!bookmark) {
        return {};
    }
    return ((*bookmark).*kind).value_or(Ids{});
}

} // namespace

BookmarkManager& BookmarkManager::shared() {
    static BookmarkManager instance;
    return instance;
}

void BookmarkManager::requestAllBookmark() {
    // Only an accepted answer replaces the stored lists: a failure of any kind keeps them.
    provider.request(MyListApi::getAllBookmark{}, [](const kits::http::Result& result) {
        const auto outcome = readAnswer<BookmarkAllModel>(result);
        if (const auto* model = outcome.model()) {
            BookmarkManager::shared().saveAllBookmark(*model);
        }
    });
}

void BookmarkManager::saveAllBookmark(const BookmarkAllModel& model) {
    std::optional<BookmarkListAll> bookmark;
    if (model.data) {
        // An accepted answer without data skips this, and the writes below then replace all five
        // lists with empty ones.
        bookmark = model.data->bookmark;
    }
    Defaults::set(DefaultsKeys::bookmarkProgramArray, idsOf(bookmark, &BookmarkListAll::program));
    Defaults::set(DefaultsKeys::bookmarkEpisodeArray, idsOf(bookmark, &BookmarkListAll::episode));
    Defaults::set(DefaultsKeys::bookmarkExtraArray, idsOf(bookmark, &BookmarkListAll::extra));
    Defaults::set(DefaultsKeys::bookmarkClipArray, idsOf(bookmark, &BookmarkListAll::clip));
    Defaults::set(DefaultsKeys::bookmarkPhotoArray, idsOf(bookmark, &BookmarkListAll::photo));
    platform::NotificationCenter::defaultCenter().post(kRequestAllBookmarkSuccessNotification);
}

} // namespace orvo
