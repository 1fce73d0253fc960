#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/More/MyList/MyListView.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The one presenter through which screens read and change the viewer's bookmarks. Every request
// reports to the view it was created with (held weakly: an answer after the view has gone is
// dropped). A programme's bookmarks of status code 0 are stored under "myListByProgram" before the
// view hears of them; nothing else is kept between calls.
class MyListPresenter : public BasePresenter<MyListView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<MyListApi> provider;

    void getBookmark();
    void getBookmarkPageById(std::int64_t id);
    // No loading steps; a transport failure is not reported, an answer that does not decode only
    // as bookmarkFailed.
    void getBookmarkPageBy(std::int64_t id, const std::string& type);
    // No loading steps; status code 13 asks the user to sign in.
    void addBookmarkPage(std::int64_t id, const std::string& type);
    // No starting step, but every outcome ends the loading.
    void removeBookmarkPage(std::int64_t id, const std::string& type);
    void getBookmarkByOrder(std::int64_t page, std::int64_t length, const std::string& dir,
                            const std::string& order);
    void getBookmarkByLatest(std::int64_t page, std::int64_t length, const std::string& order);
};

} // namespace orvo
