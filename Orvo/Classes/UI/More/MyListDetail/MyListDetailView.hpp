#pragma once

#include "Classes/UI/More/MyListDetail/Model/MyListDetailModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the my-list detail presenter reports besides the loading steps and failures of BaseView.
class MyListDetailView : public virtual BaseView {
public:
    // A page answered status code 0.
    virtual void showBookmarkDetail(const MyListDetailModel& model) = 0;
    // An unsorted page or the whole list answered status code 1: nothing bookmarked.
    virtual void showBookmarkDetailEmpty(const MyListDetailModel& model) = 0;
    // An answer did not decode (after "Internal Error").
    virtual void bookmarkDetailFailed() = 0;
};

} // namespace orvo
