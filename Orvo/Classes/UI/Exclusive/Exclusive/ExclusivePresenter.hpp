#pragma once

#include "Classes/UI/Exclusive/Exclusive/ExclusiveState.hpp"
#include "Classes/UI/Exclusive/Exclusive/ExclusiveView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ExclusiveApi.hpp"
#include "Core/Network/Models/CategoryModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

namespace orvo {

// Asks for the exclusive categories, keeps them and the tabs made of them, and reports them to the
// exclusive screen. A good answer replaces the categories stored under "categoryList" whether or
// not the screen is still there; nothing else is stored.
class ExclusivePresenter : public BasePresenter<ExclusiveView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ExclusiveApi> provider;

    const ExclusiveState& state() const { return state_; }

    virtual void getCategory();
    // A good answer makes the tabs ("All" first); a failure keeps the tabs there were.
    void categoryAnswered(ApiOutcome<CategoryModel> outcome);

private:
    ExclusiveState state_;
};

} // namespace orvo
