#pragma once

#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Classes/UI/More/MyList/MyListState.hpp"
#include "Classes/UI/More/MyList/MyListView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/MyListApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The one presenter through which screens read and change the viewer's bookmarks. Every request
// reports to the view it was created with (held weakly: an answer after the view has gone is
// dropped). A programme's bookmarks of status code 0 are stored under "myListByProgram" before the
// view hears of them. The presenter keeps the last list and how each request went (MyListState),
// also when the view has gone.
class MyListPresenter : public BasePresenter<MyListView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<MyListApi> provider;

    const MyListState& state() const { return state_; }

    // A sort entry: "A-Z" asks for the first 50 by title, any other the first 50 latest first.
    void sortChosen(const std::string& item);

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

    // The answers, as the operations above describe; each is dropped once the view is gone.
    void listAnswered(ApiOutcome<MyListModel> outcome);
    void byProgramAnswered(ApiOutcome<MyListByProgramModel> outcome);
    void checkAnswered(ApiOutcome<CheckMyListModel> outcome);
    void changeAnswered(bool isRemoved, ApiOutcome<MyListModel> outcome);

private:
    void startLoading();

    MyListState state_;
};

} // namespace orvo
