#include "Classes/UI/LiveTV/ItemCatchUp/ItemCatchUpController.hpp"

#include "App/Base/PlainScreenNib.hpp"

namespace orvo {

ItemCatchUpController::ItemCatchUpController() : BaseViewController("ItemCatchUpController") {
    registerPlainScreenNib(nibName());
}

void ItemCatchUpController::setChannel(std::int64_t channelId, const std::optional<std::string>& code,
                                       const std::optional<std::string>& name) {
    if (itemScheduleModel) {
        itemScheduleModel->clear();
    }
    itemCatchUpTypeDelegate = code.value_or(std::string());
    itemCatchUpChannelId = channelId;
    selectedChannelName = name;
}

void ItemCatchUpController::didSelectCatchUp(std::size_t row) {
    if (itemScheduleModel && row < itemScheduleModel->size()) {
        selectedCatchup = (*itemScheduleModel)[row];
    }
}

void ItemCatchUpController::requestCatchUpLink(std::int64_t id) {
    (void)id;
}

} // namespace orvo
