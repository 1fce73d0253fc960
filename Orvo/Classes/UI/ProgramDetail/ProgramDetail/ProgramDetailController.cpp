#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

ProgramDetailController::ProgramDetailController() : BaseViewController("ProgramDetailController") {
    registerTitledScreenNib(nibName(), "Program");
}

std::shared_ptr<ProgramDetailController> ProgramDetailController::instantiate(std::int64_t programId,
                                                                              TypeAnalytic typeAnalytic) {
    auto screen = std::make_shared<ProgramDetailController>();
    screen->programId = programId;
    screen->typeAnalytic = typeAnalytic;
    return screen;
}

} // namespace orvo
