#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "App/Pillar/PillarEntity.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

class PillarViewController;
class PillarInteractor;
class PillarRouter;

// The root container's presenter. The container reaches its interactor through it; the interactor
// writes its results into the view through `view`.
class PillarPresenter : public ModulePresenter<PillarViewController, PillarInteractor, PillarRouter> {
public:
    std::optional<PillarEntity> entity;
    // A value holder that starts at 0; nothing reads it yet.
    std::int64_t id = 0;
};

} // namespace orvo
