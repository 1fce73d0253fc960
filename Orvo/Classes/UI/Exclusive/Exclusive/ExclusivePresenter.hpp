#pragma once

#include "Classes/UI/Exclusive/Exclusive/ExclusiveView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ExclusiveApi.hpp"
#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

namespace orvo {

// Asks for the exclusive categories and reports them to the exclusive screen. A good answer
// replaces the categories stored under "categoryList" before the screen hears of it; nothing
// else is stored.
class ExclusivePresenter : public BasePresenter<ExclusiveView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ExclusiveApi> provider;

    virtual void getCategory();
    void categoryAnswered(ApiOutcome<CategoryModel> outcome);
};

} // namespace orvo
