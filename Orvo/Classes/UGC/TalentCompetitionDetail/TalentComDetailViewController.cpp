#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"

namespace orvo {

TalentComDetailViewController::TalentComDetailViewController()
    : BaseViewController("TalentComDetailViewController") {
    registerTitledScreenNib(nibName(), "Competition");
}

} // namespace orvo
