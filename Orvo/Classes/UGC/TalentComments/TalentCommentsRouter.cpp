/*
 * Builds the comments module in two steps: the parts are made and wired first, then the video and
 * competition go into the presenter's state, and only then does finish() hand out the view
 * controller.
 */
#include "Classes/UGC/TalentComments/TalentCommentsRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsInteractor.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"

namespace orvo {

std::shared_ptr<TalentCommentsViewController> TalentCommentsRouter::createModule(std::int64_t videoID,
                                                                                 std::int64_t competitionID) {
    auto module =
        beginModule<TalentCommentsPresenter, TalentCommentsViewController, TalentCommentsInteractor>();
    module.presenter->open(TalentCommentsInput{videoID, competitionID});
    return module.finish();
}

} // namespace orvo
