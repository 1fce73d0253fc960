#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"

namespace orvo {

CompetitionTalentViewController::CompetitionTalentViewController()
    : platform::UIViewController("CompetitionTalentViewController") {
    registerTitledScreenNib(nibName(), "Competitions");
}

} // namespace orvo
