#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/Base/BaseViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvo {

// A programme's page; it loads the programme itself.
class ProgramDetailController : public BaseViewController {
public:
    ProgramDetailController();

    static std::shared_ptr<ProgramDetailController> instantiate(std::int64_t programId,
                                                                TypeAnalytic typeAnalytic);

    std::int64_t programId = 0;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
};

} // namespace orvo
