#pragma once

#include "App/Base/BaseViewController.hpp"
#include "Classes/UGC/TalentCompetition/Model/CompetitionTalentEntityModel.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPageSource.hpp"

#include <memory>
#include <optional>

namespace orvo {

class TalentComDetailPresenter;

// A competition's detail page.
class TalentComDetailViewController : public BaseViewController {
public:
    TalentComDetailViewController();

    std::shared_ptr<TalentComDetailPresenter> presenter;
    std::optional<CompetitionTalentEntityModel> competition;
    std::optional<TalentComDetailPageSource> sourcePage;
};

} // namespace orvo
