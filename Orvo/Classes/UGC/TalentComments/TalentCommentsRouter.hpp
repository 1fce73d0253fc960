#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class TalentCommentsViewController;

// Navigation away from the screen `TalentCommentsViewController`.
class TalentCommentsRouter : public ModuleRouter<TalentCommentsViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<TalentCommentsViewController> createModule(std::int64_t videoID,
                                                                      std::int64_t competitionID);
};

} // namespace orvo
