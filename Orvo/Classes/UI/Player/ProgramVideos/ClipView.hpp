#pragma once

#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>

namespace orvo {

// What the clip presenter reports besides the loading steps and failures of BaseView.
class ClipView : public virtual BaseView {
public:
    // A page of a programme's clips with status code 0.
    virtual void showClip(const ClipModel& model) = 0;
    // A clip's stream link with status code 0.
    virtual void showClipLink(const GetLinkModel& link) = 0;
    // Nothing to show: a list that does not decode, a refused link, a search without results.
    virtual void showClipEmpty() = 0;
    // A page of search results with status code 0, and the page number that was asked for.
    virtual void showSearchClip(const ClipModel& model, std::int64_t page) = 0;
};

} // namespace orvo
