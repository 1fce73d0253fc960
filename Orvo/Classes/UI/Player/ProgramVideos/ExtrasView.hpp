#pragma once

#include "Core/Network/Models/ExtrasModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include <cstdint>

namespace orvo {

// What the extras presenter reports besides the loading steps and failures of BaseView.
class ExtrasView : public virtual BaseView {
public:
    // A page of a programme's extras with status code 0.
    virtual void showExtras(const ExtrasModel& model) = 0;
    // An extra's stream link with status code 0.
    virtual void showExtrasLink(const GetLinkModel& link) = 0;
    // Nothing to show: a list that does not decode, a refused link, a search without results.
    virtual void showExtrasEmpty() = 0;
    // A page of search results with status code 0, and the page number that was asked for.
    virtual void showSearchExtras(const ExtrasModel& model, std::int64_t page) = 0;
};

} // namespace orvo
