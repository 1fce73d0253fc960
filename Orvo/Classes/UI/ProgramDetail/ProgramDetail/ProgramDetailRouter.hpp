#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/ModuleBuilder/ModuleParts.hpp"
#include "App/Routing/PushNavigationWithType.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ProgramDetailController;
class RateViewDelegate;

// Navigation away from the programme page.
class ProgramDetailRouter : public ModuleRouter<ProgramDetailController> {
public:
    // Builds the module: a new page (view not loaded), interactor, router and presenter, wired with
    // weak references back; programme id and context are in place before the view loads.
    static std::shared_ptr<ProgramDetailController> createModule(std::int64_t programId,
                                                                 TypeAnalytic typeAnalytic);

    // The player detail page of an episode of the programme (id 0: none found), opened in the
    // context "homeProgram" whatever the page's own.
    void openPlayerDetail(std::int64_t contentId, std::int64_t programId, const std::string& title,
                          const std::optional<ItemProgramDetailModel>& programme);
    // The rate screen over the page, without animation.
    void openRateScreen(std::int64_t programId, RateViewDelegate* delegate,
                        const std::optional<ItemProgramDetailModel>& programme, TypeAnalytic typeAnalytic);
    // An episode, extra or clip picked on a tab page.
    void openContent(const ContentTapItem& item);
    // Pops the page and closes a modal presentation around it.
    void close();
};

} // namespace orvo
