#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>

namespace orvo {

// What a live card's tap leads to: a programme that has started opens; one that has not yet
// started shows the home page's live-TV sheet.
class HandleCellTVLargeDelegate : public virtual platform::Object {
public:
    virtual ~HandleCellTVLargeDelegate() = default;

    virtual void openLiveItem(const std::optional<LiveTypeData>& item) = 0;
    virtual void showLiveItemModal(const std::optional<LiveTypeData>& item) = 0;
};

} // namespace orvo
