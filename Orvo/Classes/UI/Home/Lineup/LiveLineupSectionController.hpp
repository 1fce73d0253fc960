#pragma once

#include "Classes/UI/Home/Lineup/HandleCellTVLargeDelegate.hpp"
#include "Classes/UI/Home/Lineup/HomeNewOPlusSectionControllerDelegate.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionController.hpp"
#include "Classes/UI/Home/Lineup/LiveItemMapping.hpp"
#include "Classes/UI/Home/Lineup/LiveSchedule.hpp"

#include <memory>
#include <optional>

namespace orvo {

// A live-TV lineup (large or small cards): a lineup section whose tapped card opens a programme
// that has started and shows the home page's live-TV sheet for one that has not. Continue-watching
// cards and cards without a day or start ignore taps.
template <class Family>
class LiveLineupSectionController : public LineupSectionController<Family>, public HandleCellTVLargeDelegate {
public:
    // The home page through its second protocol: the live-TV sheet.
    platform::WeakRef<HomeNewOPlusSectionControllerDelegate> delegateSection;

    void handleItemTap(const std::optional<LiveTypeData>& item) override {
        if (!item || item->todayDate.empty() || item->start.empty()) {
            return;
        }
        const auto start = live_schedule::startDate(item->todayDate, item->start);
        if (!start) {
            return;
        }
        if (*start < platform::Date::now()) {
            openLiveItem(item);
        } else {
            showLiveItemModal(item);
        }
    }

    void openLiveItem(const std::optional<LiveTypeData>& item) override {
        if (auto* home = this->delegate.get()) {
            home->openLineupItem(liveTapEntity(item));
        }
    }
    void showLiveItemModal(const std::optional<LiveTypeData>& item) override {
        auto* home = delegateSection.get();
        if (home == nullptr || !item || !this->presenter || !this->presenter->entity) {
            return;
        }
        home->showLiveTVModal(*item, this->presenter->entity->metaData);
    }

    // The module, with the home page as both of its delegates (the sheet only when the home page
    // offers it).
    template <class Interactor>
    static std::shared_ptr<LiveLineupSectionController> buildLive(HomeNewSectionControllerDelegate* home) {
        auto controller =
            LineupSectionController<Family>::template build<Interactor, LiveLineupSectionController>(home);
        controller->delegateSection = dynamic_cast<HomeNewOPlusSectionControllerDelegate*>(home);
        return controller;
    }
};

} // namespace orvo
