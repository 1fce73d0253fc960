#pragma once

#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "Classes/UI/More/MyList/MyListViewProtocol.hpp"
#include "Classes/UI/More/MyListDetail/Model/MyListDetailModel.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailState.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HistoryApi.hpp"
#include "Core/Network/MyListDetailApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo {

// Pages of one programme's bookmarked items, ten more at a time in the chosen order, and the
// removal of an item: the presenter keeps the rows and where their paging stands
// (MyListDetailState) and decides which page to ask for. Unsorted requests treat status code 1 as
// an empty list; sorted ones show its message like any other refusal. After a removal My List and
// this list load again, this one from its first page.
class MyListDetailPresenter : public BasePresenter<MyListDetailView> {
public:
    using BasePresenter::BasePresenter;
    using Integer = std::int64_t;

    NetworkManager<MyListDetailApi> provider;
    NetworkManager<HistoryApi> bookmarkProvider;

    const MyListDetailState& state() const { return state_; }

    // The programme shown, and the My List screen to reload after a removal (may be empty).
    void open(MyListDetailInput input, platform::WeakRef<MyListViewProtocol> myList);
    // The page has loaded: the first page in the service's order.
    void viewLoaded();
    // A scroll left `remaining` points to the end: the next page in the chosen order, while there
    // is more, no request runs and (in the service's order) the service has that page.
    void scrolled(double remaining);
    // "A-Z" or any other entry (latest first): paging starts again at page 1 in that order.
    void sortChosen(const std::string& item);
    // The remove button of row `row`.
    void removeTapped(std::size_t row);

    virtual void getListBookmarkById(Integer id);
    virtual void getListBookmarkIdByPage(Integer id, Integer page, Integer length);
    virtual void getListBookmarkByOrder(Integer id, Integer page, Integer length, const std::string& dir,
                                        const std::string& order);
    virtual void getListBookmarkByLatest(Integer id, Integer page, Integer length, const std::string& order);
    virtual void removeBookmarkPage(Integer id, const std::string& type);

    // A page's answer (`emptyOnCode1` for the unsorted requests): kept, then told to the page.
    void pageAnswered(bool emptyOnCode1, ApiOutcome<MyListDetailModel> outcome);
    // A removal's answer.
    void removalAnswered(ApiOutcome<HistoryModel> outcome);

protected:
    // Send `target`; the answers come back to pageAnswered and removalAnswered.
    virtual void request(MyListDetailApi target, bool emptyOnCode1);
    virtual void requestRemoval(HistoryApi target);

private:
    void loadPage(Integer page);
    void send(MyListDetailApi target, bool emptyOnCode1);
    void began();
    void ended();
    void tookPage(const MyListDetailModel& model, bool isEmpty);
    void showFailure(const std::string& message, bool placeholderFirst, bool placeholderAfter);

    MyListDetailState state_;
    platform::WeakRef<MyListViewProtocol> myList_;
};

} // namespace orvo
