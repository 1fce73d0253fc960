#pragma once

#include "Classes/UI/More/MyListDetail/Model/MyListDetailModel.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/MyListDetailApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Pages of one programme's bookmarked items. Unsorted requests treat status code 1 as an empty
// list; sorted ones show its message like any other refusal. Keeps no paging state.
class MyListDetailPresenter : public BasePresenter<MyListDetailView> {
public:
    using BasePresenter::BasePresenter;
    using Integer = std::int64_t;

    NetworkManager<MyListDetailApi> provider;

    virtual void getListBookmarkById(Integer id);
    virtual void getListBookmarkIdByPage(Integer id, Integer page, Integer length);
    virtual void getListBookmarkByOrder(Integer id, Integer page, Integer length, const std::string& dir,
                                        const std::string& order);
    virtual void getListBookmarkByLatest(Integer id, Integer page, Integer length, const std::string& order);

    // A page's answer (`emptyOnCode1` for the unsorted requests); dropped once the view is gone.
    void pageAnswered(bool emptyOnCode1, ApiOutcome<MyListDetailModel> outcome);

private:
    void send(MyListDetailApi target, bool emptyOnCode1);
};

} // namespace orvo
