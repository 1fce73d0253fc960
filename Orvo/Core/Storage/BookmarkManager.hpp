#pragma once

#include "Core/Network/Models/BookmarkAllModel.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// Keeps the ids of everything the viewer has bookmarked in the user-defaults store, one list per
// kind, so that lists can mark bookmarked items without asking item by item.
class BookmarkManager {
public:
    // Posted on the main queue once all five id lists of a successful fetch are written.
    static constexpr const char* kRequestAllBookmarkSuccessNotification =
        "RequestAllBookmarkSuccessNotification";

    static BookmarkManager& shared();

    NetworkManager<MyListApi> provider;

    // Fetches every bookmarked id. Returns at once; a transport failure, an answer that does not
    // decode (its decoding error is printed) or a status code other than 0 changes nothing and
    // posts nothing.
    void requestAllBookmark();
    // Writes the five id lists (an absent list as an empty one, replacing the old one whole), then
    // posts the notification.
    void saveAllBookmark(const BookmarkAllModel& model);
};

} // namespace orvo
