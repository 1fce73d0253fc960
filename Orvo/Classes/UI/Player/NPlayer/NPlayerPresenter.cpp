#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"

#include "ScreenKit/Helpers/PlayerHelper.hpp"

#include <vector>

namespace orvo {

void NPlayerPresenter::fetchAdsDuration() {
    if (interactor) {
        interactor->fetchAdsDuration();
    }
}

void NPlayerPresenter::adsDurationFetched(const AdsDurationEntity& entity) {
    if (entity.status.code != 0) {
        return;
    }
    double milliseconds = 0;
    for (const auto& entry : entity.data.value_or(std::vector<AdsDurationEntityModel>{})) {
        if (entry.code == AdsDurationType::reload) {
            milliseconds = entry.duration.value_or(0);
            break;
        }
    }
    PlayerHelper::shared().adsBannerReloadInterval = milliseconds / 1000;
}

} // namespace orvo
