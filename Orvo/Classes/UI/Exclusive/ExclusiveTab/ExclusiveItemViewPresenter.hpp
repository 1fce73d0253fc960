#pragma once

#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemView.hpp"
#include "Classes/UI/Exclusive/Model/ExclusiveModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ExclusiveItemViewApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// Asks for the pages of one category's exclusive items and reports each answer to its tab page.
// It keeps no paging state: the page decides what to ask next.
class ExclusiveItemViewPresenter : public BasePresenter<ExclusiveItemView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ExclusiveItemViewApi> provider;

    virtual void getExclusiveItem(const std::string& type, std::int64_t page, std::int64_t length);
    void exclusiveItemAnswered(ApiOutcome<ExclusiveModel> outcome);
};

} // namespace orvo
