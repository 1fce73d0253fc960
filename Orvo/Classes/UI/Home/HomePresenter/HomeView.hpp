#pragma once

#include "Core/Network/Models/HomePageContentModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>

namespace orvo {

// What the older home presenter tells its view: a page of a lineup's contents (by the lineup's own
// request or by its custom address), besides the request's course (BaseView).
class HomeView : public BaseView {
public:
    virtual void showHomepageContent(const HomePageContentModel& model) = 0;
    virtual void showHomepageCustom(std::int64_t homepageId, const HomePageContentModel& model) = 0;
};

} // namespace orvo
