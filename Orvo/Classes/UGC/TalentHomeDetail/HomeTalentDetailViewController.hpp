#pragma once

#include "Classes/UGC/TalentHome/Model/HomeTalentDescriptionModel.hpp"
#include "Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class HomeTalentDetailPresenter;

// A competition's category page.
class HomeTalentDetailViewController : public platform::UIViewController {
public:
    HomeTalentDetailViewController();

    std::shared_ptr<HomeTalentDetailPresenter> presenter;
    std::optional<HomeTalentEntityModel> talent;
    std::optional<HomeTalentDescriptionModel> talentDetail;
    std::optional<std::int64_t> competitionID;
    std::optional<std::int64_t> categoryID;
    std::optional<std::string> headerName;
    std::optional<bool> isFromLink;
};

} // namespace orvo
