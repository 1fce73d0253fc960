#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"
#include "Core/Network/MyListDetailApi.hpp"
#include "Core/Network/NetworkManager.hpp"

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
};

} // namespace orvo
