#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/Explore/Interest/InterestView.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The service's active genres, for the explore screens' genre menus.
class InterestPresenter : public BasePresenter<InterestView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ApiConstant> provider;

    // The list, or the failure's text; the loading step ends last.
    void getGenre();
};

} // namespace orvo
