#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Core/Network/Models/ItemProgramDetailModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class RateViewController;
class RateViewDelegate;

// What the opener of the rate screen hands it: the item to rate, its kind ("program", "episode",
// "extra", "clip"; the rating's type), the opener to tell, and for the analytics event the
// programme record and the context (`other` from the player detail page).
struct RateInput {
    std::optional<std::int64_t> programId;
    std::optional<std::string> contentType;
    RateViewDelegate* delegate = nullptr;
    std::optional<ItemProgramDetailModel> programDetailData;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

// Navigation away from the rate screen.
class RateRouter : public ModuleRouter<RateViewController> {
public:
    // Builds the module; the caller presents the screen over full screen, without animation.
    static std::shared_ptr<RateViewController> createModule(RateInput input);

    // Closes the screen, animated.
    void dismiss();
};

} // namespace orvo
